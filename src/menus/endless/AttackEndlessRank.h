#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// Ranks the player's best endless score among made-up rivals.
class AttackEndlessRank : public Component {
public:
    struct AIData {
        int initConvetWaveNum = 0;  // the score that it starts with
        int playerI = 0;            // into `headSprites`
        std::string idName;
        SCENE_FIELDS(initConvetWaveNum, playerI, idName)
    };

    Ref<Text> playerWaveNumText, playerRankNumText;
    Ref<Image> headImage;
    /// Each child is a row with "WaveNumText", "NameText" and "HeadImage". There are no more rows than rivals.
    Ref<Object> listContentRTF;
    Table<Sprite> headSprites;  // the heroes' first
    Table<AIData> aiDatas;
    SCENE_FIELDS(playerWaveNumText, playerRankNumText, headImage, listContentRTF, headSprites, aiDatas)

    Table<int> aiHighRankIDs;  // the rivals, best first

    void onEnable() override;

private:
    /// From 0. Below all rivals, it is an estimate among a crowd that is not listed.
    int placeOf(int best) const;
    void fillRow(int rowI, int score, std::string name, int headI) const;
};

}  // namespace ember

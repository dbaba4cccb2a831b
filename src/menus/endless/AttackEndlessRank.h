#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The endless mode's ranking against its rivals.
class AttackEndlessRank : public Component {
public:
    struct AIData {
        int initConvetWaveNum = 0;
        int playerI = 0;
        std::string idName;
        SCENE_FIELDS(initConvetWaveNum, playerI, idName)
    };

    Table<AIData> aiDatas;
    SCENE_FIELDS(aiDatas)
};

}  // namespace ember

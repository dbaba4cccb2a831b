#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Image;

/// The popup after every upgrade: the new fighting power on digit wheels, then how many players it exceeds if it has
/// crossed a threshold. It closes itself, and plays in a pause too.
class UpPanel : public Component {
public:
    struct Exceed {
        int power = 0;
        int playerNum = 0;  // percent
        SCENE_FIELDS(power, playerNum)
    };

    /// Strips of the ten digits, the units last.
    Table<Ref<Object>> powerNumIma, exceedNumIma;
    Table<Ref<Object>> lightSatrs;
    Ref<Object> upIma, left, right, successEffect;
    Ref<Object> bigPower, exceedPanel;
    Table<Ref<Image>> bigPowerIma;
    AudioClip starBomb;
    Table<Exceed> exceedPlayerNum;  // ascending
    float intervalTime = 0.2F;
    /// All that is seen. It stands on the child `UpgradeSpot` of the frontmost panel under the popup if that has one,
    /// else where scene data put it.
    Ref<Object> banner;
    SCENE_FIELDS(powerNumIma, exceedNumIma, lightSatrs, upIma, left, right, successEffect, bigPower, exceedPanel,
                 bigPowerIma, starBomb, exceedPlayerNum, intervalTime, banner)

    /// Recomputes the fighting power, plays the upgrade sound and starts the popup afresh.
    static void celebrate(bool isAdvance = false);
    /// A weapon's advance lights the stars.
    void showUp(bool isAdvance);

    void onCreate() override;
    void onEnable() override;
    void onAfterFrame() override { standOverFrontPanel(); }
    void onDisable() override;

private:
    void standOverFrontPanel();

    Sequence showDecorations();
    Sequence showFigures(int rolePower);
    Sequence spinWheels(Table<Ref<Object>> wheels, int number, double interval);
    Sequence lightStars();
    /// 0 unless the highest threshold that `rolePower` reaches is a new one.
    int exceededFigure(int rolePower) const;
    Table<Ref<Image>> bigPowerImages() const;
    void fadeOutBigPower();

    bool isShowAdvance_ = false;
    Vec3 bannerAt_;
};

}  // namespace ember

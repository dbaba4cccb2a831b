/*
 * Settles an endless run when its results are enabled. The score is compared with the saved best,
 * the next award is shown, and each kind of winnings is moved from the run to the player's
 * account. Everything works on the current run's object, whose counters are emptied on the way,
 * and one save at the end covers both the record and the payout.
 */
#include <utility>

#include "core/modes/AttackEndless.h"
#include "core/state/Data.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ember {

/// The results of an endless run, on the death screen. Showing them records a new best and pays out the winnings.
class AwardParent : public Component {
public:
    Ref<Text> waveNumText;
    Ref<Object> highestSignObj;
    Ref<Object> coinAwardObj, diamondAwardObj, featherAwardObj, petFoodAwardObj;
    Ref<Text> coinAwardNumText, diamondAwardNumText, featherAwardNumText, petFoodAwardNumText;
    Ref<Object> TargetAwardParentObj;  // the next award
    Ref<Text> targetWaveNumText, targetAwardText;
    Ref<Image> targetAwardImage;
    Sprite coinSprite, diamondSprite, featherSprite, petFoodSprite;
    SCENE_FIELDS(waveNumText, highestSignObj, coinAwardObj, diamondAwardObj, featherAwardObj, petFoodAwardObj,
                 coinAwardNumText, diamondAwardNumText, featherAwardNumText, petFoodAwardNumText, TargetAwardParentObj,
                 targetWaveNumText, targetAwardText, targetAwardImage, coinSprite, diamondSprite, featherSprite,
                 petFoodSprite)

    void onEnable() override {
        Data& data = *Data::self;
        AttackEndless& endless = *data.curAttackEndless;
        recordScore(endless.curConvertWaveNum);
        showNextAward(endless);  // which depends on the best score
        data.addCoins(collect(endless.curGainCoinNum, *coinAwardObj, *coinAwardNumText));
        data.addDiamonds(collect(endless.curGainDiamondNum, *diamondAwardObj, *diamondAwardNumText));
        data.addFeathers(collect(endless.curGainFeatherNum, *featherAwardObj, *featherAwardNumText));
        data.addPetFood(collect(endless.curGainPetFoodNum, *petFoodAwardObj, *petFoodAwardNumText));
        // Saved after the last payout, so the stored state holds the emptied run's winnings in
        // full.
        data.SetSaveData();
    }

private:
    void recordScore(int score) const {
        Data& data = *Data::self;
        // Strictly greater: repeating the best score shows no sign and leaves the recorded hero
        // alone. It is decided before the best is overwritten, as the comparison would fail
        // afterwards.
        const bool isBest = score > data.saveAttackEndlessConvertWaveNum;
        waveNumText->text = concat(score);
        highestSignObj->setActive(isBest);
        if (!isBest) return;
        data.saveAttackEndlessConvertWaveNum = score;
        data.saveAttackEndlessPlayerI = data.curPlayerI;
    }

    void showNextAward(const AttackEndless& endless) const {
        // Waves still to go: with an award every 5 and 3 done since the last, it shows 2.
        targetWaveNumText->text = concat(endless.eachAwardDelayConvertWave - endless.curConvertWaveWithAward);
        const bool isAnyLeft = endless.awards.has(endless.curAwardI);
        TargetAwardParentObj->setActive(isAnyLeft);
        // Leaves before nextPrize is asked for an award that the table does not have.
        if (!isAnyLeft) return;

        // Indexed by the prize type's number, so the order must follow that enum. Pet food comes
        // before feathers here, unlike in the fields above.
        const Table<Sprite> spriteByType{coinSprite, diamondSprite, petFoodSprite, featherSprite};
        const AttackEndless::Prize prize = endless.nextPrize();
        targetAwardImage->sprite = spriteByType[static_cast<int>(prize.type)];
        targetAwardText->text = concat(prize.num);
    }

    /// Shows the winnings and takes them from the run, so that they are paid only once.
    static int collect(int& winnings, Object& item, Text& amount) {
        amount.text = concat(winnings);
        item.setActive(winnings > 0);
        // With 30 coins won, the text says 30, 30 is returned and 0 stays behind. A second showing
        // would pay 0 and hide the item.
        return std::exchange(winnings, 0);
    }
};
REGISTER_COMPONENT(AwardParent)

}  // namespace ember

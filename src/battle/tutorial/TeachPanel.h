#pragma once

#include <string>

#include "core/time/PauseHold.h"
#include "engine/scene/Component.h"

namespace ember {

class DoMoveRect;
class DoScale;
class Text;

/// The tutorial overlay. It runs one tutorial at a time; each stage lifts some controls of another screen over its mask
/// and points at the first, and that control's own handler advances the tutorial.
class TeachPanel : public Component {
public:
    /// The first four are taught in battle.
    enum class TeachEnum {
        Game,
        Skill0,
        Skill1,
        Pet,
        Start,
        PlayerUp,
        WeaponUp,
        SecondCapter,
        WeaponFreeAdvance,
        WingExperience,
    };
    enum class ExplainEnum { Top, Middle, Bottom };
    enum class HandEnum { Click, Drag };

    struct TeachMove {
        Ref<Object> TeachTF;
        Ref<Object> TargetTopTF;  // the overlay's child that it goes right after; empty: it goes first
        SCENE_FIELDS(TeachTF, TargetTopTF)
    };
    struct TeachStage {
        Table<TeachMove> _teachMoves;
        std::string ExplainString;
        ExplainEnum _explainEnum = ExplainEnum::Top;
        HandEnum _handEnum = HandEnum::Click;
        bool isPause = false;
        /// It waits, unseen, for the hero to reach the top of a jump: a move in the air is taught in the air.
        bool showsAtJumpTop = false;
        SCENE_FIELDS(_teachMoves, ExplainString, _explainEnum, _handEnum, isPause, showsAtJumpTop)
    };

    Table<TeachStage> gameTeachStages, skill0TeachStages, skill1TeachStages, petTeachStages, startTeachStages,
        playerUpTeachStages, weaponUpTeachStages, secondCapterTeachStages, WeaponFreeAdvanceTeachStages,
        WingExperienceTeachStages;
    Ref<Object> HandParentRTF, HandRTF;
    Ref<DoScale> handDoScale;
    Ref<DoMoveRect> handDoMoveRect;
    Ref<Text> explainText;
    Ref<Object> explainTF, maskBgTF;
    SCENE_FIELDS(gameTeachStages, skill0TeachStages, skill1TeachStages, petTeachStages, startTeachStages,
                 playerUpTeachStages, weaponUpTeachStages, secondCapterTeachStages, WeaponFreeAdvanceTeachStages,
                 WingExperienceTeachStages, HandParentRTF, HandRTF, handDoScale, handDoMoveRect, explainText, explainTF,
                 maskBgTF)

    bool isTeaching = false;
    TeachEnum curTeachEnum = TeachEnum::Game;
    int curStageI = 0;

    void onCreate() override;
    void onEnable() override;
    void onAfterFrame() override;

    /// Refused while another tutorial runs; the one that is running starts over.
    void SetStartTeach(TeachEnum teachEnum);
    /// Goes on to the next stage, or ends, if that is the tutorial that runs.
    void SetCheckAndNextTeach(TeachEnum teachEnum);
    /// Finishes the shown stage and waits, hidden, for the next advance.
    void SetHideLastTeach();
    /// Ends whichever tutorial runs, and puts its controls back.
    void end();

    /// For a panel that opens over a tutorial: hides the overlay, while its stage keeps its controls and its pause.
    void stepAside() { hide(); }
    /// Shows the overlay again if a stage is waiting.
    void stepBack();

    /// The control that the hand points at; empty while the overlay is not seen.
    Ref<Object> target() const;
    /// What keeps the place of that control at home while a stage is up, seen or not; empty otherwise.
    Ref<Object> home() const;

private:
    /// A control on the overlay, and the empty rectangle that keeps its place at home meanwhile.
    struct Lifted {
        Ref<Object> control;
        Ref<Object> standIn;
    };

    const Table<TeachStage>& curTeachStages() const;
    /// Whether it lies on the foremost of the screens under the overlay.
    bool isInFront(const Object& home) const;
    void showStageOrEnd();
    void raiseStage(const TeachStage& stage);
    void lift(const TeachMove& move);
    void pointHand(HandEnum handEnum);
    void finishStage();

    Vec3 initHandTFV3;
    double stageShownAt_ = 0;
    bool isStageUp_ = false;
    /// The stage is up but waits for its moment, and the overlay stays out of sight and out of reach meanwhile.
    bool isWaiting_ = false;
    Table<Lifted> lifted_;
    double wordsWidth_ = 0;    // of the explanation's words where the spot says nothing else
    Ref<Object> explainSpot_;  // where the explanation stands on the stage's screen, if that says
    PauseHold pause_;
};

}  // namespace ember

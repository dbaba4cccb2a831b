#include "battle/tutorial/TeachPanel.h"

#include <array>

#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "core/tweens/DoMoveRect.h"
#include "core/tweens/DoScale.h"
#include "core/ui/Panel.h"
#include "engine/base/Clock.h"
#include "engine/motion/Ease.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace ember {
namespace {

constexpr double handFlightSeconds = 0.3;
constexpr Vec3 tappingHandOffset{20, -53, 0};
constexpr Vec3 draggingHandScale{0.65, 0.65, 1};
/// By `ExplainEnum`.
constexpr std::array explainHeights{150.0, -50.0, -220.0};
constexpr int lastTaughtChapterI = 2;
/// A child of that name on the screen of a stage's control is where the explanation stands there instead, for a screen
/// whose height of its place would cover what the player must see. A spot with a width holds the words to that width,
/// for a screen that leaves less room across.
constexpr std::string_view guideSpotName = "GuideSpot";

bool isTaughtInBattle(TeachPanel::TeachEnum teachEnum) {
    return teachEnum <= TeachPanel::TeachEnum::Pet;
}

/// In the air and no longer rising, so that a second jump still has its whole height.
bool isHeroAtJumpTop() {
    const Ref<Player> hero = Player::self;
    return hero && !hero->curIsCollideGround && hero->myRigidbody->velocity.y <= 0;
}

/// Puts `object` where `other` is in the tree, just before it, and on the screen.
void takePlaceOf(Object& object, const Object& other) {
    object.setParent(other.parent());
    object.setSiblingIndex(other.siblingIndex());
    object.setLocal(other.local());
}

Ref<Object> makeStandIn(const Object& control) {
    const Rect& original = Rect::of(control);
    const Ref<Object> standIn = Object::create("StandIn", control.parent());
    standIn->add<Rect>([&original](Rect& rect) {
        rect.anchorMin = original.anchorMin;
        rect.anchorMax = original.anchorMax;
        rect.pivot = original.pivot;
        rect.sizeDelta = original.sizeDelta;
        rect.at = original.at;
    });
    takePlaceOf(*standIn, control);
    return standIn;
}

}  // namespace

REGISTER_COMPONENT(TeachPanel)

void TeachPanel::onCreate() {
    initHandTFV3 = HandParentRTF->position();
    wordsWidth_ = Rect::of(explainText->object()).sizeDelta.x;
}

void TeachPanel::onEnable() {
    const Data& data = *Data::self;
    maskBgTF->setActive(data.isInMainAttack && data.curChapterI <= lastTaughtChapterI &&
                        data.savePassChapterI < lastTaughtChapterI);
}

// A control's home may still be moving: a list that opens, a group that slides in, a window that is resized.
void TeachPanel::onAfterFrame() {
    if (isWaiting_ && isHeroAtJumpTop()) raiseStage(curTeachStages()[curStageI]);
    for (const auto& [control, standIn] : lifted_) control->setPosition(standIn->position());
    // Not every screen that the player can stray into makes the overlay step aside.
    get<Canvas>()->setEnabled(!isWaiting_ && (lifted_.empty() || isInFront(*lifted_.front().standIn)));
    if (explainSpot_) explainTF->setPosition(explainSpot_->position());
    if (lifted_.empty()) return;
    const Vec3 goal = lifted_.front().control->position().withZ(initHandTFV3.z);
    const double progress = clamp01((Clock::unscaledTime() - stageShownAt_) / handFlightSeconds);
    HandParentRTF->setPosition(lerp(initHandTFV3, goal, eased(Ease::OutQuad, progress)));
}

bool TeachPanel::isInFront(const Object& home) const {
    for (int i = object().siblingIndex() - 1; i >= 0; --i) {
        const Object& screen = *object().parent()->child(i);
        if (screen.isShown()) return home.isShown() && home.isUnder(screen);
    }
    return false;
}

void TeachPanel::SetStartTeach(TeachEnum teachEnum) {
    if (isTeaching && teachEnum != curTeachEnum) return;
    if (isTaughtInBattle(teachEnum) && Data::self->isGameOver) return;
    finishStage();
    isTeaching = true;
    curTeachEnum = teachEnum;
    curStageI = 0;
    showStageOrEnd();
}

void TeachPanel::SetCheckAndNextTeach(TeachEnum teachEnum) {
    if (!isTeaching || teachEnum != curTeachEnum) return;
    finishStage();
    ++curStageI;
    showStageOrEnd();
}

void TeachPanel::SetHideLastTeach() {
    finishStage();
    hide();
}

void TeachPanel::end() {
    SetHideLastTeach();
    isTeaching = false;
}

void TeachPanel::stepBack() {
    if (isStageUp_) show();
}

Ref<Object> TeachPanel::target() const {
    return get<Canvas>()->isLive() && !lifted_.empty() ? lifted_.front().control : nullptr;
}

Ref<Object> TeachPanel::home() const {
    return lifted_.empty() ? nullptr : lifted_.front().standIn;
}

const Table<TeachPanel::TeachStage>& TeachPanel::curTeachStages() const {
    const std::array lists{&gameTeachStages,          &skill0TeachStages,       &skill1TeachStages,
                           &petTeachStages,           &startTeachStages,        &playerUpTeachStages,
                           &weaponUpTeachStages,      &secondCapterTeachStages, &WeaponFreeAdvanceTeachStages,
                           &WingExperienceTeachStages};
    return *lists.at(static_cast<std::size_t>(curTeachEnum));
}

void TeachPanel::showStageOrEnd() {
    if (!curTeachStages().has(curStageI)) return end();
    const TeachStage& stage = curTeachStages()[curStageI];
    show();
    isStageUp_ = true;
    isWaiting_ = stage.showsAtJumpTop && !isHeroAtJumpTop();
    get<Canvas>()->setEnabled(!isWaiting_);
    if (!isWaiting_) raiseStage(stage);
}

void TeachPanel::raiseStage(const TeachStage& stage) {
    isWaiting_ = false;
    stageShownAt_ = Clock::unscaledTime();
    for (const TeachMove& move : stage._teachMoves) lift(move);
    explainText->text = stage.ExplainString;
    explainTF->setLocalPosition({0, explainHeights.at(static_cast<std::size_t>(stage._explainEnum)), 0});
    explainSpot_ = lifted_.empty() ? nullptr : screenOf(*lifted_.front().standIn).findChild(guideSpotName);
    if (explainSpot_) explainTF->setPosition(explainSpot_->position());
    const double spotWidth = explainSpot_ ? Rect::of(explainSpot_).sizeDelta.x : 0;
    Rect::of(explainText->object())
        .setSize({spotWidth > 0 ? spotWidth : wordsWidth_, Rect::of(explainText->object()).sizeDelta.y});
    pointHand(stage._handEnum);
    if (stage.isPause) pause_.take();
}

void TeachPanel::lift(const TeachMove& move) {
    lifted_.push_back({move.TeachTF, makeStandIn(*move.TeachTF)});
    move.TeachTF->setParent(object());
    move.TeachTF->setSiblingIndex(move.TargetTopTF ? move.TargetTopTF->siblingIndex() + 1 : 0);
}

void TeachPanel::pointHand(HandEnum handEnum) {
    const bool isDrag = handEnum == HandEnum::Drag;
    HandParentRTF->setActive(!lifted_.empty());
    HandParentRTF->setPosition(initHandTFV3);
    HandParentRTF->setLocalScale(isDrag ? draggingHandScale : Vec3::one);
    handDoScale->setEnabled(!isDrag);
    handDoMoveRect->setEnabled(isDrag);
    if (!isDrag) HandRTF->setLocalPosition(tappingHandOffset);
}

void TeachPanel::finishStage() {
    for (const auto& [control, standIn] : std::exchange(lifted_, {})) {
        takePlaceOf(*control, *standIn);
        standIn->setParent(nullptr);  // at once, where destroying waits for the end of the step
        standIn->destroy();
    }
    isStageUp_ = isWaiting_ = false;
    explainSpot_ = nullptr;
    pause_.release();
}

}  // namespace ember

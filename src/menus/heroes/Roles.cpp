/*
 * Turns the carousel of heroes and keeps the front hero and the game's current hero the same.
 * Clicks, drags and the opening choice all end in turnTo, which moves every button to its new
 * place, and SetRoleAnimAndAudio then lets the hero in front perform. The two are separate so that
 * re-enabling the carousel can place the heroes without sound or animation. During a lesson, drags
 * are ignored and only some clicks turn it.
 */
#include "menus/heroes/Roles.h"

#include <cmath>

#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/DisplayModel.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTween.h"
#include "menus/upgrades/RoleWeaAndWing.h"
#include "services/center/QuorvelSDKMgr.h"

namespace ember {

REGISTER_COMPONENT_AS(Roles, "SelectRolePanel.Roles")

namespace {

/// How a model's holder stands in its button.
struct Stance {
    double scale;
    Vec3 offset;
};
constexpr Stance inFront{1.3, {0, 40, -300}};
constexpr Stance behind{0.9, {0, -20, -300}};

bool isOneFingerDrag() {
    return !Platform::isAndroid() || Input::touches().size() == 1;
}

}  // namespace

void Roles::onCreate() {
    // Relies on the scene's layout: child 0 of each button holds the model, child 1 the effect.
    // The positions are read before anything has turned, and serve as the fixed places from then
    // on.
    for (int i = 0; i < placeCount; ++i) {
        const Ref<Object> button = object().child(i);
        button->get<Button>()->onClick.addListener([this, i] { ClickRole(i); });
        RolesBtn.push_back(button);
        RoleAnchPos.push_back(Rect::of(button).anchoredPosition());
        UIPlayer.push_back(button->child(0));
        ParticalEffects.push_back(button->child(1));
    }
    CloneRoles();
}

void Roles::onEnable() {
    // The hero may have changed meanwhile, in a run or on the chapter map.
    if (isFirst || MidNum != Data::self->curPlayerI) turnTo(Data::self->curPlayerI, 0, true, true);
    isFirst = false;
}

void Roles::CloneRoles() {
    for (int i = 0; i < placeCount; ++i) RolesClones[i] = showHeroModel(UIPlayer[i], {.hero = i}, RolesClones[i]);
}

void Roles::SetRandomRole() {
    const Data& data = *Data::self;
    // The first tutorial has the player bring hero 0 forward.
    if (data.savePassChapterI <= 0) return ShowRole(data.savePassChapterI < 0 ? 1 : 0);

    if (data.channelType == ChannelType::XiaoMi) {
        int lastOwned = Data::heroCount - 1;
        while (lastOwned >= 0 && data.savePlayers[lastOwned].level <= 0) --lastOwned;
        // Without any owned hero the loop ends at -1, and the carousel stays as it is.
        if (lastOwned >= 0) ShowRole(lastOwned);
    } else {
        // Repeats act as weights: hero 0 comes up in 2 of 8 cases, heroes 1 and 2 in 3 of 8 each.
        ShowRole(Random::pick(Table<int>{0, 0, 1, 1, 1, 2, 2, 2}));
    }
    constexpr int activityPage = 1;
    QuorvelSDKMgr::self->showActivityPanel(activityPage);
}

void Roles::ShowRole(int PlayerI) {
    turnTo(RolesBtn.has(PlayerI) ? PlayerI : frontPlace, 0, true, true);
    SetRoleAnimAndAudio();
}

void Roles::Move(bool IsLeft, double intervalTime, bool IsCloneWeapon, bool IsCloneWing) {
    turnTo(heroAfter(IsLeft ? 2 : 1), intervalTime, IsCloneWeapon, IsCloneWing);
}

void Roles::turnTo(int hero, double seconds, bool IsCloneWeapon, bool IsCloneWing) {
    // Set before the loop, since heroAfter counts from the hero in front.
    Data::self->curPlayerI = MidNum = hero;
    // A turn still under way is stopped first, or two tweens would pull the same buttons to
    // different places.
    turning_.kill();
    turning_ = Tween::sequence(object()).unscaled();
    for (int place = 0; place < placeCount; ++place) {
        const int i = heroAfter(place + 1);
        const bool isInFront = place == frontPlace;
        const Stance& stance = isInFront ? inFront : behind;
        // Joined tweens run side by side, so all heroes arrive together. With 0 seconds they are
        // placed at once.
        turning_.join(UiTween::anchored(RolesBtn[i], RoleAnchPos[place], seconds).ease(Ease::Linear))
            .join(Tween::scale(UIPlayer[i], Vec3::one * stance.scale, seconds).ease(Ease::Linear))
            .join(UiTween::anchored(UIPlayer[i], stance.offset, seconds).ease(Ease::Linear));
        ParticalEffects[i]->setActive(isInFront);
        RolesClones[i]->get<RoleWeaAndWing>()->ShowBlack(!isInFront, IsCloneWeapon, IsCloneWing);
    }
}

void Roles::SetRoleAnimAndAudio() {
    constexpr int flourishCount = 4;
    RoleAnimator = RolesClones[MidNum]->get<Animator>();
    // The animator's triggers are named "1" to "4"; the upper bound is exclusive, hence the + 1.
    RoleAnimator->setTrigger(concat(Random::range(1, flourishCount + 1)));
    Data::self->SetPlaySpeakAC(roleACs[MidNum]);
    for (int i = 0; i < placeCount; ++i) {
        // The search must also find inactive systems, because those switched off here for a hero
        // behind have to come back on when that hero is in front.
        for (const auto& particles : RolesClones[i]->getAllInChildren<ParticleSystem>(Search::All)) {
            particles->object().setActive(i == MidNum);
        }
    }
}

void Roles::ClickRole(int i) {
    TeachPanel& tutorial = *UiMgr::self->teachPanel;
    // Once hero 0 is in front, a lesson lets no click turn it away again.
    if (tutorial.isTeaching && Data::self->curPlayerI == 0) return;

    if (i == heroAfter(1) && !tutorial.isTeaching) {
        Move(false, turnSeconds);
    } else if (i == heroAfter(2)) {
        Move(true, turnSeconds);
    }
    // Also reached when the front hero is clicked: nothing turns, but the hero performs again.
    SetRoleAnimAndAudio();

    // Tested after the turn, so the click that brings hero 0 forward is the one that advances the
    // lesson.
    if (Data::self->curPlayerI == 0) tutorial.SetCheckAndNextTeach(TeachPanel::TeachEnum::Start);
    tutorial.SetCheckAndNextTeach(TeachPanel::TeachEnum::SecondCapter);
}

void Roles::SetBeginDrag() {
    if (isOneFingerDrag()) LastMousePositionX = Input::pointerPosition().x;
}

void Roles::SetDrag() {
    constexpr double strokePixels = 100;

    if (isOneFingerDrag()) {
        if (UiMgr::self->teachPanel->isTeaching) return;
        const double x = Input::pointerPosition().x;
        const double stroke = x - LastMousePositionX;
        if (Platform::isAndroid()) Console::log(concat(stroke));
        // Measured from the last recorded position: 400 to 290 is -110 and turns left, 400 to 310
        // is only -90 and turns nothing.
        if (std::abs(stroke) >= strokePixels) Move(stroke < 0, turnSeconds);
        LastMousePositionX = x;
    }
    SetRoleAnimAndAudio();
}

}  // namespace ember

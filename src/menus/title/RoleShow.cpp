#include <array>

#include "core/state/Data.h"
#include "core/tweens/DoMoveRect.h"
#include "core/ui/DisplayModel.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace ember {

/// The title screen's entrance: a picture fades in, the heroes slide in, then come the title and the start button.
class RoleShow : public Component {
public:
    /// The picture, and the two that follow it. The parent of each carries a `DoMoveRect`.
    std::array<Ref<Object>, 3> Roles;
    Ref<Object> TitleTF, fireTF, startGame;
    Table<AudioClip> roleAudioClip;  // with the heroes, and with the title
    double ColorTime = 1;            // seconds for each of the three steps
    SCENE_FIELDS(Roles, TitleTF, fireTF, startGame, roleAudioClip, ColorTime)

    void onStart() override {
        isStarted = true;
        run(enter());
    }

    void onEnable() override {
        if (isStarted) run(enter());
    }

    void onDisable() override {
        fade_.kill();
        picture()->color = {1, 1, 1, 0};
        for (const auto& part : {Roles[1], Roles[2], TitleTF, fireTF, startGame}) part->hide();
        setSliding(false);
    }

private:
    Sequence enter() {
        fade_ = UiTween::color(picture(), {1, 1, 1, 1}, ColorTime);
        co_await seconds(ColorTime);

        Roles[1]->show();
        Roles[2]->show();
        setSliding(true);
        Data::self->SetPlaySpeakAC(roleAudioClip[0]);
        co_await seconds(ColorTime);

        Data::self->SetPlaySpeakAC(roleAudioClip[1]);
        TitleTF->show();
        fireTF->show();
        co_await seconds(ColorTime);

        startGame->show();
    }

    Ref<Image> picture() const { return Roles[0]->get<Image>(); }

    void setSliding(bool isOn) const {
        for (const auto& role : Roles) role->parent()->get<DoMoveRect>()->setEnabled(isOn);
    }

    bool isStarted = false;
    Tween fade_;
};
REGISTER_COMPONENT_AS(RoleShow, "Start.RoleShow")

/// A hero who poses on the title screen, dressed as scene data says.
class TitleHero : public Component {
public:
    int hero = 0, weapon = -1, wing = -1;
    SCENE_FIELDS(hero, weapon, wing)

    void onCreate() override { showHeroModel(object(), {hero, weapon, wing}); }
};
REGISTER_COMPONENT(TitleHero)

}  // namespace ember

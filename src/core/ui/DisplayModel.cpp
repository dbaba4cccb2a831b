/*
 * Builds hero and pet models for display and turns them under a dragging finger. A turn is worked
 * out from the pointer's move since the last call, so begin must run when a drag starts, or the
 * first step jumps by the distance from the old touch.
 */
#include "core/ui/DisplayModel.h"

#include <utility>

#include "core/ui/UIDepthMgr.h"
#include "core/ui/UiMgr.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"

namespace ember {

Ref<Object> showHeroModel(const Ref<Object>& anchor, HeroLook look, const Ref<Object>& replaces) {
    if (replaces) replaces->destroy();
    UiMgr& ui = *UiMgr::self;
    const Ref<Object> model = ui.CloneRole(look.hero, anchor, anchor);
    // Weapon -1 is skipped here, while a wing of -1 is still passed to CloneWing.
    if (look.weapon >= 0) ui.CloneWeapon(look.hero, look.weapon, model, anchor);
    ui.CloneWing(look.hero, look.wing, model, anchor);
    return model;
}

Ref<Object> showPetModel(const Ref<Object>& anchor, int petI, const Ref<Object>& replaces) {
    if (replaces) replaces->destroy();
    const Table<Template>& pets = UiMgr::self->petPrefs;
    const Ref<Object> model = (petI < 0 ? pets.back() : pets[petI])->copy(anchor);
    UIDepthMgr::SetRendersDepth(anchor, model);
    return model;
}

void ModelTurner::begin() {
    lastPointerX_ = Input::pointerPosition().x;
}

void ModelTurner::dragSlowly(const Ref<Object>& model) {
    constexpr double degreesPerPixel = 0.2;
    model->setEuler(turned(*model, degreesPerPixel));
}

void ModelTurner::dragSmoothly(const Ref<Object>& model) {
    constexpr double turnSeconds = 0.1;
    // The old turn stops first, and the new goal counts from the angle reached so far.
    Tween::killAll(model);
    Tween::rotate(model, turned(*model, 1), turnSeconds).unscaled();
}

Vec3 ModelTurner::turned(const Object& model, double degreesPerPixel) {
    const double x = Input::pointerPosition().x;
    // The exchange stores the new x as it yields the old: 100 to 110 at 0.2 takes 10 * 0.2 = 2
    // degrees off the angle.
    return model.euler() - Vec3::up * (x - std::exchange(lastPointerX_, x)) * degreesPerPixel;
}

}  // namespace ember

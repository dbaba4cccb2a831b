/*
 * Keeps the pet carousel's selection and tells the rest of the pet screen about it. Arrows and
 * direct picks end in showAvatar, which stores the index, slides the strip and fires AvatarShow;
 * each PetColumn listens to that event and redraws itself for the new pet.
 */
#include "menus/pets/MidPetCtl.h"

#include <algorithm>

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Registry.h"
#include "menus/pets/PetPanel.h"

namespace ember {

REGISTER_COMPONENT_AS(MidPetCtl, "PetPanel.MidPetCtl")

void MidPetCtl::onEnable() {
    tempSelectNum = std::max(Data::self->savePetI, 0);
    // Skipped on the first enable; onStart makes that first call.
    if (IsDoEnable_) showAvatar(tempSelectNum);
}

void MidPetCtl::onStart() {
    showAvatar(tempSelectNum);
    IsDoEnable_ = true;
}

void MidPetCtl::onFrame() {
    UiMgr::self->petSelect = tempSelectNum;
}

void MidPetCtl::showAvatar(int num) {
    tempSelectNum = num;
    for (int i = 0; i < petAvatar.count(); ++i) {
        petAvatar[i]->setActive(i == num);
        petName[i]->setActive(i == num);
    }
    Tween::killAll(petFather);
    Tween::moveLocalX(petFather, double{showMove} * num, moveTm).unscaled();
    AvatarShow.fire();
    Data::self->SetPlaySpeakAC(UiMgr::self->petAudioClip[num]);
}

void MidPetCtl::selectLeft() {
    step(-1);
}

void MidPetCtl::selectRight() {
    step(1);
}

void MidPetCtl::step(int direction) {
    const int count = petAvatar.count();
    // Adding count keeps the remainder from going negative. With 3 pets, a step of -1 from 0 gives
    // 2; the strip then jumps to 3 * showMove and slides to 2 * showMove.
    const int next = (tempSelectNum + direction + count) % count;
    // Past either end, the pet still slides in from the side that was asked for.
    if (next != tempSelectNum + direction) petFather->setLocalPosition({double{showMove} * (next - direction), 0, 0});
    showAvatar(next);
}

void PetColumn::onCreate() {
    UiMgr::self->PetPanelTF->midPetCtl->AvatarShow.addListener([this] { showPet(selectedPetI()); });
}

int PetColumn::selectedPetI() {
    return UiMgr::self->PetPanelTF->midPetCtl->tempSelectNum;
}

}  // namespace ember

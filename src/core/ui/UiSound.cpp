#include "core/ui/UiSound.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"

namespace ember::UiSound {

void click() {
    button(0);
}

void select() {
    button(1);
}

void confirm() {
    button(2);
}

void button(int index) {
    Data::self->SetPlayEffectAC(UiMgr::self->uiBtnAudioClip[index]);
}

void back() {
    Data::self->SetPlayEffectAC(UiMgr::self->uiBackBtnAudioClip);
}

void upgrade() {
    Data::self->SetPlayEffectAC(UiMgr::self->upGradeAudioClip);
}

void menuMusic() {
    Data::self->SetPlayBgAC(UiMgr::self->uiBgAudioClip);
}

void battleMusic() {
    Data::self->SetPlayBgAC(UiMgr::self->gameBgAudioClip);
}

}  // namespace ember::UiSound

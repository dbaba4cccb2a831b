#pragma once

/// The sounds that all screens share.
namespace ember::UiSound {

/// Button sound 0, the common click.
void click();
/// Button sound 1, for side buttons and choices.
void select();
/// Button sound 2, for going on or buying.
void confirm();
/// Any entry of `UiMgr::uiBtnAudioClip`.
void button(int index);
void back();
void upgrade();

void menuMusic();
void battleMusic();

}  // namespace ember::UiSound

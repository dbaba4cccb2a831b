#pragma once

#include "core/ui/Panel.h"

namespace ember {

class Text;

/// Lets the player pick a pet for the chapter last tapped on the map, previews the hero with it, and starts the run.
class SelectPetPanel : public Panel {
public:
    static inline Ref<SelectPetPanel> self;

    Ref<Object> selectBtn;  // child i is the button of pet i
    Ref<Object> selectMask;
    Table<Ref<Object>> Avatars;
    Ref<Object> allPetIma;  // stands in while no pet is selected
    Ref<Object> peopertyTF, petSkill;
    Ref<Text> nhpText, ndamageText, ncriticalText, ndefenseText;
    Ref<Text> chapterText;
    Ref<Object> summonBtn, goPlay;
    Ref<Object> beStrongTF, downLoadPanel;  // the two prompts
    SCENE_FIELDS(selectBtn, selectMask, Avatars, allPetIma, peopertyTF, petSkill, nhpText, ndamageText, ncriticalText,
                 ndefenseText, chapterText, summonBtn, goPlay, beStrongTF, downLoadPanel)

    Table<Ref<Object>> avatarBtn;
    Ref<Object> nowShowPet;
    int selectPetNum = -1;
    int petLevel = 0;
    int selectLevel = 0;

    /// -1, or the pet that is selected already, selects none.
    void showPetRole(int num);
    void Summon();
    void gamePlay();
    void Back();
    // The prompt for a hero who is too weak.
    void beStrong();
    void SureCapterIn();
    void closeBeStrong() { beStrongTF->hide(); }
    // The prompt for a chapter that has yet to be downloaded.
    void SetToDataUpdate();
    void SetCancelDataUpdate() { downLoadPanel->hide(); }
    SCENE_HANDLERS(showPetRole, Summon, gamePlay, Back, beStrong, SureCapterIn, closeBeStrong, SetToDataUpdate,
                   SetCancelDataUpdate)

    void onCreate() override;

private:
    void onOpen() override;
    void onClose() override;
    void closeTopmost();
    void preselect();
    void showSelection();
    void showStats() const;
    void startChapter();
};

}  // namespace ember

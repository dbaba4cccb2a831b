// The dialogues of a chapter that has not been passed yet.
#include "battle/hud/GamePanel.h"
#include "core/state/Data.h"
#include "core/tools/Tool.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"

namespace ember {
namespace {

using DialogueEnum = UiMgr::DialogueEnum;

// A line of 10 characters takes 10 × 0.05 = 0.5 seconds to type and then stands for another 0.5.
constexpr double secondsPerCharacter = 0.05, secondsAfterLine = 0.5;
constexpr int nobody = -1;

// Indexes the table by the current chapter without checking it, so setPlayerDialogue asks `has`
// first.
const Table<std::string>& linesOf(DialogueEnum diaEnum) {
    const UiMgr::dialogue& chapter = UiMgr::self->PlayerDialogues[Data::self->curChapterI];
    if (diaEnum == DialogueEnum::BossDia) return chapter.boss;
    return diaEnum == DialogueEnum::StartDia ? chapter.start : chapter.end;
}

}  // namespace

Running GamePanel::setPlayerDialogue(DialogueEnum diaEnum) {
    const Data& data = *Data::self;
    const bool isDue = UiMgr::self->PlayerDialogues.has(data.curChapterI) && data.savePassChapterI < data.curChapterI;
    // The order matters: linesOf may be called only once isDue has shown that the chapter has an
    // entry.
    if (!isDue || linesOf(diaEnum).empty()) return Tool::SetCoroutine(*this, Action(), 0);
    dialogue_.stop();
    // The handle is kept so that a later dialogue can stop this one before it starts its own.
    return dialogue_ = run(hideDialogue(diaEnum));
}

Sequence GamePanel::hideDialogue(DialogueEnum diaEnum) {
    // Held until the sequence ends. The waits below are unscaled, so that they still run out while
    // the game is paused.
    const auto pause = PauseHold::taken();
    const Table<std::string>& lines = linesOf(diaEnum);
    DialogueTF->show();
    for (int i = 0; i < lines.count(); ++i) {
        // The speakers take turns. A boss, who has no head among them, speaks first.
        showSpeaker(diaEnum == DialogueEnum::BossDia ? i - 1 : i % dialogheHeadIma.count());
        co_await typeLine(lines[i]);
        co_await unscaledSeconds(secondsAfterLine);
    }
    co_await unscaledSeconds(secondsAfterLine);
    showSpeaker(nobody);
    DialogueTF->hide();
}

Sequence GamePanel::typeLine(std::string line) {
    std::string dialogueString;
    // Goes by character, not by byte, so that a character of several bytes is never shown half
    // finished.
    for (const char32_t character : decodeUtf8(line)) {
        dialogueString += encodeUtf8({&character, 1});
        dialogueText->text = dialogueString;
        co_await unscaledSeconds(secondsPerCharacter);
    }
}

// An index that matches no head, such as `nobody`, hides them all.
void GamePanel::showSpeaker(int headI) const {
    for (int i = 0; i < dialogheHeadIma.count(); ++i) dialogheHeadIma[i]->setActive(i == headI);
}

}  // namespace ember

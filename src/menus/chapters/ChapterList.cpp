/*
 * Gives a chapter map its shared parts: finding and binding the entries' buttons, drawing their
 * state, and moving the background with the list. A derived class calls bindButtons once before it
 * opens any entry, since the drawing methods look buttons up in the table filled there. After each
 * frame the background is placed from the list's offset against the positions stored at binding.
 */
#include "menus/chapters/ChapterList.h"

#include "core/run/ChapterMgr.h"
#include "core/ui/UiMgr.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "menus/chapters/MapScreen.h"

namespace ember {
namespace {

// A missing row gives an empty table, so an entry without dots or stars needs no special case in
// the callers.
Table<Ref<Image>> imagesIn(const Ref<Object>& row) {
    Table<Ref<Image>> images;
    for (int i = 0; row && i < row->childCount(); ++i) images.push_back(row->child(i)->get<Image>());
    return images;
}

}  // namespace

void ChapterList::bindButtons(int firstChapterI) {
    for (int i = 0; i < capterRTF->childCount(); ++i) {
        capter.push_back(buttonIn(i));
        // Each listener holds its own chapter number: with firstChapterI at 10, entry 2 selects
        // chapter 12.
        capter[i]->onClick.addListener([this, level = firstChapterI + i] { SelectChapter(level); });
    }
    // The starting positions are the zero point for onAfterFrame, so binding has to happen before
    // the list is scrolled.
    initBgV3 = Rect::of(BgRTF).anchoredPosition().x;
    initCapV3 = Rect::of(capterFaRTF->content).anchoredPosition().x;
}

// Searches the entry itself, so it finds the button only while that still sits there; after
// binding, the table is the way to it.
Ref<Button> ChapterList::buttonIn(int entryI) const {
    return capterRTF->child(entryI)->getInChildren<Button>();
}

void ChapterList::drawNumber(int entryI) const {
    const auto digits = imagesIn(buttonIn(entryI)->object().findChild("Num"));
    UiMgr::self->SetImageNumber(entryI + 1, digits, UiMgr::NumSpriteEnum::Red);
}

Table<Ref<Image>> ChapterList::dotsOf(int entryI) const {
    return imagesIn(capterRTF->child(entryI)->findChild("Progress"));
}

void ChapterList::showOpenSprite(int entryI) const {
    capter[entryI]->get<Image>()->sprite = capterSprite[ChapterMgr::self->mainChapters[entryI].isBoss ? 1 : 0];
}

void ChapterList::open(int entryI) const {
    for (const auto& dot : dotsOf(entryI)) dot->sprite = circle;
    showOpenSprite(entryI);
    capter[entryI]->interactable = true;
}

void ChapterList::showPlayable(int entryI, int starNum) const {
    open(entryI);
    // Undoes what the highlight did while this was the next chapter: the animator runs again and
    // the endless scale tween stops.
    if (const auto animator = capter[entryI]->get<Animator>()) animator->setEnabled(true);
    Tween::killAll(capter[entryI]->object());

    const auto starImages = imagesIn(capterRTF->child(entryI)->findChild("Star"));
    // With two stars out of three images, the first two get the won sprite and the third the
    // other.
    for (int i = 0; i < starImages.count(); ++i) starImages[i]->sprite = stars[i < starNum ? 1 : 0];
}

void ChapterList::onAfterFrame() {
    Rect& background = Rect::of(BgRTF);
    const Rect& list = Rect::of(capterFaRTF->content);
    const double listTravel = list.size().x - Screen::canvasSize().x;
    const double backgroundTravel = background.size().x - Screen::canvasSize().x;
    // When either is no wider than the canvas there is nothing to follow, and a list travel of 0
    // would divide by zero.
    if (listTravel <= 0 || backgroundTravel <= 0) return;

    // The background covers the same share of its travel as the list. On a canvas 1000 wide, a
    // list of 3000 and a background of 1500 can travel 2000 and 500, so a list moved by -400
    // shifts the background by -100.
    const double x = initBgV3 + (list.anchoredPosition().x - initCapV3) / listTravel * backgroundTravel;
    // Out of its range it waits where it is, and follows again once the list comes back.
    if (-backgroundTravel < x && x < 0) background.setAnchoredPosition(Vec3{x, background.anchoredPosition().y, 0});
}

void ChapterList::onDisable() {
    capterFaRTF->stopMovement();
}

void ChapterList::enterRun(Running load) {
    // A shortcut to the map skips a stage, and no tutorial of the menus may follow the player into the run.
    ChapterMgr::self->enterRun(load, advanceMapTutorials);
}

}  // namespace ember

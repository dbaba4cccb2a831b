#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class ScrollView;

/// A scrolled row of chapters, over a background that follows it more slowly.
///
/// Child i of `capterRTF` is entry i. It holds a button with the digit images "Num", the star images "Star" and
/// perhaps "Progress", the dots of the path that leads to it. Scene data gives it the look of a locked chapter.
class ChapterList : public Component {
public:
    Ref<Object> BgRTF, capterRTF;
    Ref<ScrollView> capterFaRTF;
    Sprite circle;               // a lit dot
    Table<Sprite> stars;         // not won, won
    Table<Sprite> capterSprite;  // an open chapter: normal, boss
    SCENE_FIELDS(BgRTF, capterRTF, capterFaRTF, circle, stars, capterSprite)

    /// By entry. Always go through this table: a tutorial may have lifted a button out of its entry.
    Table<Ref<Button>> capter;
    int selectLevel = 0;  // the chapter last tapped

    virtual void SelectChapter(int level) = 0;

    void onAfterFrame() override;
    void onDisable() override;

protected:
    /// Entry i selects chapter `firstChapterI` + i.
    void bindButtons(int firstChapterI);
    Ref<Button> buttonIn(int entryI) const;
    void drawNumber(int entryI) const;
    Table<Ref<Image>> dotsOf(int entryI) const;
    void showOpenSprite(int entryI) const;
    /// Lights the path to it and lets it be tapped.
    void open(int entryI) const;
    /// Also shows its stars and sets it moving.
    void showPlayable(int entryI, int starNum) const;
    /// Shows the HUD once `load` is done.
    static void enterRun(Running load);

private:
    double initBgV3 = 0, initCapV3 = 0;  // the x of each before any scrolling
};

}  // namespace ember

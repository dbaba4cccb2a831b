/*
 * Places rectangles, grids, texts and dialogs on a canvas and compares positions, line breaks and
 * opacity with values worked out by hand. Positions count from the middle of the canvas with y
 * upwards; at the start the canvas measures 960 by 540, so its right edge is at 480 and its bottom
 * at -270. Anchored positions count from the anchor instead, and survive a change of size. Text is
 * judged by its placed letters, which two helpers gather back into lines.
 */
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Styles.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTest.h"

namespace ember {
namespace {

using LayoutTest = UiTest;

// Corner hangs from the lower right corner of the screen, at (480 - 50, -270 + 30) = (430, -240).
// The screen starts hidden.
constexpr const char* corneredScreen = R"({"name": "Screen", "active": false,
    "components": [{"class": "Rect", "anchorMin": [0, 0], "anchorMax": [1, 1]}],
    "children": [{"name": "Corner", "components": [
        {"class": "Rect", "anchorMin": [1, 0], "anchorMax": [1, 0], "sizeDelta": [40, 40], "at": [-50, 30]}]}]})";

TEST_F(LayoutTest, AHiddenRectangleFollowsItsAnchorWhenTheWindowIsResized) {
    const Ref<Object> corner = build(corneredScreen)->child(0);
    EXPECT_EQ(corner->position(), Vec3(430, -240, 0));
    corner->moveBy({-10, 0, 0});

    Screen::setSize(1600, 1200);
    steps();
    // The canvas stays 540 high and becomes 720 wide to match 1600 by 1200. Its right edge is then
    // 360, and the anchored -60 leads to 300.
    EXPECT_EQ(corner->position(), Vec3(300, -240, 0));
    EXPECT_EQ(Rect::of(corner).anchoredPosition(), Vec3(-60, 30, 0));
}

TEST_F(LayoutTest, ReparentingKeepsThePlaceOnScreenAndACopyKeepsItsAnchoring) {
    const Ref<Object> screen = build(corneredScreen), corner = screen->child(0);
    const Ref<Object> small = box("Small", canvas, {100, 0}, {200, 200});
    // The copy keeps its offset but takes it from the corner of Small, which is at (200, -100).
    EXPECT_EQ(corner->copy(small)->position(), Vec3(150, -70, 0));

    corner->setParent(small);
    steps();
    // The step in between matters: the layout must not pull the corner back to its old offset.
    EXPECT_EQ(corner->position(), Vec3(430, -240, 0));
    corner->setParent(screen);
    EXPECT_EQ(Rect::of(corner).anchoredPosition(), Vec3(-50, 30, 0));
}

TEST_F(LayoutTest, AGridClosesUpOverHiddenChildren) {
    const Ref<Object> grid = box("Grid", canvas, {});
    for (int i = 0; i < 4; ++i) box("Cell", grid, {}, {40, 20});
    grid->add<Layout>([](Layout& layout) {
        layout.columns = 2;
        layout.spacing = {10, 10};
        layout.fitsWidth = layout.fitsHeight = true;
    });
    grid->child(1)->hide();
    steps();

    // Three cells of 40 by 20 are left in two columns: 40 + 10 + 40 wide and 20 + 10 + 20 high.
    EXPECT_EQ(Rect::of(grid).size(), Vec2(90, 50));
    // The third child moves up into the gap of the hidden one, at the right of the first row, and
    // the fourth opens the second row.
    EXPECT_EQ(grid->child(2)->position(), Vec3(25, 15, 0));
    EXPECT_EQ(grid->child(3)->position(), Vec3(-25, -15, 0));
}

/// The characters of a text, with a bar where a line ends.
std::string linesOf(const Text& text) {
    const std::vector<PlacedLetter>& letters = text.layout().letters;
    std::u32string lines;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // y points upwards, so a lower pen means a new line. A line break in the text is a letter
        // of its own and already marks the end, so no bar is added after it.
        if (i > 0 && letters[i].pen.y < letters[i - 1].pen.y && !lines.ends_with(U'\n')) lines += U'|';
        lines += letters[i].character;
    }
    return encodeUtf8(lines);
}

TEST_F(LayoutTest, ChineseWrapsByCharacterButKeepsPunctuationAndNumbersTogether) {
    const Ref<Text> text = box("Text", canvas, {}, {80, 400})->add<Text>();
    text->wraps = true;
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六", "一二三|四五六"},
        {"一二三四，五", "一二三|四，五"},
        {"一二三（四）", "一二三|（四）"},
        {"一二三1000", "一二三|1000"},
        {"一<size=40>二</size>三四", "一二|三四"},
        {"一二三四\n五", "一二三四\n五"},
        {"一二<color=#FF0000>三四</color>五", "一二|三四五"},
    };
    // Four characters fit into 80, as the case with the line break shows. Six could therefore go
    // as four and two, but are spread as three and three; five go as two and three.
    for (const auto& [written, expected] : cases) {
        text->text = written;
        EXPECT_EQ(linesOf(*text), expected);
    }
}

/// How wide each line of a text is.
std::vector<double> lineWidths(const Text& text) {
    std::vector<double> widths;
    double lastPen = 0;
    for (const PlacedLetter& letter : text.layout().letters) {
        // The first letter opens a line whatever its height, so the starting value of lastPen
        // plays no part.
        if (widths.empty() || letter.pen.y < lastPen) widths.push_back(0);
        widths.back() += letter.advance;
        lastPen = letter.pen.y;
    }
    return widths;
}

// Greedy breaking leaves "请稍后再 / 试！" and "……羽毛 / 材料" at some widths: the last line of a paragraph is a
// fragment. Spread evenly, it holds about its share.
TEST_F(LayoutTest, AWrappedParagraphSpreadsOverItsLinesAndEndsWithNoFragment) {
    const Ref<Text> text = box("Text", canvas, {}, {0, 400})->add<Text>();
    text->wraps = true;
    for (const char* written :
         {"“钻石礼包”的支付还在等待结果，请稍后再试！", "羽毛不足，前往通关BOSS副本可以获得羽毛材料"}) {
        text->text = written;
        for (double width = 100; width <= 460; width += 10) {
            Rect::of(text->object()).sizeDelta = {width, 400};
            const std::vector<double> widths = lineWidths(*text);
            // A text on a single line has no last line that could be a fragment.
            if (widths.size() < 2) continue;
            EXPECT_GE(widths.back(), std::ranges::max(widths) * 0.6)
                << written << " at " << width << ": " << linesOf(*text);
            // The small margin allows for rounding when the advances are summed.
            EXPECT_LE(text->measure().x, width + 0.01);
        }
    }
}

TEST_F(LayoutTest, ATextShrinksToFitAndIsReadWithoutItsTags) {
    const Ref<Text> text = box("Text", canvas, {}, {100, 30})->add<Text>();
    text->text = "<color=#FF0000>原价1\u03368\u0336元</color> a<b 很长";
    EXPECT_LE(text->measure().x, 100);
    // Letter 2 is the 1. The stroke mark after it strikes it out and takes no place before it,
    // while "<b" is no tag and stays text.
    EXPECT_TRUE(text->layout().letters[2].isStruck);
    EXPECT_EQ(Ui::visibleTexts(), std::vector<std::string>{"原价1\u03368\u0336元 a<b 很长"});

    // The screen ends at 270, so the box at 400 lies wholly above it.
    text->object().setPosition({0, 400, 0});
    EXPECT_TRUE(Ui::visibleTexts().empty());
}

// The settings dialog's ribbon and close button stood out behind the smaller dialog that it opened.
TEST_F(LayoutTest, ADialogIsNotDrawnWhileALaterOneIsShownOverIt) {
    const auto dialog = [&](const std::string& name, Vec2 size) {
        const Ref<Object> screen = box(name, canvas, {}, {960, 540});
        // Both parts carry a Dialog. The Sheet comes second, which is why alphaOf looks at child
        // 1.
        for (const char* part : {"Dimmer", "Sheet"}) box(part, screen, {}, size)->add<Image>()->object().add<Dialog>();
        screen->hide();
        return screen;
    };
    const Ref<Object> settings = dialog("Settings", {500, 300}), question = dialog("Question", {460, 260});
    const auto alphaOf = [&](const Ref<Object>& screen) {
        std::vector<PlacedWidget> widgets;
        canvas->get<Canvas>()->collect(widgets);
        const auto found = std::ranges::find_if(widgets, [&](const PlacedWidget& placed) {
            return dynamic_cast<Image*>(placed.widget) && &placed.widget->object() == screen->child(1).get();
        });
        // -1 stands for an image that was not collected at all, which differs from one collected
        // with an opacity of 0.
        return found == widgets.end() ? -1.0 : found->appearance.tint.a;
    };

    settings->show();
    question->show();
    EXPECT_EQ(alphaOf(settings), 0);
    EXPECT_EQ(alphaOf(question), 1);
    question->hide();
    EXPECT_EQ(alphaOf(settings), 1);
    question->show();
    settings->hide();
    // Settings comes before Question among the children, so it's the order of showing that decides
    // here, not the order in the tree.
    settings->show();
    EXPECT_EQ(alphaOf(question), 0) << "the one opened last is in front";
}

}  // namespace
}  // namespace ember

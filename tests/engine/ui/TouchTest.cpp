/*
 * Queues touches, keys and text as a player would give them, plays them, and compares the diary of
 * what the buttons were told. A press gives "down", its end gives "up", and "click" follows only
 * if the control was let go in the ordinary way. Keys take the same path as fingers, so whatever
 * covers, disables or moves a control away also cuts off its key. Since play() empties the diary,
 * each comparison stands for itself.
 */
#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/KeyBadge.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Styles.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTest.h"

namespace ember {
namespace {

using TouchTest = UiTest;

TEST_F(TouchTest, ATapWithinOneStepClicksAndALiftElsewhereDoesNot) {
    button("a", canvas, {0, 0});
    tap({10, 10});
    EXPECT_EQ(play(), "a down, a up, a click, ");

    // The button reaches 50 to each side, so a lift at 200 is outside: it is released but not
    // clicked.
    down(0, {0, 0});
    up(0, {200, 0});
    EXPECT_EQ(play(), "a down, a up, ");
}

TEST_F(TouchTest, TheHigherCanvasIsTouchedFirstWhereverItStands) {
    const Ref<Object> layer = box("Layer", canvas, {});
    const Ref<Canvas> nested = layer->add<Canvas>();
    // Both buttons lie on the same spot. With equal orders the one later in the tree wins, and a
    // higher order of the nested canvas turns that round.
    button("early", layer, {});
    button("late", canvas, {});
    tap({});
    EXPECT_EQ(play(), "late down, late up, late click, ");

    nested->order = 1;
    tap({});
    EXPECT_EQ(play(), "early down, early up, early click, ");
}

TEST_F(TouchTest, AControlHiddenWhileHeldGetsItsReleaseAndNoClick) {
    const Ref<Button> held = button("a", canvas, {});
    down(0, {});
    play();
    held->hide();
    EXPECT_EQ(play(), "a up, ");
    held->show();
    // The button already had its release when it was hidden, so the finger that now lifts must not
    // give a second one.
    up(0, {});
    EXPECT_EQ(play(), "");
}

TEST_F(TouchTest, LosingTheFocusLetsGoOfFingersAndKeysWithoutClicks) {
    button("a", canvas, {-100, 0});
    button("b", canvas, {100, 0})->keys = {"J"};
    down(0, {-100, 0});
    Input::queueKey("J", true);
    play();
    Input::queueCancel();
    // One press comes from a finger and the other from a key; the cancel ends both.
    EXPECT_EQ(play(), "a up, b up, ");
}

TEST_F(TouchTest, ASecondFingerCountsOnlyWithMultiTouch) {
    button("a", canvas, {-100, 0});
    button("b", canvas, {100, 0});
    for (const bool isOn : {true, false}) {
        Input::setMultiTouch(isOn);
        down(0, {-100, 0});
        down(1, {100, 0});
        EXPECT_EQ(play(), isOn ? "a down, b down, " : "a down, ");
        // Lets go of the fingers before the next pass, and play() then drops the releases from the
        // diary.
        Input::queueCancel();
        play();
    }
}

TEST_F(TouchTest, AKeyReachesOnlyWhatAFingerWould) {
    const Ref<Button> keyed = button("a", canvas, {});
    keyed->keys = {"J"};
    type("J");
    EXPECT_EQ(play(), "a down, a up, a click, ");

    // The dimmer comes later in the tree and covers the whole canvas, so a finger could not get
    // through to the button either.
    const Ref<Object> dimmer = box("Dimmer", canvas, {}, {2000, 2000});
    dimmer->add<Image>()->blocksTouches = true;
    type("J");
    EXPECT_EQ(play(), "");
    EXPECT_TRUE(Ui::reachableControls().empty());

    dimmer->hide();
    keyed->interactable = false;
    type("J");
    EXPECT_EQ(play(), "");

    keyed->interactable = true;
    // The canvas ends at 480, and a button of 100 at 900 begins at 850.
    keyed->object().setPosition({900, 0, 0});
    type("J");
    EXPECT_EQ(play(), "");
}

TEST_F(TouchTest, AKeyBadgeShowsJustWhereAPressOfItsKeyWouldAct) {
    const Ref<Button> keyed = button("a", canvas, {});
    keyed->keys = {"J"};
    const Ref<Object> badge = box("Key", keyed->object(), {30, -30}, {20, 20});
    badge->add<KeyBadge>()->key = "J";
    badge->add<Text>()->text = "J";
    const Ref<Object> dimmer = box("Dimmer", canvas, {}, {2000, 2000});
    dimmer->add<Image>()->blocksTouches = true;
    const Ref<Button> twin = button("twin", canvas, {0, 200});
    const Ref<Object> field = box("Field", canvas, {-300, 0});
    field->add<TextInput>([&](TextInput& made) { made.label = field->add<Text>(); });

    // Each leaves the scene as the next one expects it.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"covered", [] {}},
        {"open", [&] { dimmer->hide(); }},
        {"off", [&] { keyed->interactable = false; }},
        {"off the screen", [&] { keyed->interactable = true, keyed->object().setPosition({900, 0, 0}); }},
        {"back", [&] { keyed->object().setPosition({}); }},
        {"after another with its key", [&] { twin->keys = {"J"}; }},
        {"alone again", [&] { twin->keys = {}; }},
        {"while typing", [&] { tap({-300, 0}), play(); }},
    };
    // The cases build on one another, so their order can't be changed. In "off the screen", for
    // example, the button is first made interactable again, so that its place alone hides the
    // badge.
    for (const auto& [situation, makeIt] : cases) {
        makeIt();
        // A step lets the badge take in the change before its text is read.
        steps();
        const bool isShown = std::ranges::count(Ui::visibleTexts(), "J") > 0;
        type("J");
        // The twin comes later in the tree and takes the key when both have it. The diary then
        // begins with "twin down", so the badge must be gone although the press does something.
        EXPECT_EQ(isShown, play().starts_with("a down")) << situation;
        EXPECT_EQ(isShown, situation == "open" || situation == "back" || situation == "alone again") << situation;
    }
}

TEST_F(TouchTest, AHeldKeyTakesAControlThatAppearsOnlyIfThatAsksForIt) {
    Input::queueKey("D", true);
    play();
    const Ref<Button> late = button("a", canvas, {});
    late->keys = {"D"};
    EXPECT_EQ(play(), "");
    late->takesHeldKeys = true;
    // D went down before the button existed. No new press is queued, so this comes from the key
    // still being held.
    EXPECT_EQ(play(), "a down, ");
}

TEST_F(TouchTest, AControlStaysHeldUntilItsLastFingerLifts) {
    button("a", canvas, {})->keys = {"J"};
    down(0, {});
    Input::queueKey("J", true);
    EXPECT_EQ(play(), "a down, ");
    // The finger lifts outside, but the key still holds the button, so there is neither a release
    // nor a lost click.
    up(0, {300, 0});
    EXPECT_EQ(play(), "");
    Input::queueKey("J", false);
    EXPECT_EQ(play(), "a up, a click, ");
}

TEST_F(TouchTest, AScrollViewTakesTheDragFromItsButtonAndStopsAtItsEnds) {
    const Ref<Object> window = box("Window", canvas, {}, {200, 100});
    // Content is 600 wide and stands at 200, so its left edge meets the window's at -100. The near
    // button is then in the middle of the window and the far one at 400, behind the mask.
    const Ref<Object> content = box("Content", window, {200, 0}, {600, 100});
    window->add<Mask>();
    window->add<ScrollView>([&](ScrollView& view) { view.content = content, view.isHorizontal = true; });
    button("near", content, {-200, 0});
    button("far", content, {200, 0});

    tap({400, 0});
    EXPECT_EQ(play(), "") << "the mask hides it from touches";
    down(0, {});
    move(0, {-30, 0});
    // Once the drag begins, the button is released without a click, and the later lift tells it
    // nothing.
    EXPECT_EQ(play(), "near down, near up, ");
    EXPECT_DOUBLE_EQ(content->localPosition().x, 170);
    up(0, {-30, 0});
    EXPECT_EQ(play(), "");

    // The mouse is brought over the window before the wheel turns.
    move(Input::mouseFinger, {});
    Input::queueWheel(-20);
    steps(120);
    // At -200 the right edge of the content, 300 further on, meets the window's at 100. The wheel
    // asks for more, but the content stops there.
    EXPECT_DOUBLE_EQ(content->localPosition().x, -200);
}

TEST_F(TouchTest, OneToggleOfAGroupStaysOn) {
    const auto toggleAt = [&](double x) {
        return box("Tab", canvas, {x, 0})->add<Toggle>([&](Toggle& toggle) { toggle.group = canvas; });
    };
    const Ref<Toggle> left = toggleAt(-100), right = toggleAt(100);
    // The second tap at 100 hits the toggle that is already on, which must not switch it off.
    for (const int x : {-100, 100, 100}) {
        tap({x, 0});
        play();
        EXPECT_EQ(left->isOn, x < 0);
        EXPECT_EQ(right->isOn, x > 0);
    }
}

TEST_F(TouchTest, ATextInputEditsByCharacterAndKeepsTheKeysToItself) {
    const Ref<Object> field = box("Field", canvas, {});
    const Ref<TextInput> input = field->add<TextInput>([&](TextInput& made) { made.label = field->add<Text>(); });
    input->maxLength = 4;
    button("a", canvas, {200, 0})->keys = {"J"};

    tap({});
    play();
    type("J");
    Input::queueText("j\n烬翼礼包");
    EXPECT_EQ(play(), "");
    // The line break is dropped and the length counts characters, not bytes: j and three Chinese
    // ones make 4, so the last is cut.
    EXPECT_EQ(input->text, "j烬翼礼");

    type("Backspace");
    play();
    Input::queueComposition("bao");
    play();
    // Backspace removed one whole character. Text still being composed shows in the label but is
    // not yet part of the input's text.
    EXPECT_EQ(input->text, "j烬翼");
    EXPECT_EQ(input->label->text, "j烬翼bao");

    field->hide();
    // Hiding the field ends the typing, so the key reaches the button again.
    type("J");
    EXPECT_EQ(play(), "a down, a up, a click, ");
}

}  // namespace
}  // namespace ember

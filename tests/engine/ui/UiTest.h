/*
 * Gives UI tests a canvas, helpers that build boxes and buttons on it, and helpers that queue
 * input at canvas positions. Queued input does nothing until play() steps the engine, so a test
 * queues, plays, and compares the diary that play() hands back.
 */
#pragma once

#include "engine/EngineTest.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"

namespace ember {

/// One canvas that fills the screen, and a diary of what its buttons were told.
class UiTest : public EngineTest {
protected:
    // The canvas object is built by its initializer below, which runs before this body.
    UiTest() { canvas->add<Canvas>(); }

    static Ref<Object> box(const std::string& name, const Ref<Object>& parent, Vec2 at, Vec2 size = {100, 100}) {
        const Ref<Object> object = Object::create(name, parent);
        object->add<Rect>([&](Rect& rect) { rect.sizeDelta = size; })->setAnchoredPosition(at);
        return object;
    }

    Ref<Button> button(const std::string& name, const Ref<Object>& parent, Vec2 at) {
        const Ref<Button> made = box(name, parent, at)->add<Button>();
        // name is captured by value, because the listeners outlive this call.
        made->onDown.addListener([this, name] { diary += name + " down, "; });
        made->onUp.addListener([this, name] { diary += name + " up, "; });
        made->onClick.addListener([this, name] { diary += name + " click, "; });
        return made;
    }

    static void down(int finger, Vec2 at) { Input::queueFingerDown(finger, Ui::toPixels(at)); }
    static void move(int finger, Vec2 at) { Input::queueFingerMove(finger, Ui::toPixels(at)); }
    static void up(int finger, Vec2 at) { Input::queueFingerUp(finger, Ui::toPixels(at)); }
    static void tap(Vec2 at) {
        down(0, at);
        up(0, at);
    }
    static void type(const std::string& key) {
        Input::queueKey(key, true);
        Input::queueKey(key, false);
    }

    /// Plays the queued input, and gives what the buttons were told meanwhile.
    std::string play() {
        // Steps at least once even with nothing queued, so that changes made by the test itself,
        // such as hiding a held button, take effect too.
        do steps();
        while (!Input::isIdle());
        return std::exchange(diary, {});
    }

    Ref<Object> canvas =
        build(R"({"name": "Canvas", "components": [{"class": "Rect", "anchorMin": [0, 0], "anchorMax": [1, 1]}]})");
    std::string diary;
};

}  // namespace ember

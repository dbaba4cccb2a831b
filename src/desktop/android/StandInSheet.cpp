/*
 * Builds a sheet from a template and reports once how it was closed. open copies the template,
 * fills in the words and stores the callback; the agree and decline handlers, the back key and
 * countDown all end in close, which passes the answer on.
 */
#include "desktop/android/StandInSheet.h"

#include "engine/base/Clock.h"
#include "engine/base/PerGame.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Content.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ember {

REGISTER_COMPONENT(StandInSheet)

const Json& standInTexts() {
    struct Texts {
        Json all = Content::read("android.json");
    };
    return perGame<Texts>().all;
}

Ref<StandInSheet> StandInSheet::open(std::string_view look, const Json& texts, OnClosed onClosed) {
    const Ref<Object> root = Content::findTemplate(concat("android/", look))->copy();
    root->keepAcrossLevels();
    for (const Ref<Text>& label : root->getAllInChildren<Text>()) {
        // A label that `texts` does not name keeps the template's words.
        if (const Json* words = texts.find(label->object().name)) label->text = words->asString();
    }
    const Ref<StandInSheet> sheet = root->get<StandInSheet>();
    sheet->onClosed_ = std::move(onClosed);
    return sheet;
}

void StandInSheet::onFrame() {
    if (Input::takeKeyPress(Input::backKey)) decline();
}

Sequence StandInSheet::countDown(double duration) {
    // After 1.5 of 3 seconds the bar is half full. A duration of 0 skips the loop, and so the
    // division, and agrees at once.
    for (double elapsed = 0; elapsed < duration; elapsed += Clock::unscaledDeltaTime()) {
        progress->fillAmount = static_cast<float>(elapsed / duration);
        co_await nextFrame();
    }
    agree();
}

void StandInSheet::close(bool isAgreed) {
    object().destroy();
    // The callback is taken out before it is called, so closing the sheet again answers nothing a
    // second time.
    if (const OnClosed onClosed = std::exchange(onClosed_, {})) onClosed(isAgreed);
}

}  // namespace ember

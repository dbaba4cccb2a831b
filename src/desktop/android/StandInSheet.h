#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;

/// The words on the stand-in's sheets, from content/android.jsonnet.
const Json& standInTexts();

/// What an SDK would show over the game: a dialog, a page or an advert. It takes the touches and the back key.
class StandInSheet : public Component {
public:
    /// So that the back key is gone before the game looks at it.
    static constexpr bool stepsFirst = true;
    using OnClosed = std::function<void(bool isAgreed)>;

    /// Fills up while `agreeAfter` waits.
    Ref<Image> progress;
    SCENE_FIELDS(progress)

    /// `look` is a template of content/templates/android.jsonnet; `texts` maps the names of its labels to their words.
    static Ref<StandInSheet> open(std::string_view look, const Json& texts, OnClosed onClosed = {});
    void agreeAfter(double duration) { run(countDown(duration)); }

    void agree() { close(true); }
    void decline() { close(false); }
    SCENE_HANDLERS(agree, decline)

    void onFrame() override;

private:
    Sequence countDown(double duration);
    void close(bool isAgreed);

    OnClosed onClosed_;
};

}  // namespace ember

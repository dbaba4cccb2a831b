#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

/// The base of an object that exists to receive the answer to one request. The Android side is given the object's name
/// and `METHOD`.
class ResultReceiver : public Component {
public:
    static constexpr const char* METHOD = "OnResult";
    using Callback = std::function<void(const std::string&)>;

    Callback callback;
    bool autoDestroy = true;

    void onCreate() override { object().keepAcrossLevels(); }

    void OnResult(const std::string& data);
    SCENE_MESSAGES(OnResult)

protected:
    /// An empty object whose name is made of the tag and the time.
    static Ref<Object> objectFor(std::string_view tag);
    /// For `Object::add`.
    static auto answering(Callback callback) {
        return [callback = std::move(callback)](ResultReceiver& receiver) { receiver.callback = callback; };
    }
};

}  // namespace ember

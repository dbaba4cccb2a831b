#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

/// The base of an object that exists to receive the answer to one request. The Android side is given the object's name
/// and `METHOD`. A derived class only has to be registered.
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
    template <std::derived_from<ResultReceiver> Receiver>
    static Ref<Receiver> create(std::string_view tag, Callback callback) {
        return createObject(tag)->add<Receiver>([&](Receiver& receiver) { receiver.callback = std::move(callback); });
    }

private:
    static Ref<Object> createObject(std::string_view tag);
};

}  // namespace ember

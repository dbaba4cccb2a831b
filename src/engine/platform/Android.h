#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace ember {

/// What stands on the far side of the bridge. Any of its operations may `fail`, as an exception in Java would.
class AndroidSide {
public:
    virtual ~AndroidSide() = default;

    virtual bool hasClass(std::string_view className) const = 0;
    /// A static call. It answers null when the method returns nothing.
    virtual Json call(std::string_view className, std::string_view method, const Json::Items& arguments) = 0;

    virtual std::optional<std::string> packageFile(std::string_view /*name*/) const { return {}; }
    virtual int versionCode() const { return 1; }
    virtual std::string phoneId() const { return {}; }
    virtual std::string country() const { return {}; }

    /// Once, when the engine has opened and before any level has.
    virtual void onAttach() {}
    /// At the start of each step, before the messages are delivered.
    virtual void onStep() {}
};

/// A handle to a class on the Android side. It is empty off Android and when the class does not exist; calling an empty
/// one fails the current callback.
class AndroidClass {
public:
    AndroidClass() = default;
    explicit AndroidClass(std::string_view name);

    explicit operator bool() const { return !name_.empty(); }

    /// `sdk.call("getUid").asString()`
    template <class... Arguments>
    Json call(std::string_view method, const Arguments&... arguments) const {
        return callWith(method, {Json(arguments)...});
    }
    /// For a call that may as well go nowhere: an empty handle does nothing.
    template <class... Arguments>
    void tell(std::string_view method, const Arguments&... arguments) const {
        if (*this) call(method, arguments...);
    }
    Json callWith(std::string_view method, const Json::Items& arguments) const;

private:
    std::string name_;
};

namespace Android {

/// The argument that stands for the host's current activity.
inline constexpr const char* activity = "activity";

/// Queues a message for the first shown object of that name whose components list `method` in their SCENE_MESSAGES. It
/// arrives at the start of a later step; if there is no such object, it is dropped with a console line. Any thread.
void sendMessage(std::string objectName, std::string method, std::string text = {});

/// Null pointer off Android.
AndroidSide* side();

// Called by the platform layer alone.
void open(std::shared_ptr<AndroidSide> side);
void deliver();

}  // namespace Android
}  // namespace ember

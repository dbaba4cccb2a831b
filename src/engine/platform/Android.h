#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

    /// A screen of the Android side's own, such as the store's, stands over the game and has the player's attention.
    virtual bool coversGame() const { return false; }

    /// Once, when the engine has opened and before any level has.
    virtual void onAttach() {}
    /// At the start of each step, before the messages are delivered.
    virtual void onStep() {}
};

/// What a static call answered. A call that could not be made, or that failed on the Android side, answers nothing and
/// has written one console line. Read as a kind, nothing or a value of another kind is that kind's "nothing".
class AndroidAnswer {
public:
    /// A call that failed.
    AndroidAnswer() = default;
    AndroidAnswer(std::string address, Json value) : address_(std::move(address)), value_(std::move(value)) {}

    /// The call was made and did not fail; for a caller that must know, such as a purchase.
    bool isAnswered() const { return value_.has_value(); }

    std::string asString() const;
    int asInt(int otherwise = 0) const;
    bool asBool() const;

private:
    /// Whether the value is of the kind; writes a line when it is of another one.
    bool holds(bool (Json::*isKind)() const, std::string_view kind) const;

    std::string address_;
    std::optional<Json> value_;
};

/// A handle to a class on the Android side. It is empty off Android and when the class does not exist; a call on an
/// empty one fails as a call on the Android side does, with a console line and no answer.
class AndroidClass {
public:
    AndroidClass() = default;
    explicit AndroidClass(std::string_view name);

    explicit operator bool() const { return !name_.empty(); }

    /// `sdk.call("getUid").asString()`. Never fails the callback that makes it.
    template <class... Arguments>
    AndroidAnswer call(std::string_view method, const Arguments&... arguments) const {
        return callWith(method, {Json(arguments)...});
    }
    /// For a call that may as well go nowhere: an empty handle does nothing.
    template <class... Arguments>
    void tell(std::string_view method, const Arguments&... arguments) const {
        if (*this) call(method, arguments...);
    }
    AndroidAnswer callWith(std::string_view method, const Json::Items& arguments) const;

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
/// See `AndroidSide::coversGame`; false off Android.
bool coversGame();

// Called by the platform layer alone.
void open(std::shared_ptr<AndroidSide> side);
void deliver();

}  // namespace Android
}  // namespace ember

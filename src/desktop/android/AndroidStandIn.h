#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "desktop/android/StandInSettings.h"
#include "engine/platform/Android.h"

namespace ember {

/// Plays the Android side on a desktop: the payment, game-center, log, channel and advert SDKs. It charges nothing and
/// reaches no server. Like the real side it throws for a method that it does not have, and answers by later messages.
class AndroidStandIn : public AndroidSide {
public:
    struct Call {
        std::string className, method;
        Json::Items arguments;
    };

    explicit AndroidStandIn(StandInSettings settings);

    /// Read anew by each call.
    StandInSettings settings;
    /// Whether calls are kept for `takeCalls`.
    bool keepsCalls = false;

    /// Oldest first, since it was last asked.
    std::vector<Call> takeCalls() { return std::exchange(calls_, {}); }

    bool hasClass(std::string_view className) const override { return classes_.contains(className); }
    Json call(std::string_view className, std::string_view method, const Json::Items& arguments) override;
    std::optional<std::string> packageFile(std::string_view name) const override;
    std::string country() const override { return "CN"; }
    /// While one of its sheets is open: each stands for a screen that the real side shows in the game's place.
    bool coversGame() const override;
    void onAttach() override { onStep(); }
    void onStep() override { Network::setReachability(settings.network); }

private:
    using Arguments = Table<Json>;

    /// The static methods of one Java class.
    class JavaClass {
    public:
        /// `method` takes the arguments or nothing, and may return a value.
        template <class Method>
        void define(const char* name, Method method) {
            methods[name] = [method]([[maybe_unused]] const Arguments& arguments) -> Json {
                const auto run = [&] {
                    if constexpr (std::invocable<Method>) {
                        return method();
                    } else {
                        return method(arguments);
                    }
                };
                if constexpr (std::is_void_v<decltype(run())>) {
                    run();
                    return {};
                } else {
                    return run();
                }
            };
        }
        /// Methods whose effect nobody could see here.
        void accept(std::initializer_list<const char*> names) {
            for (const char* name : names) define(name, [] {});
        }

        std::map<std::string, std::function<Json(const Arguments&)>, std::less<>> methods;
    };

    // StandInPayment.cpp
    void definePayment();
    void charge(int payPoint) const;

    // StandInGameCenter.cpp
    void defineGameCenter();
    void definePages();
    Json redeem(const std::string& code) const;

    // StandInAdverts.cpp
    void defineAdverts();
    void loadAdverts(const Json& units) const;
    void showAdvert(const Json& unit) const;

    void defineLogs();
    void defineChannels();
    void logIn() const;

    std::map<std::string, JavaClass, std::less<>> classes_;
    std::vector<Call> calls_;
    std::string advertReceiver_;
};

}  // namespace ember

#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/ads/AdDetail.h"

namespace ember::NAdModule {

/// What the ad SDK says about one unit.
struct EventData {
    std::string channel, unit;
    AdType type = AdType::AD, poolType = AdType::AD;
    int code = 0;
    std::string message;
};

/// Handlers that run in the order in which they subscribed. Any thread may subscribe.
template <class... Arguments>
class Event {
public:
    using Listener = void (*)(Arguments...);

    void subscribe(Listener listener) {
        const std::lock_guard guard(lock_);
        listeners_.push_back(listener);
    }
    void unsubscribe(Listener listener) {
        const std::lock_guard guard(lock_);
        std::erase(listeners_, listener);
    }
    void raise(Arguments... arguments) const {
        for (const Listener listener : listeners()) listener(arguments...);
    }

private:
    std::vector<Listener> listeners() const {
        const std::lock_guard guard(lock_);
        return listeners_;
    }

    mutable std::mutex lock_;
    std::vector<Listener> listeners_;
};

/// Receives the ad SDK's messages and raises them as events.
class LoadEvents : public Component {
public:
    /// The int is the position at which the unit was last shown.
    struct Events {
        Event<bool, const EventData&> LoadResultEvent;
        Event<int, const EventData&> ShowEvent, CloseEvent;
        Event<bool, int, const EventData&> PlayResultEvent;
    };
    /// Main thread only; what it gives may go to any thread.
    static Events& events();

    /// What is malformed gives an event that matches no unit.
    static EventData parse(std::string_view data);

    void onCreate() override { object().keepAcrossLevels(); }

    void onLoadSuccess(const std::string& data) { events().LoadResultEvent.raise(true, parse(data)); }
    void onLoadFail(const std::string& data) { events().LoadResultEvent.raise(false, parse(data)); }
    void onStartShow(const std::string& data);
    void onClose(const std::string& data);
    void onPlaySuccess(const std::string& data);
    void onPlayFail(const std::string& data);
    SCENE_MESSAGES(onLoadSuccess, onLoadFail, onStartShow, onClose, onPlaySuccess, onPlayFail)
};

}  // namespace ember::NAdModule

/*
 * Turns the ad SDK's JSON messages into typed events. Each message is parsed into an `EventData`,
 * whose channel and unit come from the nested "revert" object. Show, close and play messages then
 * use these two to look up the position before the listeners are called.
 */
#include "services/ads/bridge/LoadEvents.h"

#include "engine/base/PerGame.h"
#include "engine/scene/Registry.h"
#include "services/JsonExtension.h"
#include "services/ads/ShowGate.h"

namespace ember::NAdModule {
namespace {

// `leading` is what the event expects before the position: `onPlaySuccess` passes true, so its
// listeners get true, the position and the data.
void raiseWithPosition(const auto& event, std::string_view data, auto... leading) {
    const EventData parsed = LoadEvents::parse(data);
    event.raise(leading..., __InternalHelper::getPos(parsed.channel, parsed.unit), parsed);
}

}  // namespace

REGISTER_COMPONENT_AS(LoadEvents, "NAdModule.Core.LoadEvents")

LoadEvents::Events& LoadEvents::events() {
    return perGame<Events>();
}

EventData LoadEvents::parse(std::string_view data) {
    using namespace JsonExtension;
    const Json json = parseOrNull(data);
    EventData event{.code = optInt(json, "code", 0), .message = optString(json, "msg")};
    // Without "revert" both types keep the struct's default, `AdType::AD`; with it, a missing type
    // number becomes `AdType::Null`.
    if (const Json* revert = optJson(json, "revert")) {
        event.channel = optString(*revert, "channel");
        event.unit = optString(*revert, "unit");
        event.type = AdType{optInt(*revert, "unitType", numberOf(AdType::Null))};
        event.poolType = AdType{optInt(*revert, "pool", numberOf(AdType::Null))};
    }
    return event;
}

void LoadEvents::onStartShow(const std::string& data) {
    raiseWithPosition(events().ShowEvent, data);
}

void LoadEvents::onClose(const std::string& data) {
    raiseWithPosition(events().CloseEvent, data);
}

void LoadEvents::onPlaySuccess(const std::string& data) {
    raiseWithPosition(events().PlayResultEvent, data, true);
}

void LoadEvents::onPlayFail(const std::string& data) {
    raiseWithPosition(events().PlayResultEvent, data, false);
}

}  // namespace ember::NAdModule

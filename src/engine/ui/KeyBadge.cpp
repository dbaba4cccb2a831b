/*
 * Lights each badge whose key would press the very control that the badge sits on. One hit map
 * serves all badges, and `restyle` later reads the stored result.
 */
#include "engine/ui/KeyBadge.h"

#include <map>

#include "engine/scene/Registry.h"
#include "engine/ui/Control.h"
#include "engine/ui/HitMap.h"

namespace ember {

REGISTER_COMPONENT(KeyBadge)

void KeyBadge::restyle(Appearance& appearance) const {
    // Hides what is below the badge too, since it inherits the tint.
    if (!isLit_) appearance.tint.a = 0;
}

void KeyBadge::showWhereKeysReach() {
    const HitMap map;
    // Remembers misses as null as well, so each key is searched once.
    std::map<std::string, Ref<Control>, std::less<>> targets;
    const auto targetOf = [&](const std::string& key) {
        auto found = targets.find(key);
        if (found == targets.end()) {
            const std::optional<KeyPress> press = map.keyTarget(key, /*isFresh=*/true);
            found = targets.emplace(key, press ? press->control : nullptr).first;
        }
        return found->second;
    };
    for (const PlacedWidget& placed : map.widgets()) {
        auto* badge = dynamic_cast<KeyBadge*>(placed.widget);
        if (!badge) continue;
        const Ref<Control> target = targetOf(badge->key);
        badge->isLit_ = target && target == pressTarget(badge->object().parent());
    }
}

}  // namespace ember

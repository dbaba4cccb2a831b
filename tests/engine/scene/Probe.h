#pragma once

#include <map>
#include <string>

#include "engine/base/PerGame.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"

namespace ember {

/// Writes each callback it gets into one shared trace, and runs what a test has hooked to it.
class Probe : public Component {
public:
    enum class Mood { Calm, Angry };
    struct Step {
        float delay = 0;
        Ref<Object> target;
        SCENE_FIELDS(delay, target)
    };

    int number = 7;
    Mood mood = Mood::Calm;
    Color color;
    Sprite sprite;
    Ref<Probe> partner;
    Table<Step> steps;
    Event onPoke;
    SCENE_FIELDS(number, mood, color, sprite, partner, steps, onPoke)
    SCENE_HANDLERS(addToNumber)

    /// What happened since the last call, as "create:A enable:A ".
    static std::string takeTrace() { return std::exchange(*trace_, {}); }
    std::map<std::string, Action> hooks;

    void addToNumber(int amount) { number += amount; }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onAfterFrame() override { note("after"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const std::string& callback) {
        *trace_ += callback + ":" + object().name + " ";
        if (const auto hook = hooks.find(callback); hook != hooks.end()) hook->second();
    }

    static inline Static<std::string> trace_;
};

}  // namespace ember

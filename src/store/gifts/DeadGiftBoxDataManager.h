#pragma once

#include <string_view>

#include "engine/base/PerGame.h"
#include "engine/scene/Component.h"

namespace ember {

/// The server's settings for the revive gift box.
class DeadGiftBoxDataManager : public Component {
public:
    /// The taps after which the buy button takes the place of the heart.
    static inline Static<double> clickTimes{0};
    /// How many more times the box may open.
    static inline Static<int> showTimes{0};

    Ref<Object> deadGiftBoxUI;
    SCENE_FIELDS(deadGiftBoxUI)

    static Ref<DeadGiftBoxDataManager> Instances();
    /// Takes the server's text.
    static void GetArgs(std::string_view args) { AnalysisArgs(args); }
    /// "probability_clickTimes_showTimes", of which no rule uses the first. A malformed text changes nothing.
    static void AnalysisArgs(std::string_view args);
};

}  // namespace ember

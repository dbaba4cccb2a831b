#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Ui.h"

namespace ember {

/// The bot's only way to act: one thumb rests on a control and the other taps. Touches land in the next step.
class Thumbs {
public:
    using Choice = std::function<bool(const Control&)>;

    Thumbs() = default;
    Thumbs(const Thumbs&) = delete;
    Thumbs& operator=(const Thumbs&) = delete;
    ~Thumbs() { rest({}); }

    /// Forgets where the controls were.
    void lookAgain() { controls_.reset(); }

    /// Whether a finger would reach a control that is bound to the handler, given without its class.
    bool reaches(std::string_view handler);
    /// False if no such control is within reach.
    bool tap(std::string_view handler);
    bool tap(const Choice& isWanted);
    /// Keeps the resting thumb on the control of that name; an empty name lifts it.
    void rest(std::string_view name);

private:
    /// The foremost.
    std::optional<Ui::Reach> find(const Choice& isWanted);

    std::optional<std::vector<Ui::Reach>> controls_;
    std::optional<Ui::Reach> resting_;
};

}  // namespace ember

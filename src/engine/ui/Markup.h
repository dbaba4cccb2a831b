#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace ember {

/// One character of a text, with what its tags say of it.
struct Letter {
    char32_t character = 0;
    double size = 0;
    std::optional<Color> color;
    bool isBold = false;
    bool isStruck = false;
};

/// Letters start out like `plain`. Whatever is not a known tag stands as it is.
std::vector<Letter> readLetters(std::string_view text, const Letter& plain, bool hasMarkup);

}  // namespace ember

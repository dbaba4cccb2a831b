#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace ember {

/// A command line, read from the left. To ask for what is not there fails.
class Words {
public:
    explicit Words(std::string_view line);

    bool isEmpty() const { return rest_.empty(); }
    bool startsWithNumber() const;
    std::string word();
    /// A whole number that is not negative.
    int count();
    double number();
    Vec2 point();
    /// All that is left, which may be nothing.
    std::string rest();
    /// Fails if anything is left.
    void end() const;

private:
    std::string_view rest_;
};

}  // namespace ember

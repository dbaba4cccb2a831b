#pragma once

#include "engine/scene/Ref.h"

namespace ember {

class Biont;

/// An enemy's place in the run's list of targets and in its count of the living, which is given up exactly once.
class RosterEntry {
public:
    enum class Kind { ListedAndCounted, Listed, Counted };

    void join(Biont& body, Kind kind = Kind::ListedAndCounted);
    /// Safe after the run's list and count have been reset.
    void leave();

private:
    Ref<Biont> listed_;
    bool isCounted_ = false;
};

}  // namespace ember

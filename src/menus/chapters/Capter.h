#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The list of the main chapters.
class Capter : public Component {
public:
    void goSelectChapter();
    void goBossChapter();
};

}  // namespace ember

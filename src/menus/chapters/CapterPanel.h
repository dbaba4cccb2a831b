#pragma once

#include "core/ui/Panel.h"

namespace ember {

/// The map of the main chapters.
class CapterPanel : public Panel {
public:
    bool isProgressShow = false;
    Ref<class Capter> capter;
};

}  // namespace ember

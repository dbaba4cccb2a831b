#include "core/state/Modes.h"

#pragma once

#include "engine/scene/Object.h"

namespace ember {

/// A second base for a component of which the scene holds one at most.
template <class T>
class SceneInstance {
public:
    /// Found on first use; empty when the scene has none.
    static Ref<T> Instance() {
        if (!instance_) instance_ = Object::findComponent<T>();
        return instance_;
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace ember

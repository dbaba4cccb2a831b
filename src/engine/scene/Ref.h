#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace ember {

/// What a `Ref` can point at: an object or a component. It holds a slot, whose generation moves on when it goes.
class Entity {
public:
    struct Slot {
        std::uint64_t generation = 0;
    };

    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

protected:
    /// Makes every handle read as empty ahead of the destructor.
    void expireHandles() { ++slot_->generation; }

private:
    template <class>
    friend class Ref;
    Slot* slot_;
};

[[noreturn]] void failEmptyRef(const std::type_info& pointerType);

/// A handle that reads as empty once its target has been removed. Using an empty one fails the current callback.
/// `T` may be only declared wherever the handle is just held, copied or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) {
            slot_ = static_cast<const Entity*>(target)->slot_;
            generation_ = slot_->generation;
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return slot_ && slot_->generation == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* target = get();
        if (!target) failEmptyRef(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    const Entity::Slot* slot_ = nullptr;
    std::uint64_t generation_ = 0;
};

class Object;

/// An object that is only there to be read and copied. Scene data names one as "@file/name".
using Template = Ref<Object>;

}  // namespace ember

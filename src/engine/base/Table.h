/*
 * Adds range-checked int indexing to std::vector, with operator[], front and back all passing
 * through one check. Iterators and access through a plain vector reference bypass it.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ember {

// Must not return, since the checked access goes on to use the index.
[[noreturn]] void failIndex(std::ptrdiff_t index, std::size_t size);

/// A vector indexed by plain ints. An index outside it fails the current callback.
template <class T>
class Table : public std::vector<T> {
    using Vector = std::vector<T>;

public:
    using Vector::Vector;

    int count() const { return static_cast<int>(this->size()); }
    // The index is signed so that a negative one is recognised instead of wrapping to a huge
    // position.
    bool has(std::ptrdiff_t index) const { return index >= 0 && index < std::ssize(*this); }

    typename Vector::reference operator[](std::ptrdiff_t index) { return Vector::operator[](checked(index)); }
    typename Vector::const_reference operator[](std::ptrdiff_t index) const {
        return Vector::operator[](checked(index));
    }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    // On an empty table this asks for index -1, which fails like any other bad index.
    decltype(auto) back() { return (*this)[count() - 1]; }
    decltype(auto) back() const { return (*this)[count() - 1]; }

    /// -1 when it is not there.
    int indexOf(const T& value) const {
        const auto at = std::find(this->begin(), this->end(), value);
        return at == this->end() ? -1 : static_cast<int>(at - this->begin());
    }
    bool contains(const T& value) const { return indexOf(value) >= 0; }

private:
    std::size_t checked(std::ptrdiff_t index) const {
        if (!has(index)) failIndex(index, this->size());
        return static_cast<std::size_t>(index);
    }
};

}  // namespace ember

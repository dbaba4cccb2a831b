#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace ember {

/// A stack whose entries last only while their owners hold them, so that owners may leave in any order.
template <class T>
class HeldStack {
public:
    /// Dropping or resetting it takes the entry off the stack, wherever it stands; after `clear` that does nothing.
    using Entry = std::shared_ptr<const T>;

    [[nodiscard]] Entry push(T value) {
        std::erase_if(entries_, [](const auto& entry) { return entry.expired(); });
        Entry entry = std::make_shared<const T>(std::move(value));
        entries_.push_back(entry);
        return entry;
    }
    void clear() { entries_.clear(); }

    std::optional<T> top() const {
        for (auto at = entries_.rbegin(); at != entries_.rend(); ++at) {
            if (const Entry entry = at->lock()) return *entry;
        }
        return std::nullopt;
    }
    int count() const {
        return static_cast<int>(std::ranges::count_if(entries_, [](const auto& entry) { return !entry.expired(); }));
    }
    bool empty() const { return count() == 0; }

private:
    std::vector<std::weak_ptr<const T>> entries_;
};

}  // namespace ember

#pragma once

#include <algorithm>
#include <functional>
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
    /// Where an entry stands against the others, asked anew each time the top is looked for: higher is nearer the top
    /// whenever it was held. Entries without one rank 0.
    using Rank = std::function<int()>;

    [[nodiscard]] Entry push(T value, Rank rank = {}) {
        std::erase_if(entries_, [](const Held& held) { return held.entry.expired(); });
        Entry entry = std::make_shared<const T>(std::move(value));
        entries_.push_back({entry, std::move(rank)});
        return entry;
    }
    void clear() { entries_.clear(); }

    /// The latest held of the entries that rank highest.
    std::optional<T> top() const {
        Entry best;
        int bestRank = 0;
        for (auto at = entries_.rbegin(); at != entries_.rend(); ++at) {
            const Entry entry = at->entry.lock();
            if (!entry) continue;
            const int rank = at->rank ? at->rank() : 0;
            if (!best || rank > bestRank) {
                best = entry;
                bestRank = rank;
            }
        }
        return best ? std::optional<T>(*best) : std::nullopt;
    }
    int count() const {
        return static_cast<int>(
            std::ranges::count_if(entries_, [](const Held& held) { return !held.entry.expired(); }));
    }
    bool empty() const { return count() == 0; }

private:
    struct Held {
        std::weak_ptr<const T> entry;
        Rank rank;
    };
    std::vector<Held> entries_;
};

}  // namespace ember

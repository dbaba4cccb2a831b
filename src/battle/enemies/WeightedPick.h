#pragma once

#include "engine/base/Random.h"

namespace ember {

/// The index of one entry, each as likely as its `weight`; `otherwise` when all weigh nothing.
template <class Entry>
int pickByWeight(const Table<Entry>& entries, int otherwise) {
    int total = 0;
    for (const Entry& entry : entries) total += entry.weight;
    int roll = Random::range(0, total);
    for (int i = 0; i < entries.count(); ++i) {
        if (roll < entries[i].weight) return i;
        roll -= entries[i].weight;
    }
    return otherwise;
}

}  // namespace ember

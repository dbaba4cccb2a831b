/*
 * Interns texts in a set that is never erased from, so returned references stay valid.
 */
#include "engine/scene/Asset.h"

#include <set>

namespace ember {

const std::string& intern(std::string_view text) {
    static std::set<std::string, std::less<>> texts;
    const auto found = texts.find(text);
    return found != texts.end() ? *found : *texts.emplace(text).first;
}

}  // namespace ember

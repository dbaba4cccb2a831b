#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/scene/Object.h"

namespace ember {

/// Loads each template once, when it is first asked for. For the engine's own use.
class TemplateLibrary {
public:
    static TemplateLibrary& current();

    /// Templates may refer to each other in a circle, so the result's own fields may still be on their way.
    Object& find(std::string_view name);
    /// For copying: fails in such a circle.
    const Object& findWhole(std::string_view name);

private:
    struct Entry {
        Ref<Object> object;
        bool isWhole = false;
    };

    void load(const std::string& name, Entry& entry);

    std::map<std::string, Entry, std::less<>> templates_;
    std::map<std::string, Json> files_;  // a member is emptied once it has been loaded
};

}  // namespace ember

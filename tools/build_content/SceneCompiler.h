#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "build_content/Files.h"

namespace ember {

/// Turns Jsonnet into JSON on one line. An import is looked for beside the importing file, then from the top.
class SceneCompiler {
public:
    explicit SceneCompiler(fs::path top) : top_(std::move(top)) {}

    /// Changes whenever the file does, or anything that it imports, however indirectly.
    std::string keyOf(const fs::path& file);
    /// From any thread.
    std::string compile(const fs::path& file) const;

private:
    struct Source {
        std::string digest;
        std::vector<fs::path> imports;
    };

    const Source& source(const fs::path& file);
    void gather(const fs::path& file, std::set<fs::path>& found);

    fs::path top_;
    std::map<fs::path, Source> sources_;
};

}  // namespace ember

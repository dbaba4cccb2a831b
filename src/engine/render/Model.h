#pragma once

#include <memory>

namespace ember {

class FieldSource;
struct Geometry;

/// Shapes merged into one mesh, which all copies share. Scene data writes a list of shapes, or "file/name" for the
/// member `name` of models/file.json.
class Model {
public:
    explicit operator bool() const { return contents_ != nullptr; }
    /// Built when it is first asked for, so a game that draws nothing builds none.
    const Geometry& geometry() const;

    void load(const FieldSource& source);

private:
    struct Contents;
    static Model named(const FieldSource& name);

    std::shared_ptr<Contents> contents_;
};

}  // namespace ember

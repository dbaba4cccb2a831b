/*
 * Loads models from scene data and shares them between all who use them. An inline list of shapes
 * gets contents of its own, while a name goes through the running game's library, which reads each
 * file and loads each named model once. Shapes wait as data until `geometry` merges them.
 */
#include "engine/render/Model.h"

#include <map>
#include <optional>

#include "engine/base/PerGame.h"
#include "engine/render/Geometry.h"
#include "engine/render/Shape.h"
#include "engine/scene/Content.h"
#include "engine/scene/Fields.h"

namespace ember {
namespace {

struct ModelLibrary {
    std::map<std::string, Json> files;
    std::map<std::string, Model> models;

    /// Null pointer if there is none.
    const Json* findShapes(const std::string& name) {
        // Splits at the last slash: "a/b/c" is the member `c` of models/a/b.json.
        const std::size_t slash = name.rfind('/');
        if (slash == std::string::npos) return nullptr;
        const std::string file = "models/" + name.substr(0, slash) + ".json";
        // A missing file is remembered as a null value, so the disk isn't asked again.
        if (!files.contains(file)) files[file] = Content::exists(file) ? Content::read(file) : Json();
        return files[file].find(name.substr(slash + 1));
    }
};

}  // namespace

struct Model::Contents {
    std::vector<Shape> shapes;
    std::optional<Geometry> geometry;
};

const Geometry& Model::geometry() const {
    static const Geometry nothing;
    if (!contents_) return nothing;
    // Runs once for all copies, since they share the contents. The shapes are moved out, as
    // nothing needs them after the merge.
    if (!contents_->geometry) contents_->geometry = Geometry::of(std::exchange(contents_->shapes, {}));
    return *contents_->geometry;
}

void Model::load(const FieldSource& source) {
    if (source.json().isNull()) return contents_.reset();
    if (source.json().isString()) {
        *this = named(source);
        return;
    }
    // Fresh contents rather than cleared ones: copies made earlier keep the model they had.
    contents_ = std::make_shared<Contents>();
    for (int i = 0, count = source.itemCount(); i < count; ++i) {
        const FieldSource item = source.item(i);
        if (item.json().isNull()) continue;
        Shape& shape = contents_->shapes.emplace_back();
        loadValue(shape, item);
        if (const char* problem = shape.problem()) item.reject(problem);
    }
}

Model Model::named(const FieldSource& name) {
    auto& library = perGame<ModelLibrary>();
    const std::string& key = name.json().asString();
    if (const auto known = library.models.find(key); known != library.models.end()) {
        // An entry stays empty while its model loads, and if that fails.
        if (!known->second) name.reject("the model " + key + " is faulty or contains itself");
        // The copy shares its contents with the library's entry, and so its geometry too.
        return known->second;
    }
    const Json* shapes = library.findShapes(key);
    if (!shapes) name.reject("there is no model " + key);
    // Entered before loading, so that a load which comes back to this key finds the empty entry
    // and is rejected instead of recursing forever. The reference survives nested loads, as a
    // map's entries don't move when others are added.
    Model& entry = library.models[key];
    Model model;
    const std::string label = "models/" + key;
    model.load(FieldSource(*shapes, label));
    // Filled only now: a load that fails halfway leaves the entry empty.
    return entry = model;
}

}  // namespace ember

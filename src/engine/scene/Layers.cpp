/*
 * Derives layer numbers and the contact masks from project.json, so the project must be read
 * before either table is built. A layer's number is its position in the `layers` list, and
 * `Contacts` looks its names up through `LayerNames`.
 */
#include "engine/scene/Layers.h"

#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/base/Strings.h"
#include "engine/scene/Content.h"
#include "engine/scene/Fields.h"

namespace ember {
namespace {

struct LayerNames : Table<std::string> {
    LayerNames() {
        const FieldSource project(Content::project(), "project.json");
        // The type is spelt out because `LayerNames` itself would not be recognised as a `Table`.
        loadValue<Table<std::string>>(*this, project.member("layers"));
        // Each number becomes a bit of a 32-bit mask, so 31 is the highest usable one.
        if (count() > Layers::count) project.member("layers").reject("too many layers");
    }
};

struct Contacts {
    Contacts() {
        Table<std::array<std::string, 2>> pairs;
        loadValue(pairs, FieldSource(Content::project(), "project.json").member("contacts"));
        for (const auto& [first, second] : pairs) {
            const int a = Layers::named(first);
            const int b = Layers::named(second);
            // Entered both ways: a pair of layers 2 and 5 sets bit 5 in mask 2 and bit 2 in mask
            // 5.
            meeting[a] = meeting[a] | LayerMask::of(b);
            meeting[b] = meeting[b] | LayerMask::of(a);
        }
    }

    Table<LayerMask> meeting = Table<LayerMask>(Layers::count);
};

}  // namespace

int Layers::find(std::string_view name) {
    return perGame<LayerNames>().indexOf(std::string(name));
}

int Layers::named(std::string_view name) {
    const int layer = find(name);
    if (layer < 0) fail(concat("there is no layer ", name));
    return layer;
}

LayerMask Layers::meeting(int layer) {
    return perGame<Contacts>().meeting[layer];
}

}  // namespace ember

/*
 * Converts JSON values into typed fields and copies fields between objects, with errors that name
 * the exact place in the data. A `FieldTable` holds name, offset and functions for each listed
 * field; its `load` matches JSON members to them and calls the `loadValue` for the type, which may
 * descend into items and members through nested `FieldSource` objects. Each nested source points
 * to its outer one, so the outer one must outlive it. Rejection is by exception, from whatever
 * depth it occurs.
 */
#include "engine/scene/Fields.h"

#include <charconv>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Content.h"
#include "engine/scene/TreeLoader.h"

namespace ember {
namespace {

[[noreturn]] void rejectKind(const FieldSource& source, std::string_view wanted) {
    // Cuts the quoted value to 80 bytes, so that a large object in the wrong place does not flood
    // the message.
    constexpr std::size_t shownLength = 80;
    source.reject(concat("needs ", wanted, ", not ", source.json().dump().substr(0, shownLength)));
}

// The reference leads into the JSON itself, not into `source`, so it lasts as long as the JSON
// does.
const std::string& textOf(const FieldSource& source, std::string_view wanted) {
    if (!source.json().isString()) rejectKind(source, wanted);
    return source.json().asString();
}

}  // namespace

int FieldSource::itemCount() const {
    if (!json_.isArray()) rejectKind(*this, "a list");
    return static_cast<int>(json_.items().size());
}

Object& FieldSource::owner() const {
    if (!owner_) reject("belongs to no object");
    return *owner_;
}

Object* FieldSource::object() const {
    // Null is accepted before the loader is asked for, so even a data file may hold an empty
    // reference.
    if (json_.isNull()) return nullptr;
    if (!loader_) reject("a data file cannot refer to objects");
    return &loader_->resolve(textOf(*this, "the name of an object"), *this);
}

Component* FieldSource::nearest(const ComponentClass& type) const {
    return loader_ ? loader_->nearest(type) : nullptr;
}

// Climbs to the outermost source, whose key is the label, and adds a step on the way back. An
// index of -1 marks a member: item 1 of item 2 of `contacts` reads project.json.contacts[2][1].
std::string FieldSource::fieldPath() const {
    if (!outer_) return std::string(key_);
    return index_ < 0 ? concat(outer_->fieldPath(), '.', key_) : concat(outer_->fieldPath(), '[', index_, ']');
}

void FieldSource::reject(std::string_view problem) const {
    fail(concat(loader_ ? loader_->whereabouts() + ": " : "", fieldPath(), ": ", problem));
}

Entity* Remap::copyOf(const Entity& original) const {
    const auto found = copies_.find(&original);
    // Null means that the entity lies outside the copied tree; `Remap` then leaves the reference
    // on the original.
    return found == copies_.end() ? nullptr : found->second;
}

// Takes one name off the front of `names` per call, in step with the field addresses. From "speed,
// target" the first call takes "speed" and leaves " target"; the second finds no comma, takes the
// rest and leaves nothing.
void FieldTable::add(std::string_view& names, const void* address, Field field) {
    const auto comma = std::min(names.find(','), names.size());
    field.name = trim(names.substr(0, comma));
    field.offset = static_cast<const char*>(address) - origin_;
    names.remove_prefix(std::min(comma + 1, names.size()));
    fields_.push_back(field);
}

void FieldTable::load(void* origin, const FieldSource& source, std::span<const std::string_view> otherKeys) const {
    if (!source.json().isObject()) rejectKind(source, "an object");
    // Goes by the members of the data, not by the fields, so a field that the data omits keeps the
    // value it had.
    for (const auto& [key, value] : source.json().members()) {
        if (const auto field = std::ranges::find(fields_, key, &Field::name); field != fields_.end()) {
            field->load(static_cast<char*>(origin) + field->offset, source.member(key));
        } else if (std::ranges::find(otherKeys, key) == otherKeys.end()) {
            source.member(key).reject("there is no such field");
        }
    }
}

void FieldTable::copy(void* origin, const void* original, const Remap& remap) const {
    for (const Field& field : fields_) {
        field.copy(static_cast<char*>(origin) + field.offset, static_cast<const char*>(original) + field.offset, remap);
    }
}

void loadValue(bool& value, const FieldSource& source) {
    if (!source.json().isBool()) rejectKind(source, "true or false");
    value = source.json().asBool();
}

void loadValue(int& value, const FieldSource& source) {
    // The range is tested on the 64-bit value, before narrowing: 3000000000 is rejected, not
    // wrapped.
    if (!source.json().isInteger() || !std::in_range<int>(source.json().asInt64())) rejectKind(source, "an integer");
    value = source.json().asInt();
}

void loadValue(std::int64_t& value, const FieldSource& source) {
    if (!source.json().isInteger()) rejectKind(source, "an integer");
    value = source.json().asInt64();
}

void loadValue(float& value, const FieldSource& source) {
    double precise = 0;
    loadValue(precise, source);
    value = static_cast<float>(precise);
}

void loadValue(double& value, const FieldSource& source) {
    if (!source.json().isNumber()) rejectKind(source, "a number");
    value = source.json().asDouble();
}

void loadValue(std::string& value, const FieldSource& source) {
    value = textOf(source, "a text");
}

void loadValue(Json& value, const FieldSource& source) {
    value = source.json();
}

void loadValue(Vec2& value, const FieldSource& source) {
    // The array overload insists on exactly two numbers, and `value` changes only once both are
    // read.
    std::array<double, 2> parts{};
    loadValue(parts, source);
    value = {parts[0], parts[1]};
}

void loadValue(Vec3& value, const FieldSource& source) {
    std::array<double, 3> parts{};
    loadValue(parts, source);
    value = {parts[0], parts[1], parts[2]};
}

void loadValue(Quat& value, const FieldSource& source) {
    Vec3 angles;
    loadValue(angles, source);
    value = Quat::fromEuler(angles);
}

void loadValue(Color& value, const FieldSource& source) {
    constexpr std::string_view wanted = "a colour, #RRGGBB or #RRGGBBAA";
    std::string text = textOf(source, wanted);
    // Six digits mean an opaque colour: #FF8000 becomes #FF8000FF, which gives red 1, green
    // 128/255, blue 0 and alpha 1.
    if (text.size() == 7) text += "FF";
    if (text.size() != 9 || text.front() != '#') rejectKind(source, wanted);
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so an end short of the text
    // reveals a bad one. Eight digits always fit 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) rejectKind(source, wanted);
    const auto channel = [bits](int shift) { return (bits >> shift & 0xFF) / 255.0; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void loadValue(LayerMask& value, const FieldSource& source) {
    value = {};
    for (int i = 0; i < source.itemCount(); ++i) {
        // `name` outlives the temporary item because it refers to the JSON.
        const std::string& name = textOf(source.item(i), "the name of a layer");
        const int layer = Layers::find(name);
        if (layer < 0) source.item(i).reject(concat("there is no layer ", name));
        value = value | LayerMask::of(layer);
    }
}

int detail::loadEnum(std::string_view spelling, const FieldSource& source) {
    // "… [values = <A::One, A::Two, (A)2, …>]": a value that has no name ends in a bracket and a number.
    const std::string& wanted = textOf(source, "the name of a choice");
    // Skips the three characters of "= <", to stand at the first enumerator.
    const auto first = spelling.find("= <") + 3;
    std::string known;
    int value = 0;
    for (const std::string& spelt : split(spelling.substr(first, spelling.rfind('>') - first), ',')) {
        // Keeps what follows the last colon: "ember::Side::Left" gives "Left", and
        // "(ember::Side)2" gives "Side)2". The opening bracket may be lost this way, so the test
        // below looks for the closing one.
        const std::string_view name = trim(std::string_view(spelt).substr(spelt.rfind(':') + 1));
        if (name.find(')') == std::string_view::npos) {
            if (name == wanted) return value;
            known += concat(' ', name);
        }
        // Unnamed values count too, since the position in the list is the enumerator's value.
        // Values below 0 or from `enumValueLimit` up are not in the list and cannot be loaded.
        ++value;
    }
    rejectKind(source, concat("one of", known));
}

const std::string& detail::loadAssetName(const char* folder, const char* extension, const FieldSource& source) {
    const std::string& name = textOf(source, "the name of a file");
    const std::string file = concat(folder, '/', name, extension);
    if (!Content::exists(file)) source.reject(concat("there is no file ", file));
    // Gives back the bare name, without the folder and extension used for the test.
    return name;
}

void detail::rejectMissingComponent(const std::type_info& type, const FieldSource& source) {
    // `loadRef` calls this only after the object was found, so resolving it again gives no null.
    source.reject(concat(source.object()->path(), " carries no ", plainName(type)));
}

}  // namespace ember

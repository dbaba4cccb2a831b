#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

// How each type of field is read from scene data and carried into a copy. A field may be a number, bool, string, Json,
// vector, colour, layer mask, enum (by name), `Asset`, `Ref`, a record with SCENE_FIELDS, a `Table`, array or optional
// of those, or any type with `void load(const FieldSource&)` and, if it holds references, `void remap(const Remap&)`.
namespace ember {

class TreeLoader;

/// One value of scene data, and where it stands.
class FieldSource {
public:
    FieldSource(const Json& json, TreeLoader* loader, Object* owner, std::string_view label)
        : json_(json), loader_(loader), owner_(owner), key_(label) {}
    /// A value of a data file, which can hold no references.
    FieldSource(const Json& json, std::string_view file) : FieldSource(json, nullptr, nullptr, file) {}

    const Json& json() const { return json_; }
    FieldSource member(std::string_view key) const { return {*this, json_[key], key, -1}; }
    FieldSource item(int index) const { return {*this, json_.items().at(index), {}, index}; }
    /// Rejects anything but a list.
    int itemCount() const;
    /// The object whose field this is.
    Object& owner() const;
    /// The object that this value names; null pointer for null.
    Object* object() const;
    /// The nearest component of that class around the owner.
    Component* nearest(const ComponentClass& type) const;

    /// Rejects the file, naming it, the object and the field.
    [[noreturn]] void reject(std::string_view problem) const;

private:
    FieldSource(const FieldSource& outer, const Json& json, std::string_view key, int index)
        : json_(json), loader_(outer.loader_), owner_(outer.owner_), outer_(&outer), key_(key), index_(index) {}
    std::string fieldPath() const;

    const Json& json_;
    TreeLoader* loader_;
    Object* owner_;
    const FieldSource* outer_ = nullptr;
    std::string_view key_;
    int index_ = -1;
};

/// Turns references into a tree into references into its copy.
class Remap {
public:
    void add(const Entity& original, Entity& copy) { copies_.emplace(&original, &copy); }

    template <class T>
    void operator()(Ref<T>& reference) const {
        if (!reference) return;
        if (Entity* copy = copyOf(*reference)) reference = static_cast<T*>(copy);
    }

private:
    Entity* copyOf(const Entity& original) const;

    std::unordered_map<const Entity*, Entity*> copies_;
};

/// One listed field, whatever its type.
struct Field {
    std::string_view name;
    std::ptrdiff_t offset;
    void (*load)(void* field, const FieldSource& source);
    void (*copy)(void* field, const void* original, const Remap& remap);
};

/// The fields of one class, found by visiting a sample of it.
class FieldTable {
public:
    /// Offsets count from `origin`, which is `sample` or a base of it.
    template <class T>
    FieldTable(T& sample, const void* origin) : origin_(static_cast<const char*>(origin)) {
        if constexpr (requires { sample.listFields(*this); }) sample.listFields(*this);
    }

    template <class... Types>
    void operator()(std::string_view names, Types&... fields);

    /// `otherKeys` are members that the source may have besides the fields.
    void load(void* origin, const FieldSource& source, std::span<const std::string_view> otherKeys = {}) const;
    void copy(void* origin, const void* original, const Remap& remap) const;

private:
    void add(std::string_view& names, const void* address, Field field);

    const char* origin_;
    std::vector<Field> fields_;
};

void loadValue(bool& value, const FieldSource& source);
void loadValue(int& value, const FieldSource& source);
void loadValue(std::int64_t& value, const FieldSource& source);
void loadValue(float& value, const FieldSource& source);
void loadValue(double& value, const FieldSource& source);
void loadValue(std::string& value, const FieldSource& source);
void loadValue(Json& value, const FieldSource& source);
void loadValue(Vec2& value, const FieldSource& source);
void loadValue(Vec3& value, const FieldSource& source);
/// From Euler angles.
void loadValue(Quat& value, const FieldSource& source);
void loadValue(Color& value, const FieldSource& source);
void loadValue(LayerMask& value, const FieldSource& source);

namespace detail {

template <class T, template <class...> class Family>
constexpr bool isA = false;
template <template <class...> class Family, class... Arguments>
constexpr bool isA<Family<Arguments...>, Family> = true;

template <class T>
concept Record = requires(T& value, FieldTable& table) { value.listFields(table); };
template <class T>
concept List = isA<T, Table> || isA<T, std::vector>;
template <class T>
concept FixedList = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

template <Record T>
const FieldTable& recordFields() {
    static const FieldTable table = [] {
        T sample{};
        return FieldTable(sample, &sample);
    }();
    return table;
}

// The compiler spells out an enumerator in the name of a function that is instantiated with it.
constexpr int enumValueLimit = 40;
template <auto... values>
const char* spellEnumerators() {
    return __PRETTY_FUNCTION__;
}
template <class Enum, int... values>
const char* spellEnum(std::integer_sequence<int, values...>) {
    return spellEnumerators<static_cast<Enum>(values)...>();
}
int loadEnum(std::string_view spelling, const FieldSource& source);

const std::string& loadAssetName(const char* folder, const char* extension, const FieldSource& source);
[[noreturn]] void rejectMissingComponent(const std::type_info& type, const FieldSource& source);

template <class Kind>
void loadAsset(Asset<Kind>& asset, const FieldSource& source) {
    asset = source.json().isNull() ? Asset<Kind>() : Asset<Kind>(loadAssetName(Kind::folder, Kind::extension, source));
}

template <class T>
void loadRef(Ref<T>& reference, const FieldSource& source) {
    Object* object = source.object();
    if constexpr (std::same_as<T, Object>) {
        reference = object;
    } else {
        reference = object ? object->get<T>() : nullptr;
        if (object && !reference) rejectMissingComponent(typeid(T), source);
    }
}

}  // namespace detail

template <class T>
void loadValue(T& value, const FieldSource& source) {
    if constexpr (requires { value.load(source); }) {
        value.load(source);
    } else if constexpr (std::is_enum_v<T>) {
        const auto values = std::make_integer_sequence<int, detail::enumValueLimit>();
        value = static_cast<T>(detail::loadEnum(detail::spellEnum<T>(values), source));
    } else if constexpr (detail::isA<T, Ref>) {
        detail::loadRef(value, source);
    } else if constexpr (detail::isA<T, Asset>) {
        detail::loadAsset(value, source);
    } else if constexpr (detail::isA<T, std::optional>) {
        value.reset();
        if (!source.json().isNull()) loadValue(value.emplace(), source);
    } else if constexpr (detail::List<T>) {
        value.clear();
        for (int i = 0, count = source.itemCount(); i < count; ++i) {
            typename T::value_type item{};
            loadValue(item, source.item(i));
            value.push_back(std::move(item));
        }
    } else if constexpr (detail::Record<T>) {
        detail::recordFields<T>().load(&value, source);
    } else {
        static_assert(detail::FixedList<T>, "scene data cannot set a field of this type");
        if (source.itemCount() != std::ssize(value)) source.reject("needs " + std::to_string(value.size()) + " items");
        for (int i = 0; auto& item : value) loadValue(item, source.item(i++));
    }
}

template <class T>
void copyValue(T& value, const T& original, const Remap& remap) {
    if constexpr (requires { value.remap(remap); }) {
        value = original;
        value.remap(remap);
    } else if constexpr (detail::isA<T, Ref>) {
        value = original;
        remap(value);
    } else if constexpr (detail::isA<T, std::optional>) {
        value.reset();
        if (original) copyValue(value.emplace(), *original, remap);
    } else if constexpr (detail::Record<T>) {
        detail::recordFields<T>().copy(&value, &original, remap);
    } else if constexpr (detail::List<T> || detail::FixedList<T>) {
        if constexpr (std::is_scalar_v<typename T::value_type>) {
            value = original;
        } else {
            if constexpr (detail::List<T>) value.resize(original.size());
            for (std::size_t i = 0; i < original.size(); ++i) copyValue(value[i], original[i], remap);
        }
    } else {
        value = original;
    }
}

/// A large value without references, such as an animation or a mesh, that all copies of an object share.
template <class T>
class Shared {
public:
    explicit operator bool() const { return value_ != nullptr; }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return value_.get(); }

    void load(const FieldSource& source) {
        auto value = std::make_shared<T>();
        loadValue(*value, source);
        value_ = std::move(value);
    }

private:
    std::shared_ptr<const T> value_;
};

namespace detail {
template <class T>
constexpr Field fieldOfType{{},
                            0,
                            [](void* field, const FieldSource& source) { loadValue(*static_cast<T*>(field), source); },
                            [](void* field, const void* original, const Remap& remap) {
                                copyValue(*static_cast<T*>(field), *static_cast<const T*>(original), remap);
                            }};
}  // namespace detail

template <class... Types>
void FieldTable::operator()([[maybe_unused]] std::string_view names, Types&... fields) {
    (add(names, &fields, detail::fieldOfType<Types>), ...);
}

}  // namespace ember

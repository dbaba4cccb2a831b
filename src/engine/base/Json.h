#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ember {

/// A JSON value whose objects keep their members in order. Reading it as a kind it is not fails the callback.
class Json {
public:
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    Json(std::integral auto value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Items items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json array(Items items = {});
    static Json object(Members members = {});
    /// Nothing if `text` is malformed or absurdly deep; `problem` then says why.
    static std::optional<Json> parse(std::string_view text, std::string* problem = nullptr);
    /// On one line.
    std::string dump() const;

    bool isNull() const;
    bool isBool() const;
    /// Written without a fraction or an exponent.
    bool isInteger() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool() const;
    /// Any number, truncated and saturated.
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    const std::string& asString() const;
    // Only of a value that outlives the call: `for (auto& x : parse(text).items())` would read a destroyed value.
    const Items& items() const&;
    Items& items() &;
    const Items& items() && = delete;
    const Members& members() const&;
    Members& members() &;
    const Members& members() && = delete;

    /// Null pointer when the member is absent or this is no object.
    const Json* find(std::string_view key) const;
    /// A null value when the member is absent or this is no object.
    const Json& operator[](std::string_view key) const;
    /// Replaces the member in place, or appends it. A null value becomes an object.
    Json& set(std::string_view key, Json value);
    /// A null value becomes an array.
    Json& push(Json item);

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& as(const char* wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> value_;
};

}  // namespace ember

/*
 * Reads JSON text into a tree of Json values and writes such trees back as text. parse hands the
 * text to nlohmann's SAX parser, whose events drive Builder, and Builder grows the tree in place
 * through push and set, so a duplicate key in the text follows the rule of set. dump walks the
 * tree itself and leaves just fractional numbers and strings to nlohmann. On a wrong kind the
 * typed readers end in as, which calls fail, while find and operator[] answer with nothing or with
 * null.
 */
#include "engine/base/Json.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Console.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

/// Copying and destroying a value recurse, so outside input must not nest without bound.
constexpr std::size_t deepestNesting = 200;

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Json root;
    std::string problem;

    bool null() override { return put({}); }
    bool boolean(bool value) override { return put(value); }
    bool number_integer(std::int64_t value) override { return put(value); }
    bool number_unsigned(std::uint64_t value) override {
        // The parser reports integers without a minus sign here. 9223372036854775807 still fits
        // and stays an integer; 9223372036854775808 becomes a double and may lose low digits.
        return std::in_range<std::int64_t>(value) ? put(value) : put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return put(value); }
    bool string(std::string& value) override { return put(value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(std::string& key) override {
        key_ = key;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        problem = concat("malformed JSON at byte ", position);
        return false;
    }

private:
    Json& place(Json value) {
        // With nothing open, this is the outermost value of the text.
        if (open_.empty()) return root = std::move(value);
        Json& outer = *open_.back();
        return outer.isArray() ? outer.push(std::move(value)) : outer.set(key_, std::move(value));
    }
    bool put(Json value) {
        place(std::move(value));
        return true;
    }
    bool open(Json container) {
        open_.push_back(&place(std::move(container)));
        // The 201st container open at once sets the problem. Returning false then stops the parser
        // without a parse_error event, so this message is the one that parse hands out.
        if (open_.size() > deepestNesting) problem = "JSON nested too deeply";
        return problem.empty();
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    // The containers still open, outermost first. Appending may move the elements of the vector
    // that grows, but only the innermost open container grows, so the pointers to it and to its
    // ancestors stay valid.
    std::vector<Json*> open_;
    // Used as soon as the member's value begins, so one string serves all depths: a nested object
    // may overwrite it once it has itself been placed.
    std::string key_;
};

// Ill-formed UTF-8 is written as U+FFFD, where the default handler would throw. Other non-ASCII
// text stays unescaped, and NaN or infinity comes out as null.
std::string dumpPlain(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
// Without this overload a string literal would convert to bool, which the language prefers to
// building a std::string.
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Items items) : value_(std::move(items)) {}
Json::Json(Members members) : value_(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::array(Items items) {
    return items;
}

Json Json::object(Members members) {
    return members;
}

std::optional<Json> Json::parse(std::string_view text, std::string* problem) {
    Builder builder;
    if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.root);
    if (problem) *problem = builder.problem;
    return std::nullopt;
}

std::string Json::dump() const {
    if (isNull()) return "null";
    if (isBool()) return asBool() ? "true" : "false";
    // Has to come before the isNumber test, which accepts integers too; going through double would
    // round those beyond 2^53.
    if (isInteger()) return concat(asInt64());
    if (isNumber()) return dumpPlain(asDouble());
    if (isString()) return dumpPlain(asString());
    // No value dumps to an empty text, so an empty `inside` always means that the first entry is
    // next and needs no comma.
    std::string inside;
    if (isArray()) {
        for (const Json& item : items()) inside += concat(inside.empty() ? "" : ",", item.dump());
        return concat('[', inside, ']');
    }
    for (const auto& [key, value] : members()) {
        inside += concat(inside.empty() ? "" : ",", dumpPlain(key), ':', value.dump());
    }
    return concat('{', inside, '}');
}

template <class T>
const T& Json::as(const char* wanted) const {
    const T* value = std::get_if<T>(&value_);
    // The dereference below relies on fail not returning.
    if (!value) fail(concat("a JSON value is not ", wanted));
    return *value;
}

bool Json::isNull() const {
    return std::holds_alternative<std::monostate>(value_);
}
bool Json::isBool() const {
    return std::holds_alternative<bool>(value_);
}
bool Json::isInteger() const {
    return std::holds_alternative<std::int64_t>(value_);
}
bool Json::isNumber() const {
    return isInteger() || std::holds_alternative<double>(value_);
}
bool Json::isString() const {
    return std::holds_alternative<std::string>(value_);
}
bool Json::isArray() const {
    return std::holds_alternative<Items>(value_);
}
bool Json::isObject() const {
    return std::holds_alternative<Members>(value_);
}

bool Json::asBool() const {
    return as<bool>("true or false");
}
int Json::asInt() const {
    // The detour through double costs nothing: each int is exact in a double, and larger values
    // saturate anyway, so 5000000000 gives 2147483647.
    return toInt(asDouble());
}

std::int64_t Json::asInt64() const {
    if (isInteger()) return std::get<std::int64_t>(value_);
    // Slightly below 2^63, about 9.223e18, so the cast stays within range: 1e19 gives
    // 9200000000000000000. Stored integers have returned already and keep their exact value.
    constexpr double limit = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(asDouble(), -limit, limit));
}

double Json::asDouble() const {
    return isInteger() ? static_cast<double>(std::get<std::int64_t>(value_)) : as<double>("a number");
}

const std::string& Json::asString() const {
    return as<std::string>("a text");
}
const Json::Items& Json::items() const& {
    return as<Items>("a list");
}
Json::Items& Json::items() & {
    // The cast is sound because this overload is chosen only for a value that is not const.
    // as_const selects the other overload; without it the call would recurse forever.
    return const_cast<Items&>(std::as_const(*this).items());
}
const Json::Members& Json::members() const& {
    return as<Members>("an object");
}
Json::Members& Json::members() & {
    return const_cast<Members&>(std::as_const(*this).members());
}

const Json* Json::find(std::string_view key) const {
    if (!isObject()) return nullptr;
    // A linear search in which the first match wins; a Members list passed in from outside is not
    // checked for duplicates.
    for (const auto& [name, value] : members()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null for each miss, so lookups can be chained: in value["a"]["b"] a missing "a"
    // gives null, and so does "b" on it.
    static const Json none;
    const Json* member = find(key);
    return member ? *member : none;
}

Json& Json::set(std::string_view key, Json value) {
    if (isNull()) *this = object();
    // On anything but an object, members fails here. A replaced member keeps its position, and a
    // later append may invalidate the returned reference.
    for (auto& [name, existing] : members()) {
        if (name == key) return existing = std::move(value);
    }
    return members().emplace_back(key, std::move(value)).second;
}

Json& Json::push(Json item) {
    if (isNull()) *this = array();
    return items().emplace_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // The kinds are compared first, so the integer 1 differs from the double 1.0. Objects with
    // equal members in another order differ as well.
    return value_ == other.value_;
}

}  // namespace ember

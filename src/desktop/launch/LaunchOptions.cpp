#include "desktop/launch/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>

#include "desktop/launch/Launch.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

void applySetting(LaunchOptions& options, const std::string& setting) {
    // The first equals sign divides, so the value may hold more of them: in Data.name=a=b the
    // value is a=b.
    const auto equals = setting.find('=');
    if (equals == setting.npos) fail("--set takes CLASS.FIELD=JSON, not " + setting);
    // What does not parse as JSON is kept as a text: 3 becomes a number, while XiaoMi stays the
    // text XiaoMi.
    const std::string value = setting.substr(equals + 1);
    // A shell takes the quotes off a text.
    options.set(setting.substr(0, equals), Json::parse(value).value_or(value));
}

void applySeed(LaunchOptions& options, const std::string& seed) {
    const char* const end = seed.data() + seed.size();
    // A number too large for 64 bits is reported in `error` instead of wrapping, a minus sign is
    // not accepted, and `stop` short of the end gives away trailing characters, as in 12x.
    const auto [stop, error] = std::from_chars(seed.data(), end, options.seed);
    if (seed.empty() || error != std::errc() || stop != end) {
        fail(concat("--seed takes a whole number from 0 to ", std::numeric_limits<std::uint64_t>::max(), ", not ",
                    seed));
    }
}

void applySize(LaunchOptions& options, const std::string& size) {
    constexpr int longestSide = 8192;
    const auto sides = split(size, 'x');
    const auto side = [&](int i) {
        // A wrong count of parts or a part that is no number becomes 0, which the range check
        // below refuses. The count is tested before sides[i] is read, so "960" alone never reaches
        // for a second part.
        const int pixels = sides.count() == 2 ? parseInt(sides[i]).value_or(0) : 0;
        if (pixels < 1 || pixels > longestSide) fail("--size takes WxH, not " + size);
        return pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

}  // namespace

// The loop ends at a dot in position 0, where dot - 1 would wrap round and the search would start
// again from the end.
void LaunchOptions::set(std::string_view classAndField, Json value) {
    // Both halves may hold dots, so the class is the longest beginning that names one.
    for (auto dot = classAndField.rfind('.'); dot != 0 && dot != classAndField.npos;
         dot = classAndField.rfind('.', dot - 1)) {
        // "A.B.c.d" is tried as the class A.B.c, then A.B, then A; if A.B is the first one
        // registered, the field is c.d. Whether the class has such a field is not checked here.
        const std::string className(classAndField.substr(0, dot));
        if (!findComponentClass(className)) continue;
        overrides.push_back({className, std::string(classAndField.substr(dot + 1)), std::move(value)});
        return;
    }
    fail(concat(classAndField, " does not begin with a component class"));
}

StandInSettings LaunchOptions::standIn(const StandInSettings& base) const {
    StandInSettings settings = base.with(android);
    // Later overrides win. With --set Data.channelType=XiaoMi the channel becomes XiaoMi, and
    // AndroidStandIn::charge looks for that channel's prices.
    for (const FieldOverride& change : overrides) {
        // A value of another kind is the scene's to reject.
        if (change.className == "Data" && change.field == "channelType" && change.value.isString()) {
            settings.channel = change.value.asString();
        }
    }
    return settings;
}

// The callbacks write to this object while the app parses, so it must stay alive and in place
// until then.
void LaunchOptions::addTo(CLI::App& app) {
    const auto add = [&](const char* name, const char* value, const char* meaning,
                         const std::function<void(const std::string&)>& apply) {
        return app.add_option(name)->description(meaning)->each(apply)->type_name(value);
    };
    add("--seed", "N", "The random seed", [&](const std::string& number) { applySeed(*this, number); });
    app.add_option("--save-dir", saveFolder, "Where the save lives")->type_name("DIR");
    add("--prefs", "FILE", "A JSON object of preferences to start with",
        [&](const std::string& file) { prefs = Launch::readJsonObject(file); });
    add("--platform", "NAME", "android (default), editor or desktop",
        [&](const std::string& name) { platform = Launch::platformNamed(name); });
    add("--android", "FILE", "The settings of the stand-in for the Android side",
        [&](const std::string& file) { android = Launch::readJsonObject(file); });
    // take_all keeps each occurrence, so two --set options add two overrides.
    add("--set", "CLASS.FIELD=JSON", "Overrides a value of the first scene; may repeat",
        [&](const std::string& setting) { applySetting(*this, setting); })
        ->take_all();
    add("--size", "WxH", "The screen in pixels", [&](const std::string& size) { applySize(*this, size); });
}

}  // namespace ember

// Draws screens, templates, models and levels to a PNG, without the game around them.

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>

#include "desktop/launch/Launch.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Screen.h"
#include "engine/scene/Content.h"
#include "preview/Looks.h"
#include "preview/Studio.h"

namespace ember {
namespace {

// The command line, parsed. Zeros in `size` and `columns` mean that none was given, and drawSheet
// then chooses by the kind of the first take.
struct Request {
    std::string file;
    std::vector<std::string> subjects, states;
    std::vector<double> times;
    std::vector<std::array<double, 3>> places;
    std::array<int, 2> size{};
    int columns = 0;
    StudioOptions studio;
};

// Turns a bare list into an object tree, as a take needs one.
Json objectWith(const char* key, Json list) {
    return Json::object({{key, std::move(list)}});
}

/// One for each thing that `subject` names.
std::vector<Take> takesOf(const std::string& subject) {
    using enum Take::Kind;
    if (subject.starts_with('@')) return {{Figure, subject, templateData(subject.substr(1))}};
    const Json data = subject.ends_with(".json") ? Content::readAt(subject, subject) : Content::read(subject + ".json");
    // Tested before the name, so an array is a level wherever it was read from; its items become
    // the children of one root.
    if (data.isArray()) return {{Level, subject, objectWith("children", data)}};
    if (subject.starts_with("screens/")) return {{Screen, subject, data}};

    std::vector<Take> takes;
    for (const auto& [name, member] : data.members()) {
        const Json mesh = Json::object({{"class", "Mesh"}, {"shapes", member}});
        // An array is a list of shapes and needs a mesh component to carry it; an object is a tree
        // already.
        takes.push_back({Figure, name, member.isArray() ? objectWith("components", Json::array({mesh})) : member});
    }
    return takes;
}

/// Makes a take of each for every one of `values`, if there are any.
template <class Value, class Apply>
void multiply(std::vector<Take>& takes, const std::vector<Value>& values, Apply apply) {
    // Without values the takes stay as they are, rather than being multiplied by zero.
    if (values.empty()) return;
    // The old list is moved out and `takes` refilled. Two takes and three values give six, the
    // first take's three ahead of the second's, and each starts from an untouched copy.
    for (const Take& take : std::exchange(takes, {})) {
        for (const Value& value : values) apply(takes.emplace_back(take), value);
    }
}

// Subjects come first, then states, places and times multiply them in that order: 2 subjects, 2
// states and 3 times make 12 pictures, with the times of one state side by side.
std::vector<Take> takesFor(const Request& request) {
    std::vector<Take> takes;
    for (const std::string& subject : request.subjects) {
        for (Take& take : takesOf(subject)) {
            // Long enough for sheets to pop in.
            take.seconds = take.kind == Take::Kind::Figure ? 0 : 0.5;
            takes.push_back(std::move(take));
        }
    }
    // Replaces the label, so this has to run before the times, which append to it: state "Run" at
    // 0.5 seconds ends up as "Run 0.5".
    multiply(takes, request.states, [](Take& take, const std::string& state) { take.label = take.state = state; });
    multiply(takes, request.places, [](Take& take, const auto& at) { take.at = {at[0], at[1], at[2]}; });
    multiply(takes, request.times, [](Take& take, double seconds) {
        // Overrides the default set above, for figures too.
        take.seconds = seconds;
        take.label += concat(' ', seconds);
    });
    // Callers may rely on at least one take: drawSheet reads the front one and divides by a column
    // count that is at least 1 for this reason.
    if (takes.empty()) fail("there is nothing to draw");
    return takes;
}

// The engine is set up with the content folder before takesFor reads any content, and outlives the
// offscreen target declared after it.
void drawSheet(const Request& request) {
    Engine engine({.contentFolder = Launch::contentFolder()});
    const std::vector<Take> takes = takesFor(request);
    const int count = static_cast<int>(takes.size());
    // The first take decides size and columns for the whole sheet, even if later ones are of
    // another kind.
    const bool areFigures = takes.front().kind == Take::Kind::Figure;
    const auto usualSize = areFigures ? std::array{320, 320} : std::array{960, 540};
    const auto [width, height] = request.size[0] > 0 ? request.size : usualSize;
    // Never more columns than pictures, so a short sheet has no empty columns on its right.
    const int columns = std::min(count, request.columns > 0 ? request.columns : areFigures ? 6 : 2);
    // Division rounded up: 10 pictures in 6 columns give (10 + 5) / 6 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    Screen::setSize(width, height);

    Offscreen offscreen;
    Snapshot sheet{width * columns, height * rows};
    // Four values a pixel. The product starts as size_t, so a big sheet does not overflow int.
    // Cells after the last picture are never pasted to.
    sheet.pixels.resize(std::size_t{4} * sheet.width * sheet.height);
    for (int i = 0; i < count; ++i) {
        stage(takes[i], request.studio);
        // Added after stage, which would destroy it, and before the steps, so that it runs through
        // them with the figure.
        if (takes[i].kind == Take::Kind::Figure) addCaption(takes[i].label);
        // At least one step, so that a take of 0 seconds has also been through the engine once
        // before it is drawn.
        for (int steps = std::max(1, toInt(std::round(takes[i].seconds * Clock::stepsPerSecond))); steps > 0; --steps) {
            engine.step();
        }
        const FrameCost cost = offscreen.draw();
        // Pictures fill the sheet row by row: with 6 columns, i = 7 lands in column 1 of row 1,
        // counted from 0.
        sheet.paste(offscreen.read(), i % columns * width, i / columns * height);
        std::cout << takes[i].label << ": " << cost.triangles << " triangles, " << cost.drawCalls << " draw calls\n";
    }
    sheet.savePng(request.file);
}

}  // namespace
}  // namespace ember

// The try spans the whole body, so a failure in drawSheet, such as an unknown template, ends as
// one line on standard error and a failing exit code.
int main(int argc, char** argv) try {
    ember::Request request;
    CLI::App app("Draws parts of Emberwing's content side by side in one picture.", "preview");
    app.add_option("png", request.file, "The picture to write")->required();
    app.add_option("subjects", request.subjects,
                   "@FILE/NAME, templates/FILE, models/FILE, screens/NAME, levels/NAME, or a .json file of such data")
        ->required();
    app.add_option("--state", request.states, "Animator states, a picture for each")->delimiter(',');
    app.add_option("--time", request.times, "Seconds from the start, a picture for each")->delimiter(',');
    app.add_option("--at", request.places, "X,Y,Z where the hero would stand in a level; may repeat")->delimiter(',');
    app.add_option("--show", request.studio.shown, "Names of objects to switch on")->delimiter(',');
    app.add_option("--hide", request.studio.hidden, "Names of objects to switch off")->delimiter(',');
    app.add_option("--yaw", request.studio.yaw, "Degrees by which figures turn toward the camera");
    // Must be above zero, as the camera distance is divided by it.
    app.add_option("--zoom", request.studio.zoom, "Above 1 is closer")->check(CLI::PositiveNumber);
    // "640x360" is split at the x into width and height, and the range applies to each.
    app.add_option("--size", request.size, "WxH of each picture")->delimiter('x')->check(CLI::Range(1, 8192));
    app.add_option("--columns", request.columns, "Pictures in a row");
    // Returns from main by itself on bad arguments or a request for help, so nothing is drawn
    // then.
    CLI11_PARSE(app, argc, argv);
    ember::drawSheet(request);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "preview: " << error.what() << '\n';
    return EXIT_FAILURE;
}

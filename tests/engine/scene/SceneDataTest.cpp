/*
 * Checks how JSON becomes objects: how references are resolved in copies, templates and levels,
 * and what a fault reports and leaves behind. Data comes either inline through build() or from
 * files that a test writes into a temporary folder mounted as content. Probes serve as the test
 * subject, because they carry fields of many kinds and record when they are created and enabled.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineTest.h"
#include "engine/base/Strings.h"
#include "engine/scene/Levels.h"
#include "engine/scene/Probe.h"

namespace ember {
namespace {

using testing::HasSubstr;

// Each process gets a folder of its own through its id, so parallel runs don't mix their files.
// The folder itself appears with the first write(), and removing it is harmless when a test wrote
// nothing.
class SceneData : public EngineTest {
protected:
    void SetUp() override { Content::mount(folder); }
    ~SceneData() override { std::filesystem::remove_all(folder); }

    void write(const std::string& file, std::string_view text) {
        std::filesystem::create_directories((folder / file).parent_path());
        std::ofstream(folder / file) << text;
    }

    std::filesystem::path folder = concat(testing::TempDir(), "scene-data-", getpid());
};

TEST_F(SceneData, ACopyPointsIntoItselfAndKeepsWhatPointsOutside) {
    const Ref<Object> tree = build(R"({"name": "Top", "children": [
        {"name": "Outside"},
        {"name": "Unit", "children": [{"name": "Arm", "components": [{"class": "Probe"}]}], "components": [
            {"class": "Probe", "mood": "Angry", "color": "#FF000080", "partner": "Arm",
             "steps": [{"delay": 2, "target": "Arm"}, {"target": "Outside"}],
             "onPoke": {"call": "Probe::addToNumber", "on": "Arm", "arg": 5}}]}]})");
    // Drops what building the tree wrote, so that the next check sees the copying alone.
    Probe::takeTrace();
    const Ref<Object> copy = tree->findChild("Unit")->copyHidden();
    EXPECT_EQ(Probe::takeTrace(), "");

    const Ref<Probe> probe = copy->get<Probe>();
    EXPECT_EQ(probe->mood, Probe::Mood::Angry);
    // The last two digits of the colour are alpha: hex 80 is 128 of 255.
    EXPECT_EQ(probe->color, Color(1, 0, 0, 128 / 255.0));
    EXPECT_EQ(probe->steps[0].target, copy->child(0));
    // Outside lies beyond the copied Unit, so the copy goes on pointing at the original.
    EXPECT_EQ(probe->steps[1].target, tree->findChild("Outside"));
    probe->onPoke.fire();
    // The copied event adds 5 to the 7 of the copy's own Arm, and the original Arm keeps its 7.
    EXPECT_EQ(probe->partner->number, 12);
    EXPECT_EQ(tree->findChild("Unit/Arm")->get<Probe>()->number, 7);
}

TEST_F(SceneData, AFaultNamesTheFileTheObjectAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("numbr": 1)", "Probe.numbr: there is no such field"},
        {R"("number": 1.5)", "Probe.number: needs an integer"},
        {R"("mood": "Sad")", "Probe.mood: needs one of Calm Angry"},
        {R"("sprite": "../project")", "Probe.sprite: there is no file"},
        {R"("partner": "..")", "Probe.partner: Top carries no Probe"},
        {R"("steps": [{}, {"target": "Gone"}])", "Probe.steps[1].target: there is no object"},
        {R"("steps": [{"target": "Twin"}])", "Probe.steps[0].target: several objects"},
        {R"("partner": "@none/such")", "Probe.partner: there is no file templates/none.json"},
        {R"("onPoke": {"call": "Probe::onFrame"})", "Probe.onPoke: Probe::onFrame is not a listed handler"},
        {R"("onPoke": {"call": "Probe::addToNumber", "arg": "x"})", "Probe.onPoke.arg: needs a number"},
        {R"("class": "Nothing")", "components[0]: there is no class Nothing"},
    };
    // Each case puts one faulty field into Unit, beside two objects named Twin that make that name
    // ambiguous. The last case writes "class" a second time and expects the later one to count.
    for (const auto& [field, message] : cases) {
        const auto json = concat(R"({"name": "Top", "children": [{"name": "Twin"}, {"name": "Twin"},)",
                                 R"({"name": "Unit", "components": [{"class": "Probe", )", field, "}]}]}");
        EXPECT_THAT([&] { build(json); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(concat("inline data: Top/Unit: ", message))));
    }
    // A build that fails must leave none of its objects behind, not even Top, which comes before
    // the fault.
    EXPECT_TRUE(Object::roots().empty());
}

TEST_F(SceneData, TemplatesCanBeReadAndMayReferToEachOther) {
    write("templates/pair.json", R"({"a": {"components": [{"class": "Probe", "number": 1, "partner": "@pair/b"}]},
                                     "b": {"components": [{"class": "Probe", "partner": "@pair/a"}]}})");
    const Ref<Probe> a = Content::findTemplate("pair/a")->get<Probe>();
    // Reading must end although a and b point at each other, and going round once must lead back
    // to the same object.
    EXPECT_EQ(a->partner->partner, a);
    // A template is not part of the scene: it can't be found by name and gets no callbacks.
    EXPECT_FALSE(Object::find("a"));
    EXPECT_EQ(Probe::takeTrace(), "");

    const Ref<Object> placed = build(R"({"copy": "@pair/a", "name": "Placed", "position": [0, 0, 4]})");
    EXPECT_EQ(placed->get<Probe>()->number, 1);
    // Only the copy of a comes to life. Its partner b stays a template, so it leaves no trace.
    EXPECT_EQ(Probe::takeTrace(), "create:Placed enable:Placed ");
}

TEST_F(SceneData, ALevelReplacesAllThatIsNotKeptAndABadOneChangesNothing) {
    write("screens/part.json", R"({"name": "Part", "components": [{"class": "Probe", "partner": "/First"}]})");
    write("levels/Good.json",
          R"([{"name": "First", "components": [{"class": "Probe"}]}, {"include": "screens/part"}])");
    write("levels/Bad.json", R"([{"name": "Half"}, {"colour": 1}])");
    const Ref<Object> kept = Object::create("Kept");
    const Ref<Object> old = Object::create("Old");
    // Keeping a child keeps the root it hangs from, so Kept survives the change of level below.
    Object::create("Child", kept)->keepAcrossLevels();

    for (const char* name : {"Bad", "Missing"}) {
        const auto load = Levels::loadInBackground(name);
        steps(20);
        EXPECT_TRUE(load->isDone);
        EXPECT_THAT(load->error, HasSubstr(name));
        // Kept and Old are the two roots. Half was read before the fault in Bad, yet it must not
        // show up.
        EXPECT_EQ(Object::roots().size(), 2U);
    }

    const auto load = Levels::loadInBackground("Good");
    steps();
    // The old level stays in place while the new one is still loading.
    EXPECT_TRUE(load->progress > 0 && load->progress < 1 && old);
    steps(20);
    EXPECT_TRUE(kept && !old);
    EXPECT_TRUE(Probe::takeTrace().starts_with("create:First create:Part enable:First enable:Part "));

    Levels::open("Good", {{"Probe", "number", 40}});
    // Part's partner is First, which comes from another file, so the override is read through a
    // reference between files.
    EXPECT_EQ(Object::find("Part")->get<Probe>()->partner->number, 40);
    EXPECT_ANY_THROW(Levels::open("Good", {{"Absent", "number", 40}}));
}

}  // namespace
}  // namespace ember

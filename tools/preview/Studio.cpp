/*
 * Builds one take at a time in an otherwise empty scene and points a camera at it from the side. A
 * call to stage clears the old roots, instantiates the reduced tree, applies the switches, places
 * the camera and only then starts the asked state, so a figure is measured at rest. The screen
 * size must be set before, since framing reads its aspect. A caption is a root of its own, so it
 * has to be added after stage and is gone with the next one.
 */
#include "preview/Studio.h"

#include <algorithm>

#include "engine/base/Console.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/scene/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "preview/Looks.h"

namespace ember {
namespace {

// As content/kit/level/cameras.libsonnet has them.
constexpr Vec3 sideCameraOffset{15, 2.6, 3.5};
constexpr double sideFieldOfView = 33.4;

/// Room around a figure at rest, for its poses.
constexpr double framingMargin = 1.25;

// What a figure needs in view. The radius is half the height that the picture must cover, with the
// width already converted to height.
struct Ball {
    Vec3 centre;
    double radius;
};

/// Around the shown meshes; an effect has none, and gets the room of a fight.
Ball ballAround(const Object& tree) {
    std::vector<Vec3> points;
    for (const Ref<Mesh>& mesh : tree.getAllInChildren<Mesh>()) {
        for (const Geometry::Vertex& vertex : mesh->shapes.geometry().vertices) {
            points.push_back(mesh->object().world().toWorld(vertex.position));
        }
    }
    if (points.empty()) return {Vec3::up, 3};
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec3::z);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec3::y);
    // Seen from the side, z runs across the picture and y up it. A figure 4 wide and 1 high at an
    // aspect of 2 needs a height of max(4 / 2, 1) = 2, hence a radius of 1.
    return {{0, (bottom.y + top.y) / 2, (left.z + right.z) / 2},
            std::max((right.z - left.z) / Screen::aspect(), top.y - bottom.y) / 2};
}

void addSideCamera(const Vec3& position, double farClip) {
    const Ref<Object> object = Object::create("Camera");
    object->setLocal({position, Quat::fromEuler({0, -90, 0})});
    object->add<Camera>([&](Camera& camera) {
        camera.fieldOfView = sideFieldOfView;
        camera.farClip = farClip;
    });
}

// The turn comes before the measuring, because it changes how far the figure reaches along z.
void frameFigure(Object& figure, const StudioOptions& options) {
    figure.setRotation(Quat::fromAxis(Vec3::up, options.yaw) * figure.rotation());
    const auto [centre, radius] = ballAround(figure);
    // Half the field of view is 16.7 degrees, whose tangent is about 0.3: a radius of 1 at zoom 1
    // gives 1.25 / 0.3, or about 4.2 units. A zoom of 2 halves that. The far clip grows with the
    // distance, so large figures are not cut off.
    const double distance = radius * framingMargin / options.zoom / std::tan(radians(sideFieldOfView / 2));
    addSideCamera(centre + Vec3::right * distance, 10 * distance);
}

void switchAll(const std::vector<std::string>& names, bool isOn) {
    for (const std::string& name : names) {
        for (const Ref<Object>& object : Object::findAll(name, Search::All)) object->setActive(isOn);
    }
}

void playState(const Object& tree, const std::string& state) {
    bool isKnown = false;
    // The |= does not short-circuit, so each animator gets the state even after one has accepted
    // it. The take fails only if none knows it.
    for (const Ref<Animator>& animator : tree.getAllInChildren<Animator>()) {
        // Wings and other attachments have animators with other states.
        isKnown |= guarded("preview", [&] { animator->play(state); });
    }
    if (!isKnown) fail(tree.name + " has no state " + state);
}

}  // namespace

void stage(const Take& take, const StudioOptions& options) {
    // Walks a copy of the list, so that destroying a root cannot upset the loop.
    for (Object* root : std::vector(Object::roots())) root->destroy();
    const Ref<Object> subject = Content::instantiate(looksOf(take.tree), take.label);
    if (take.kind == Take::Kind::Screen && !subject->get<Canvas>()) subject->add<Canvas>();
    subject->show();
    switchAll(options.shown, true);
    // Comes second, so a name given in both lists ends up hidden.
    switchAll(options.hidden, false);
    for (const Ref<Camera>& camera : subject->getAllInChildren<Camera>()) camera->object().hide();

    if (take.kind == Take::Kind::Figure) {
        frameFigure(*subject, options);
    } else {
        // Zoom shortens only the sideways distance, 15 to 7.5 at a zoom of 2; height and lead stay
        // as they are.
        addSideCamera(take.at + sideCameraOffset.withX(sideCameraOffset.x / options.zoom), Camera().farClip);
    }
    if (!take.state.empty()) playState(*subject, take.state);
}

void addCaption(const std::string& text) {
    const Ref<Object> caption = Content::instantiate(*Json::parse(R"({"components": [
        {"class": "Rect", "sizeDelta": [500, 36], "at": [0, 250]},
        {"class": "Canvas", "order": 1000000},
        {"class": "Text", "fontSize": 26}]})"));
    caption->get<Text>()->text = text;
}

}  // namespace ember

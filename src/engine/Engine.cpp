/*
 * Starts a game, drives it step by step and takes it down. `Engine` holds no data of its own: the
 * state belongs to the parts it calls, so opening and ending them in the right order is its whole
 * task. `step` fixes the order in which those parts see one another's results.
 */
#include "engine/Engine.h"

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Content.h"
#include "engine/scene/Levels.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sequencer.h"
#include "engine/ui/Ui.h"

namespace ember {
namespace {

template <class Tell>
void tellShownComponents(std::string_view callback, Tell tell) {
    // Gathered before anything is called, since a callback may change the tree being walked.
    // Whether a component is shown is asked again just before its turn, as an earlier callback may
    // have hidden it.
    Table<Ref<Component>> shown;
    for (const Object* root : Object::roots()) {
        const auto found = root->getAllInChildren<Component>();
        shown.insert(shown.end(), found.begin(), found.end());
    }
    for (const Ref<Component>& component : shown) {
        if (component->isShown()) guarded(*component, callback, [&] { tell(*component); });
    }
}

}  // namespace

Engine::Engine(EngineOptions options) {
    Console::reset();
    try {
        Random::seed(options.seed);
        Content::open(options.contentFolder);
        Platform::open(options);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the state already set up is ended
        // here.
        endGameState();
        throw;
    }
}

Engine::~Engine() {
    Platform::close();
    Scene::current().clear();
    endGameState();
}

void Engine::step() {
    Scene& scene = Scene::current();
    Sequencer& sequences = Sequencer::current();

    // First, so that everything below reads the same new time.
    Clock::advance();
    Levels::advanceLoads();
    Platform::beginStep();
    Input::advance();
    Ui::advance();
    Physics::step();
    scene.runStarts();
    scene.runFrameSteps();
    sequences.resumeDue();
    Tween::advanceAll();
    Animator::advanceAll();
    Physics::settle();
    // Once more, so that what was shown in this step is not drawn before it has started.
    scene.runStarts();
    scene.runAfterFrameSteps();
    sequences.resumeAtEndOfFrame();
    // After the last component callbacks of the step, so that none of their loops loses an object
    // midway.
    scene.removeDestroyed();
    sequences.resumeWaiters();
    Ui::settle();
    Platform::endStep();
}

void Engine::setApplicationPaused(bool isPaused) {
    tellShownComponents("onApplicationPause", [&](Component& component) { component.onApplicationPause(isPaused); });
}

void Engine::announceQuit() {
    tellShownComponents("onApplicationQuit", [](Component& component) { component.onApplicationQuit(); });
}

}  // namespace ember

/*
 * Shows a bar and a random tip while a level loads in the background. `onEnable` resets the bar
 * and silences music and speech; `StartLoadScene` then drives the bar, stores the outcome for
 * `hasFailed` and hides the screen.
 */
#include "core/run/LoadPanel.h"

#include "core/state/Data.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Levels.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/logs/StepLoggerManager.h"

namespace ember {
namespace {

constexpr float fillPerFrame = 0.01F;
// Steps of the install funnel.
constexpr int loadingBegan = 2, loadingEnded = 3;

}  // namespace

REGISTER_COMPONENT(LoadPanel)

void LoadPanel::onEnable() {
    progaressIma->fillAmount = 0;
    TipText->text = concat("小提示：", Random::pick(TipStrings));
    Data::self->bgAS->stop();
    Data::self->speakAS->stop();
    StepLoggerManager::Instance()->SendStep(loadingBegan);
}

void LoadPanel::onDisable() {
    StepLoggerManager::Instance()->SendStep(loadingEnded);
}

Sequence LoadPanel::StartLoadScene(std::string sceneStr) {
    co_await endOfFrame();
    const auto load = Levels::loadInBackground(sceneStr);
    // An error ends the loop at once. Otherwise the bar gains 0.01 a frame while it is behind the
    // real progress or the load is done, and it must fill up before the loop ends, so even an
    // instant load takes about a hundred frames.
    for (float shown = 0; load->error.empty() && (!load->isDone || shown < 1);) {
        if (load->isDone || shown < load->progress) shown += fillPerFrame;
        progaressIma->fillAmount = std::min(shown, 1.0F);
        co_await nextFrame();
    }
    // Stored before the screen hides and the sequence ends, because callers ask `hasFailed` as
    // soon as they resume.
    hasFailed_ = !load->error.empty();
    if (hasFailed_) Console::error(concat("level ", sceneStr, " could not be loaded: ", load->error));
    hide();
}

}  // namespace ember

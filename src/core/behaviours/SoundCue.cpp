#include "core/state/Data.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Plays a sound effect each time it is shown. The sound follows the player's settings and outlasts the object.
class SoundCue : public Component {
public:
    AudioClip clip;
    SCENE_FIELDS(clip)

    void onEnable() override {
        if (Data::self) Data::self->SetPlayEffectAC(clip);
    }
};

REGISTER_COMPONENT(SoundCue)

}  // namespace ember

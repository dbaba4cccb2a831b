#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// The loading screen: a bar and a random tip.
class LoadPanel : public Component {
public:
    Ref<Text> TipText;
    Table<std::string> TipStrings;
    Ref<Image> progaressIma;
    SCENE_FIELDS(TipText, TipStrings, progaressIma)

    void onEnable() override;
    void onDisable() override;

    /// Loads the level and then hides this screen. Show the screen first, and run this on an object that outlives it.
    Sequence StartLoadScene(std::string sceneStr);
    /// The last load ended without its level; the level that was open still is.
    bool hasFailed() const { return hasFailed_; }

private:
    bool hasFailed_ = false;
};

}  // namespace ember

#pragma once

#include "engine/scene/Component.h"
#include "services/download/UpdateGame.h"

namespace ember {

class Button;
class Text;

/// The chapter map's view of the download: a percentage while it runs, then the result, which can be tapped.
class ShowProgress : public Component {
public:
    Ref<Button> Progress;
    Ref<Text> ProgressText;
    /// Shown while the download runs.
    Ref<Object> spinner;
    SCENE_FIELDS(Progress, ProgressText, spinner)

    /// The result has not been shown yet.
    bool IsFirstShow = true;
    IsDownload state = IsDownload::unDownload;

    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    /// Starts the download, asking first when it would use mobile data.
    void DataUpdate();
    /// Puts the result away; after a failure it offers to try again.
    void reDownload();
    SCENE_HANDLERS(DataUpdate, reDownload)

    void CheckState();

private:
    void beginDownload();
};

}  // namespace ember

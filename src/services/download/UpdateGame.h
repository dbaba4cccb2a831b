#pragma once

#include "engine/platform/Network.h"
#include "engine/scene/Component.h"

namespace ember {

enum class IsDownload { success, fail, unDownload };

/// Fetches the bundle of later chapters for builds that ship without them. Its object is shown while it does.
class UpdateGame : public Component {
public:
    /// Empty unless a download is running.
    TransferHandle downloadWWW;
    IsDownload isDownload = IsDownload::unDownload;

    void onEnable() override { isDownload = IsDownload::unDownload; }

    bool GetIsNeedDataUpdate(int chapterI) const;
    /// While a download is running, only says so.
    void SetDataUpdate();

private:
    Sequence StartUpdate();
};

}  // namespace ember

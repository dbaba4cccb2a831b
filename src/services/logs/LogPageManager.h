#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "services/SceneInstance.h"

namespace ember {

/// Keeps the stack of open pages, tells the payment SDK which is on top, and counts how often each was shown.
class LogPageManager : public Component, public SceneInstance<LogPageManager> {
public:
    void onCreate() override;
    void onApplicationPause(bool isPaused) override;

    void Add(int page);
    void Remove(int page);
    /// 0 when no page is open, -1 before any has been.
    int TopPageId() const { return _curTopPage; }
    void SetMapId() const;

    void Flush() { SendPageShownLog(); }
    /// Without a network the counts wait for a later send.
    void SendPageShownLog();

private:
    void curTopPage(int page);

    int _curTopPage = -1;
    std::vector<int> pages;
    /// Page and count since the last send, in the order of first showing.
    std::vector<std::pair<int, int>> caching;
};

}  // namespace ember

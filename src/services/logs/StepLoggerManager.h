#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

/// Tells the log server how far a new installation gets: each step once for each version of the game.
class StepLoggerManager : public Component {
public:
    static constexpr int titleShown = 1, loadingShown = 2, loadingHidden = 3, runLeft = 4;

    /// Made on the spot when the scene has none.
    static Ref<StepLoggerManager> Instance();

    /// While it is empty, nothing is posted.
    std::string serverHost;
    int serverPort = 8100;
    bool printSendData = false;
    SCENE_FIELDS(serverHost, serverPort, printSendData)

    int version = 0;
    std::string appId = "-1";
    std::string channelId = "0";
    std::string imei;

    void onCreate() override;

    /// A step that the server has not confirmed is posted again each time it happens.
    void SendStep(int step);
    bool IsStepSend(int step) const;
    void SaveStepSaved(int step) const;
    /// Takes the game and channel ids from the package.
    void ReadConfig();

private:
    static inline Ref<StepLoggerManager> instance_;

    Sequence Send(int step);
    void readDevice();
    void readIds(std::string_view text, std::string_view gameKey, std::string_view channelKey);
    std::string keyOf(int step) const;
};

}  // namespace ember

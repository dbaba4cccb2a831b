/*
 * Posts progress steps to the log server and marks in the preferences those that got through.
 * Creation gathers the ids that each post carries; SendStep then starts a coroutine that waits for
 * the answer and writes the mark only if there was no error. Nothing is queued, so a failed step
 * waits until the game reports it again.
 */
#include "services/logs/StepLoggerManager.h"

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Network.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(StepLoggerManager)

Ref<StepLoggerManager> StepLoggerManager::Instance() {
    if (!instance_) instance_ = Object::findComponent<StepLoggerManager>();
    // A component made here has the default empty serverHost, so it posts nothing until a host is
    // set.
    if (!instance_) instance_ = Object::create("StepLoggerManager")->add<StepLoggerManager>();
    return instance_;
}

void StepLoggerManager::onCreate() {
    instance_ = this;
    object().keepAcrossLevels();
    ReadConfig();
    // Elsewhere version stays 0 and imei stays empty.
    if (Platform::isAndroid()) readDevice();
}

void StepLoggerManager::readDevice() {
    // A throw ends the reading but keeps what was already stored, and the game goes on.
    try {
        version = Device::versionCode();
        imei = Device::phoneId();
        if (imei.empty()) imei = Device::uniqueId();
    } catch (const std::exception& error) {
        Console::error(concat("get versionCode error:", error.what()));
    }
}

void StepLoggerManager::ReadConfig() {
    // The second file is consulted only when the first cannot be read, not when it lacks a key.
    // With neither, the ids keep their defaults "-1" and "0".
    if (const auto channelFile = Files::readFromPackage("assets/cha.chg")) {
        readIds(*channelFile, "gameId", "channelId");
    } else if (const auto sdkFile = Files::readFromPackage("assets/nqsdk_res/config.txt")) {
        readIds(*sdkFile, "nq_appid", "nq_channelid");
    }
}

void StepLoggerManager::readIds(std::string_view text, std::string_view gameKey, std::string_view channelKey) {
    for (std::string line : split(text, '\n')) {
        // The key is matched against the start of the line before backslashes and carriage returns
        // are taken out.
        std::string* id = line.starts_with(gameKey) ? &appId : line.starts_with(channelKey) ? &channelId : nullptr;
        std::erase_if(line, [](char c) { return c == '\\' || c == '\r'; });
        const Table<std::string> pieces = split(line, '=');
        // "channelId=12" followed by a carriage return gives "12". A line without "=" leaves the
        // id as it was, and text after a second "=" is dropped.
        if (id && pieces.has(1)) *id = pieces[1];
    }
}

void StepLoggerManager::SendStep(int step) {
    if (!serverHost.empty() && !IsStepSend(step)) run(Send(step));
}

Sequence StepLoggerManager::Send(int step) {
    const Form form = {
        {"versionCode", concat(version)},
        {"app_id", appId},
        {"channel_id", channelId},
        {"imei", imei},
        {"type", concat(step)},
        {"mobile", Device::model()},
        {"ram", concat(Device::memoryMegabytes())},
    };
    const TransferHandle post =
        Network::postForm(concat("http://", serverHost, ":", serverPort, "/game/addInitLog"), form);
    co_await until([&] { return post->isDone; });
    // Leaves without a mark, so that the next SendStep of this step posts it again.
    if (!post->error.empty()) co_return;

    SaveStepSaved(step);
    if (printSendData) Console::error(concat(step, "=>", post->text));
}

bool StepLoggerManager::IsStepSend(int step) const {
    return Prefs::getInt(keyOf(step)) == 1;
}

void StepLoggerManager::SaveStepSaved(int step) const {
    Prefs::setInt(keyOf(step), 1);
}

std::string StepLoggerManager::keyOf(int step) const {
    return concat("Step_Logger_", step, version);
}

}  // namespace ember

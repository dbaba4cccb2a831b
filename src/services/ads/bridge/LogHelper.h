#pragma once

#include "engine/base/PerGame.h"
#include "engine/base/Strings.h"

namespace ember::NAdModule {

/// The ad module's own log, which is silent until `openLog` is set.
class LogHelper {
public:
    static inline Static<bool> openLog{false};
    /// Lines go to the SDK's log instead of the console.
    static inline Static<bool> useSDKLog{false};

    template <class... Pieces>
    static void logI(const Pieces&... pieces) {
        if (openLog) write(concat(pieces...), false);
    }
    static void logE(const std::string& message) {
        if (openLog) write(message, true);
    }
    /// The one form that is written even while the log is closed.
    static void logE(std::string_view heading, std::string_view detail) { write(concat(heading, detail), true); }

private:
    static void write(const std::string& line, bool isError);
};

/// Hooks for a profiling build.
namespace TestLog {
inline void onMethodStart(std::string_view /*method*/, const void* /*tag*/) {}
inline void onMethodEnd(std::string_view /*method*/, const void* /*tag*/) {}
inline void onLoop(std::string_view /*method*/, const void* /*tag*/) {}
}  // namespace TestLog

}  // namespace ember::NAdModule

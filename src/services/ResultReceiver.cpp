/*
 * Delivers one answer to its callback and then clears up after itself.
 */
#include "services/ResultReceiver.h"

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/SystemTime.h"

namespace ember {

Ref<Object> ResultReceiver::objectFor(std::string_view tag) {
    // The ticks tell apart the receivers of requests that share a tag.
    return Object::create(concat(tag, "_Result_Callback_", SystemTime::now().ticks));
}

void ResultReceiver::OnResult(const std::string& data) {
    guarded(object().name, [&] { callback(data); });
    if (!autoDestroy) return;
    // The SDK's link object has other work to do.
    if (object().name.find("SDKLinkUI") != std::string::npos) return remove();
    // Comes last, because the callback is stored in this component.
    object().destroy();
}

}  // namespace ember

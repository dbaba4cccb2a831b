/*
 * Turns the text of a single answer into typed arguments and hands them to the stored callback.
 * The string receivers are built through `createCallback` on an object chosen by tag, whereas the
 * share, advert and payment receivers have public callbacks that may be empty and are tested
 * before use. The advert messages share two helpers, which log first, so a message leaves a trace
 * even without a listener.
 */
#include "services/sdk/receivers/ResultCallbacks.h"

#include "engine/base/Console.h"
#include "engine/scene/Registry.h"
#include "services/JsonExtension.h"
#include "services/ServerMessage.h"

namespace ember {

REGISTER_COMPONENT(ZELSDK_StringCallback)
REGISTER_COMPONENT(OnStringResult)
REGISTER_COMPONENT(OnShareResult)
REGISTER_COMPONENT(OrvAdResultCallback)
REGISTER_COMPONENT(OrvPayCallback)

Ref<ZELSDK_StringCallback> ZELSDK_StringCallback::createCallback(std::string_view tag, Callback callback) {
    return objectFor(tag)->add<ZELSDK_StringCallback>(answering(std::move(callback)));
}

Ref<ZELSDK_StringCallback> ZELSDK_StringCallback::createCallbackWithoutNoDestory(std::string_view tag,
                                                                                 Callback callback) {
    const auto receiver = createCallback(tag, std::move(callback));
    receiver->autoDestroy = false;
    return receiver;
}

Ref<OnStringResult> OnStringResult::createCallback(std::string_view tag, Callback callback) {
    return objectFor(tag)->add<OnStringResult>(answering(std::move(callback)));
}

void OnShareResult::OnResult(const std::string& data) {
    object().destroy();
    // Text that is no number gives an empty optional, which does not equal 1, so it counts as not
    // shared.
    if (callback) callback(parseInt(data) == 1);
}

std::string OrvAdResultCallback::toString() const {
    Console::log("toString");
    return "[OrvAdResultCallback]";
}

void OrvAdResultCallback::raise(std::string_view name, const std::string& data, bool ok, AdPlayResultCode code) const {
    Console::error(name);
    if (!OnResultEvt) return;
    // The last argument is 0 because these messages carry no value.
    ServerMessage::handle(name, [&] { OnResultEvt(ok, PushType{ServerMessage::integer(data)}, code, 0); });
}

void OrvAdResultCallback::raiseWithValue(std::string_view name, const std::string& data, bool ok,
                                         AdPlayResultCode code) const {
    Console::error(concat(name, ":", data));
    if (!OnResultEvt) return;
    ServerMessage::handle(name, [&] {
        // "3_12.5" gives the type number 3 and the value 12.5.
        const Table<std::string> pieces = ServerMessage::pieces(data, 2);
        OnResultEvt(ok, PushType{ServerMessage::integer(pieces[0])}, code, ServerMessage::number(pieces[1]));
    });
}

void OrvPayCallback::OnSuccess(const std::string& goodsId) {
    Console::log("Pay OnSuccess");
    // Here the whole message is the goods id, while `OnFail` gets JSON with "goodsId" and "msg".
    if (OnSuccessEvt) OnSuccessEvt(goodsId);
}

void OrvPayCallback::OnFail(const std::string& data) {
    using namespace JsonExtension;
    Console::log("Pay OnFail : " + data);
    const Json failure = parseOrNull(data);
    if (OnFailEvt) OnFailEvt(optString(failure, "goodsId"), optString(failure, "msg"));
}

}  // namespace ember

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Text;
struct PaymentRequest;

/// A band that says what a purchase waits for, over the screen that asked, and the payment's other notices. It stops
/// no touch. The bridge chooses the view of each request and keeps it up to date; the shared one stands over every
/// screen, for requests whose screen has no view of its own or has closed.
class PaymentWaitView : public Component {
public:
    static inline Ref<PaymentWaitView> shared;

    Ref<Text> title;  // none on a band of one line, which puts the heading in front of the words
    Ref<Text> line;
    bool isShared = false;
    SCENE_FIELDS(title, line, isShared)

    /// The view of the screen that `asker` is, if it has one.
    static Ref<PaymentWaitView> of(const Ref<Component>& asker);

    void onCreate() override;
    /// A screen that closes takes its words along: they would be stale when it opens again.
    void onDisable() override { object().hide(); }

    /// Its screen is up, so that it can be read once it shows.
    bool isOnScreen() const;
    void showWaiting(const PaymentRequest& request);
    /// Hides the wait, though not a notice.
    void clearWaiting();
    /// Stands in place of a wait for a few seconds.
    void notice(std::string heading, std::string words);
    bool isNoticing() const { return !notice_.isDone(); }
    void endNoticeNow();

private:
    void say(const std::string& heading, const std::string& words);
    Sequence endNotice();

    Running notice_;
};

}  // namespace ember

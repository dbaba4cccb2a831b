#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Text;
struct PaymentRequest;

/// A band that says what a purchase waits for, over the screen that asked, and the payment's other notices. It stops
/// no touch. The bridge chooses the view of each request and keeps it up to date. A page has one in its top bar, in
/// place of its title, where every page leaves room at every width: it speaks for requests whose screen has no view of
/// its own, has closed, or lies under the page. The shared one stands over the screens that are not pages.
class PaymentWaitView : public Component {
public:
    static inline Ref<PaymentWaitView> shared;

    Ref<Text> title;  // none on a band of one line, which puts the heading in front of the words
    Ref<Text> line;
    bool isShared = false;
    bool isPageBand = false;
    Ref<Object> covers;  // what the band stands in place of while it shows
    /// Heights below the top at which the band may stand, in the order tried: it takes the first at which it covers
    /// nothing of the screen in front, or else the first.
    Table<float> heights;
    SCENE_FIELDS(title, line, isShared, isPageBand, covers, heights)

    /// The view of the screen that `asker` is, if it has one of its own.
    static Ref<PaymentWaitView> of(const Ref<Component>& asker);
    /// The band in the top bar of the page in front, if a page is up.
    static Ref<PaymentWaitView> ofFrontPage();

    void onCreate() override;
    void onEnable() override;
    /// A screen that closes takes its words along: they would be stale when it opens again.
    void onDisable() override;

    /// Its screen is up and no page stands over it, so that it can be read once it shows.
    bool isSeen() const;
    void showWaiting(const PaymentRequest& request);
    /// Hides the wait, though not a notice.
    void clearWaiting();
    /// Stands in place of a wait for a few seconds.
    void notice(std::string heading, std::string words);
    bool isNoticing() const { return !notice_.isDone(); }
    void endNoticeNow();

private:
    void say(const std::string& heading, const std::string& words);
    void standClear();
    Sequence endNotice();

    Running notice_;
};

}  // namespace ember

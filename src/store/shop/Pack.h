#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;

/// The store's pack tab, which sells the three goods of `Recommend` as the hero-1 bundle.
class Pack : public Component {
public:
    /// The bought mark, the buy-style button, something hidden once the bundle is owned, the receive-style button.
    std::array<Ref<Object>, 4> packBuyObjs;
    Ref<Button> PackBtn;
    Ref<Text> playerPackRMBText;
    SCENE_FIELDS(packBuyObjs, PackBtn, playerPackRMBText)

    void onCreate() override;
    void onEnable() override;
    void onFrame() override { ShowBtn(); }

    void SetBuyPackItem();
    SCENE_HANDLERS(SetBuyPackItem)
    void buyAllItem(int payPoint);
    /// Grants what is missing of the bundle, and shows all of it. The store need not be open.
    void PayBuyPack();
    void ShowBtn();
    /// The page log of a paid bundle. It names `otherPage` unless the player came from the map or hero selection.
    static void logSuccess(const char* otherPage);
};

}  // namespace ember

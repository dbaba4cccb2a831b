#include <algorithm>

#include "core/run/ChapterMgr.h"
#include "core/state/Data.h"
#include "core/ui/TipMessage.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTween.h"
#include "menus/chapters/Capter.h"
#include "menus/chapters/CapterPanel.h"
#include "menus/chapters/VipCoinChapterPanel.h"
#include "services/logs/Logment.h"
#include "store/offers/GiftPanel.h"

namespace ember {
namespace {

/// How far the buttons stand from the fold-out's middle, either way, and how far apart they stand unfolded.
constexpr double reach = 175, spacing = 92;

}  // namespace

/// The chapter map's fold-out of the extra modes: endless, the pure-attack chain and the coin chapters.
class ModeSelectUI : public Component {
public:
    Ref<Object> buttonFather;        // its children are the mode buttons
    double intervalCreatTime = 0.2;  // seconds to fold or unfold
    Ref<Button> AtkEndlessBtn, InfiniteFightBtn, VipCoinChapterBtn, Settingbtn;
    Ref<Object> drawer;  // slides in under the buttons and hides what they cover, from their left to the right edge
    SCENE_FIELDS(buttonFather, intervalCreatTime, AtkEndlessBtn, InfiniteFightBtn, VipCoinChapterBtn, Settingbtn,
                 drawer)

    /// Folds or unfolds it.
    void Setting();
    void buttonMove(bool isMove);
    void SetShowAttackEndlessPanel();
    void enterPureAttackMode() { StartPureAttack(); }
    void SetEnterVipCoinChapter();
    void goGift();
    SCENE_HANDLERS(Setting, buttonMove, SetShowAttackEndlessPanel, enterPureAttackMode, SetEnterVipCoinChapter, goGift)

    void onCreate() override;
    void onFrame() override;
    void onDisable() override;

private:
    static void StartPureAttack();
    /// The canvas x of the left edge of the unfolded buttons and their drawer.
    double unfoldedLeft() const;

    bool isShowModeSelect = false;  // it has unfolded by itself, as it does once
    bool ishow = false;
};
REGISTER_COMPONENT_AS(ModeSelectUI, "Start.ModeSelectUI")

void ModeSelectUI::onCreate() {
    AtkEndlessBtn->onClick.addListener([this] { SetShowAttackEndlessPanel(); });
    InfiniteFightBtn->onClick.addListener([this] { enterPureAttackMode(); });
    VipCoinChapterBtn->onClick.addListener([this] { SetEnterVipCoinChapter(); });
    Settingbtn->onClick.addListener([this] { Setting(); });
}

void ModeSelectUI::onFrame() {
    constexpr int unlockingChapterI = 2;
    if (isShowModeSelect || Data::self->savePassChapterI < unlockingChapterI) return;
    isShowModeSelect = true;
    ishow = false;
    Setting();
}

void ModeSelectUI::onDisable() {
    buttonMove(false);
    ishow = false;
}

void ModeSelectUI::Setting() {
    ishow = !ishow;
    buttonMove(ishow);
    Settingbtn->object().setLocalScale({ishow ? -1.0 : 1.0, 1, 1});
    UiSound::select();
    if (ishow) UiMgr::self->capterPanel->capter->keepClearOf(unfoldedLeft());
}

void ModeSelectUI::buttonMove(bool isMove) {
    for (int k = 0; k < buttonFather->childCount(); ++k) {
        const Vec3 place = isMove ? Vec3{-reach, spacing * (1 - k), 0} : Vec3{reach, 0, 0};
        UiTween::anchored(buttonFather->child(k), place, intervalCreatTime);
    }
    const Rect& drawn = Rect::of(drawer);
    const double halfWidth = drawn.size().x / 2;
    UiTween::anchored(drawer, Vec2{isMove ? -halfWidth : halfWidth, drawn.anchoredPosition().y}, intervalCreatTime);
}

double ModeSelectUI::unfoldedLeft() const {
    double widest = 0;
    for (int k = 0; k < buttonFather->childCount(); ++k) {
        widest = std::max(widest, Rect::of(buttonFather->child(k)).size().x);
    }
    return std::min(buttonFather->position().x - reach - widest / 2,
                    drawer->parent()->position().x - Rect::of(drawer).size().x);
}

void ModeSelectUI::SetShowAttackEndlessPanel() {
    logPageStep("选关界面", "无尽模式");
    UiMgr::self->attackEndlessPanelObj->show();
}

void ModeSelectUI::StartPureAttack() {
    Data::self->savePureAttackProgress = 0;
    logPageStep("无限战斗界面", "开始挑战");
    Data::self->curChapterMode = ChapterMode::InfiniteFight;
    UiMgr::self->capterPanel->hide();
    ChapterMgr::self->enterRun(ChapterMgr::self->SetLoadPureAttackScene(0, false, 0, 0));
}

void ModeSelectUI::SetEnterVipCoinChapter() {
    Data& data = *Data::self;
    UiMgr& ui = *UiMgr::self;
    if (!data.saveIsVip2 && !data.saveIsVip3) {
        return ui.tipMessage->enterGiftPanelBuy("是否购买VIP特权解锁金币关卡?", [this] { goGift(); });
    }
    data.isInVipCoin = true;
    ui.capterPanel->hide();
    ui.vipCoinChapterPanel->show();
}

void ModeSelectUI::goGift() {
    UiMgr& ui = *UiMgr::self;
    ui.isFromChapterSelect = true;
    logPageStep("选关界面", "尊贵VIP特权页面");
    ui.isFromStrong = false;
    UiSound::confirm();
    ui.giftPanel->show();
}

}  // namespace ember

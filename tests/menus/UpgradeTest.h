#pragma once

#include "GameTest.h"
#include "core/state/Data.h"
#include "core/ui/AchievePanel.h"
#include "core/ui/UiMgr.h"
#include "desktop/android/AndroidStandIn.h"
#include "engine/ui/Text.h"
#include "menus/heroes/Roles.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/title/StartPanel.h"

namespace ember {

/// A player with empty pockets, on hero selection.
class UpgradeTest : public GameTest {
protected:
    static Data& data() { return *Data::self; }
    static UiMgr& ui() { return *UiMgr::self; }

    void startAtHeroSelection(int passChapterI = 5) {
        game.options.prefs = Json::object({{"PassChapterI", passChapterI}, {"Player0Level", 1}});
        game.start();
        data().saveCoin = data().saveDiamond = 0;
        ui().startPanel->hide();
        ui().selectRolePanel->show();
        turnTo(0);
    }

    void turnTo(int playerI) {
        ui().selectRolePanel->roles->ShowRole(playerI);
        game.frames(2);
    }

    /// Taps, and lets a payment be answered and its reward popup go.
    void press(std::string_view control) {
        game.tap(control);
        settle();
    }

    void settle() {
        game.frames(5);
        ASSERT_TRUE(game.waitFor([] { return !ui().achievePanel->isShown(); }));
    }

    /// From now on a payment waits for `answerPayment`.
    void holdPayments() { game.android().settings.payment = StandInSettings::Outcome::Never; }
    void answerPayment(bool isPaid) {
        game.send("Payment", "handleResult", isPaid ? "1" : "0");
        settle();
    }

    /// "now > next" of the stat row of that name that was opened last.
    static std::string stat(std::string_view name) {
        const Ref<Object> row = Object::findAll(name).back();
        return row->findChild("Now")->get<Text>()->text + " > " + row->findChild("Next")->get<Text>()->text;
    }

    /// Whether the stat row of that name that was opened last points from its value to another.
    static bool showsAStep(std::string_view name) {
        const Ref<Object> row = Object::findAll(name).back();
        return row->findChild("Arrow")->isShown() && row->findChild("Next")->isShown();
    }

    int stored(std::string_view key) const { return game.prefs()[key].asInt(); }
};

}  // namespace ember

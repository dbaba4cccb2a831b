/*
 * Declares the text-filling parts of the wing upgrade screen. The base class ties a part to the
 * success event, and each subclass supplies an onEnable that writes all its texts anew, so a part
 * keeps no state between refills.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Text;

/// A part of the wing upgrade screen that is filled when it is shown and after each success.
class WingUpgradeView : public Component {
public:
    // A subclass that overrides this must call it too, or its texts stay stale after an upgrade.
    void onCreate() override;
};

class WingUpgradeLevel : public WingUpgradeView {
public:
    // Looked up by wing index, so its order must match saveNormalWings.
    Table<std::string> WingNames;
    Ref<Text> WingName, WingLevel, RolePower;
    SCENE_FIELDS(WingNames, WingName, WingLevel, RolePower)

    void onEnable() override { SetWinglevel(); }
    void SetWinglevel() const;
};

class WingUpgradeFeather : public WingUpgradeView {
public:
    Ref<Text> FeatherHad;
    SCENE_FIELDS(FeatherHad)

    void onEnable() override { showFeatherHad(); }
    void showFeatherHad() const;
};

class WingUpgradeStats : public WingUpgradeView {
public:
    Ref<Text> curHp, curAttackHurt, curCritHurt, curDefense, nextHp, nextAttackHurt, nextCritHurt, nextDefense;
    SCENE_FIELDS(curHp, curAttackHurt, curCritHurt, curDefense, nextHp, nextAttackHurt, nextCritHurt, nextDefense)

    void onEnable() override { setRoleProperty(); }
    void setRoleProperty() const;
};

}  // namespace ember

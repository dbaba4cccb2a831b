#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Text;

/// One hero's level against their cap.
struct HeroLevel {
    int playerI = -1;
    int level = -1;
    int RoleMaxlevel = 0;

    static HeroLevel of(int playerI);
    static HeroLevel current();
    bool operator==(const HeroLevel&) const = default;

    bool isOwned() const { return level > 0; }
    bool isFull() const { return level >= RoleMaxlevel; }
    bool canRise() const { return isOwned() && !isFull(); }
};

/// What hero selection and the hero upgrade share: an upgrade button with three faces, and beside it the one-key
/// button that sells the highest level.
class HeroLevelButtons : public Component {
public:
    Ref<Text> Unlock, Advance, FullLevel;
    Ref<Text> oneKeyAdvanceRMBText, oneKeyAdvanceRMBTextUp, oneKeyAdvanceRMBText1Up;
    SCENE_FIELDS(Unlock, Advance, FullLevel, oneKeyAdvanceRMBText, oneKeyAdvanceRMBTextUp, oneKeyAdvanceRMBText1Up)

    void onStart() override;

protected:
    void showFace(const HeroLevel& hero) const;
    /// Sells the current hero's highest level. The page logs start from `page`, and from `successPage` once it is paid.
    static void sellMaxLevel(const std::string& page, const std::string& successPage, Action onRaised);
};

}  // namespace ember

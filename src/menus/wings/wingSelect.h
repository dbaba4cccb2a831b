#pragma once

#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"

namespace ember {

/// The wing screen's row of five wings.
class wingSelect : public Component {
public:
    Ref<Object> selBtnRTF;  // child i is the button of wing i
    Ref<Object> selectIma, wing0Obj;
    Table<Ref<Object>> alreadHave;
    SCENE_FIELDS(selBtnRTF, selectIma, wing0Obj, alreadHave)

    Event SelectWing, SelectNone;

    void onCreate() override;
    void onEnable() override;
    void onStart() override;

    /// Puts wing `num` on the hero, and saves. Below 0, or for a tap on the wing that is worn, takes it off.
    void ShowAll(int num, bool isTap);
    void showAlreadHaveIma() const;

private:
    void preWear();

    bool IsDoEnable_ = false;
};

/// A part of the wing screen that follows the picker.
class WingColumn : public Component {
public:
    void onCreate() override;

protected:
    /// -1 when the hero wears none.
    virtual void showWing(int wingI) = 0;
};

}  // namespace ember

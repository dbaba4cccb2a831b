#pragma once

#include <string>

#include "menus/wings/wingSelect.h"

namespace ember {

class Image;
class Text;

/// The name and level of the worn wing.
class WingScreenLevel : public WingColumn {
public:
    static inline Ref<WingScreenLevel> self;

    Table<std::string> WingNames;
    Ref<Text> NameText;
    Ref<Object> wingLvlIma;
    Table<Ref<Image>> wingLvl;
    SCENE_FIELDS(WingNames, NameText, wingLvlIma, wingLvl)

    void onCreate() override;

private:
    void showWing(int wingI) override;
};

}  // namespace ember

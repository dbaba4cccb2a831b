#pragma once

#include <array>
#include <string>

#include "core/ui/Panel.h"

namespace ember {

class Image;
class Text;

enum class secondSureType { Gold, Diamond, Shield };

/// The second confirmation before a top-up or a shield purchase, and the yes or no before a download over mobile data.
/// The caller shows it and then fills it.
class SecondSure : public Panel {
public:
    static inline Ref<SecondSure> self;

    Ref<Image> Gold, Diamond;
    Ref<Text> ConstText, payNum, GainText, SureText;
    SCENE_FIELDS(Gold, Diamond, ConstText, payNum, GainText, SureText)

    void onCreate() override { self = this; }

    /// `num` is the gain and the price.
    void setProperty(secondSureType sst, std::array<int, 2> num, Action act, Action actno = {});
    void setDownloadByCarrierDataNetwork(std::string question, Action act, Action actno = {});

    void OnSure() { closeWith(actionSure_); }
    void OnBack() { closeWith(actioNo_); }
    SCENE_HANDLERS(OnSure, OnBack)

private:
    void onOpen() override;
    void ask(std::string question, std::string sureLabel, Action act, Action actno);
    void closeWith(Action action);

    Action actionSure_, actioNo_;
};

}  // namespace ember

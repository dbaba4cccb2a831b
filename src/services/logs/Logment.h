#pragma once

#include "engine/platform/Android.h"
#include "engine/scene/Component.h"
#include "services/logs/LogRecords.h"

namespace ember {

/// Hands analytics records to the log SDK, field by field. Off Android nothing is sent.
class Logment : public Component {
public:
    static inline Ref<Logment> self;

    enum class LogParam {
        DEATH_TYPE = 1,
        CONSUME_TYPE = 2,
        CHARGE_TYPE = 3,
        OUTPUT_TYPE = 5,
        SNAP_TYPE = 6,
        CLICK_TYPE = 7,
        PAGE_TYPE = 8,
    };

    void onCreate() override;

    void setPageGoto(const PageLog& log) const;
    void setCharge(const ChargeLog& log) const;
    void setConsumeLog(const ConsumeLog& log) const;
    void setDeathLog(const DeathLog& log) const;

private:
    /// `fields` pairs each setter with its value.
    void send(LogParam type, const Json::Members& fields) const;

    AndroidClass mJavaClass;
};

/// Sends a `PageLog`.
void logPageStep(std::string from, std::string to, std::string remark = {}, int type = 1);

}  // namespace ember

#include "sdk/analytics/SessionLink.h"

#include "sdk/analytics/AnalyticsHandler.h"
#include "talk/CJabber.h"

namespace ulmek {
namespace {

class ControllerLink : public SessionLink {
public:
    bool isLoggedIn() const override { return CJabber::getInstance()->IsLoggedIn(); }
    LoginType loginType() const override { return static_cast<LoginType>(CJabber::getInstance()->getLoginType()); }
    std::string loginTypeText() const override { return CJabber::getInstance()->getLoginTypeValue(); }
    void connect(AnalyticsHandler& handler) override {
        CJabber::getInstance()->SignalInitListeners.connect(&handler, &AnalyticsHandler::onInitListeners);
    }
};

SessionLink* replacement = nullptr;

} // namespace

SessionLink& SessionLink::get() {
    static ControllerLink controller;
    return replacement ? *replacement : controller;
}

void SessionLink::replace(SessionLink* link) {
    replacement = link;
}

} // namespace ulmek

#include "talk/net/XmppThread.h"

#include "talk/login/XmppAuth.h"
#include "talk/net/XmppSocket.h"

namespace {

enum MessageId : std::uint32_t { kLogin = 1, kDisconnect = 2 };

struct LoginData {
    buzz::XmppClientSettings settings;
};

} // namespace

void XmppThread::Login(const buzz::XmppClientSettings& settings) {
    Post(this, kLogin, LoginData{settings});
}

void XmppThread::Disconnect() {
    Post(this, kDisconnect);
}

void XmppThread::OnMessage(talk_base::Message* message) {
    // The pump logs in only once, and a second login must not change the settings under the first.
    if (message->id == kLogin && !_settings) {
        buzz::XmppClientSettings& settings = _settings.emplace(message->dataAs<LoginData>().settings);
        _pump.DoLogin(settings, std::make_unique<XmppSocket>(&settings), std::make_unique<XmppAuth>(&settings));
    } else if (message->id == kDisconnect) {
        _pump.DoDisconnect();
    }
}

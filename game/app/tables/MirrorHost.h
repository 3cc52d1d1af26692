// The application, as a table mirror sees it.
#pragma once

#include "mirror/TableHost.h"

class AppCore;

// Adds no state or decisions beyond the reference, so a new TableHost question needs an override
// here and an answer in the application.
class MirrorHost : public TableHost {
public:
    // Only binds the reference and calls nothing on it.
    explicit MirrorHost(AppCore& app) : _app(app) {}

    bool isMe(const std::string& jid) override;
    std::string myFullJid() override;
    std::optional<std::string> friendNameForNode(const std::string& node) override;
    void updateUIOnNetworkEvent(VexloAnimation item) override;
    void hideMoveButtons() override;
    void showChatBubble(const GameMsgStruct& message) override;
    void askForActiveTable(const std::string& reason) override;
    void syncVexloTable(const std::string& error) override;
    bool IsApplicationRunningInBackground() override;
    std::string getPlayerAvatar(const std::string& jid) override;
    void ShowActionBarNotification(const std::string& message, bool flag, const std::string& tableJid,
                                   const std::string& picture) override;

private:
    // Not owned: the application must outlive this host. Being a reference, it can't be pointed at
    // another application later.
    AppCore& _app;
};

// Deleting the player's account.
#pragma once

#include "model/records/ServiceRecords.h"
#include "protocol/XmppListenerTask.h"
#include "protocol/XmppNotifierTask.h"

namespace VexloJabber {

/// Asks for the deletion or, with `reject`, withdraws the wish.
class DeleteAccountRequestNotifierTask : public buzz::XmppNotifierTask<AccountDeletionRequest> {
public:
    void RequestDeleteAccount(const std::string& to, const std::string& platform, bool reject);
    std::unique_ptr<AccountDeletionRequest> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

/// A deletion is pending.
class AccountDeleteRequestedListenerTask : public buzz::XmppListenerTask<AccountDeletionRequest> {
public:
    AccountDeleteRequestedListenerTask();
    std::unique_ptr<AccountDeletionRequest> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

} // namespace VexloJabber

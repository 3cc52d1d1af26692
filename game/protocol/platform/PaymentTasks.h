// Reporting a store purchase to the server. Nothing here may be logged.
#pragma once

#include "protocol/XmppNotifierTask.h"
#include "protocol/records/PaymentReceiptResult.h"

namespace talk_common {

/// Hands over the receipt, for which the server credits the chips.
class PaymentRecieptTask : public buzz::XmppNotifierTask<PaymentReceiptResult> {
public:
    void SendPaymentReceipt(const buzz::Jid& to, const std::string& deviceId, const std::string& purchaseData,
                            const std::string& signature, const std::string& platform,
                            const std::string& secondaryDeviceId, const std::string& advertisingId,
                            const std::string& deviceMaker, const std::string& deviceModel, const std::string& carrier,
                            const std::string& payload);
    std::unique_ptr<PaymentReceiptResult> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;

private:
    std::string _purchaseData;
    std::string _signature;
};

/// Reports a failed purchase. No reply gives a record.
class PaymentFailureNotifierTask : public buzz::XmppNotifierTask<std::string> {
public:
    void SendPaymentFailure(const buzz::Jid& to, const std::string& deviceId, const std::string& productId,
                            const std::string& error, const std::string& platform, const std::string& secondaryDeviceId,
                            const std::string& advertisingId, const std::string& deviceMaker,
                            const std::string& carrier);
    std::unique_ptr<std::string> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

} // namespace talk_common

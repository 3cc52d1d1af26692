/*
 * Reports purchases and failed purchases, and reads the server's answer to the former. Both
 * requests write the same device fields through one helper and then add their own. The receipt
 * task also keeps the purchase data and signature from building until the reply, because a refusal
 * is answered from those copies and a success from the reply.
 */
#include "protocol/platform/PaymentTasks.h"

#include "protocol/Fields.h"
#include "protocol/Namespaces.h"
#include "xmpp/Encoding.h"

namespace talk_common {
namespace {

// Six strings in a row, which the compiler can't tell apart. The secondary device id comes before
// the platform here, but after it in the parameters of both callers, so keep to the names when
// changing a call. The writer is passed by value, and the caller goes on adding to the same query.
void writeDevice(wire::FieldWriter query, const std::string& deviceId, const std::string& secondaryDeviceId,
                 const std::string& platform, const std::string& advertisingId, const std::string& deviceMaker,
                 const std::string& carrier) {
    query.add("deviceid", deviceId);
    query.add("deviceid_secondary", secondaryDeviceId);
    query.add("platform", platform);
    query.add("adv_id", advertisingId);
    query.add("device_oem", deviceMaker);
    query.add("carrier", carrier);
}

} // namespace

void PaymentRecieptTask::SendPaymentReceipt(const buzz::Jid& to, const std::string& deviceId,
                                            const std::string& purchaseData, const std::string& signature,
                                            const std::string& platform, const std::string& secondaryDeviceId,
                                            const std::string& advertisingId, const std::string& deviceMaker,
                                            const std::string& deviceModel, const std::string& carrier,
                                            const std::string& payload) {
    // Must happen in the builder: the arguments aren't at hand when the reply is read.
    _purchaseData = purchaseData;
    _signature = signature;
    const wire::FieldWriter query = MakeQuery("set", to, wire::ns::kPayment);
    writeDevice(query, deviceId, secondaryDeviceId, platform, advertisingId, deviceMaker, carrier);
    query.add("payload", payload);
    query.add("device_model", deviceModel);
    // The purchase data travels as Base64, so "{}" is sent as "e30=", while the signature goes out
    // as given. ExtractFromPacket undoes the encoding for the token alone.
    query.add("token", talk_base::encodeBase64(purchaseData));
    query.add("signature", signature);
    query.add("inappversion", "v3");
}

std::unique_ptr<PaymentReceiptResult> PaymentRecieptTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto result = std::make_unique<PaymentReceiptResult>();
    if (ok) {
        const wire::Fields query = wire::queryOf(iq, wire::ns::kPayment);
        // Taken from the reply and not from the kept copy, so the record shows what the server
        // answered with.
        result->purchaseData = talk_base::decodeBase64Lenient(query.text("token"));
        query.read("signature", result->signature);
    } else if (const wire::Fields error = wire::Fields(iq, buzz::NS_CLIENT)["error"]) {
        // Reached only if the refusal has an error element in the client namespace. Without one
        // the record stays as constructed, with neither an error nor the purchase, so a receiver
        // can't rely on these fields whenever `ok` is false.
        result->error = error.text();
        result->errorCode = error.attribute("code");
        // The caller may still have to consume the purchase.
        result->purchaseData = _purchaseData;
        // Copied as given to the builder; no decoding is needed, since the member holds the data
        // from before the Base64 step.
        result->signature = _signature;
    }
    return result;
}

void PaymentFailureNotifierTask::SendPaymentFailure(const buzz::Jid& to, const std::string& deviceId,
                                                    const std::string& productId, const std::string& error,
                                                    const std::string& platform, const std::string& secondaryDeviceId,
                                                    const std::string& advertisingId, const std::string& deviceMaker,
                                                    const std::string& carrier) {
    const wire::FieldWriter query = MakeQuery("set", to, wire::ns::kPaymentFailure);
    writeDevice(query, deviceId, secondaryDeviceId, platform, advertisingId, deviceMaker, carrier);
    query.add("productid", productId);
    query.add("error", error);
}

// The callback still runs with `ok` and a null record, so a receiver must not dereference it,
// whatever `ok` says.
std::unique_ptr<std::string> PaymentFailureNotifierTask::ExtractFromPacket(bool, const buzz::XmlElement*) {
    return nullptr;
}

} // namespace talk_common

// The chip packs and offers on sale.
#pragma once

#include "model/records/ProductRecords.h"
#include "protocol/XmppNotifierTask.h"

namespace VexloJabber {

/// The list that the chip shop shows.
class GetProductListTask : public buzz::XmppNotifierTask<CustomProductAndOfferInfoStruct> {
public:
    void GetProductList(const buzz::Jid& to, const std::string& platform);
    std::unique_ptr<CustomProductAndOfferInfoStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

} // namespace VexloJabber

namespace talk_common {

/// The platform's plainer list.
class GetProductListTask : public buzz::XmppNotifierTask<ProductAndOfferInfoStruct> {
public:
    void GetProductList(const buzz::Jid& to, const std::string& platform);
    std::unique_ptr<ProductAndOfferInfoStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

} // namespace talk_common

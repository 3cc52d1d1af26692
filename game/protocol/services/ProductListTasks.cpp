/*
 * Asks for the products and offers on sale and builds a list from the reply, once for the game's
 * shop and once for the platform. Templates let both share the readers for offers and for simple
 * products, while packs and special deals belong to the shop alone. The order of the reading steps
 * decides the result: marks reach just the products listed before them, and in the shop a later
 * entry replaces an earlier one with the same id.
 */
#include "protocol/services/ProductListTasks.h"

#include "protocol/Fields.h"
#include "protocol/Namespaces.h"

namespace {

using Products = ProductAndOfferInfoStruct::Products;

// Codes of "dealtype" in a special deal. With another number the deal is neither popular nor a
// best buy.
constexpr int kBestBuyDeal = 0;
constexpr int kPopularDeal = 1;

// Offer is the concrete type to create, so that the shop's list holds CustomOfferStruct objects
// behind the same pointers. The walls are listed before the videos, however the two are mixed in
// the message, and the one text serves as both id and name.
template <class Offer>
void readOffers(wire::Fields query, ProductAndOfferInfoStruct& list) {
    const auto read = [&](std::string_view name, OfferStruct::Kind kind) {
        for (const wire::Fields field : query.all(name)) {
            auto offer = std::make_unique<Offer>();
            offer->id = offer->name = field.text();
            offer->kind = kind;
            list.offers.push_back(std::move(offer));
        }
    };
    read("offerwall", OfferStruct::kOfferWall);
    read("offervideo", OfferStruct::kOfferVideo);
}

/// Marks only what is listed by now, wherever the marks stand in the message.
void readMarks(wire::Fields query, Products& products) {
    // The pointer to member lets one loop set either flag. The search goes on after a match, so
    // products that share an id are all marked, and an id that is not listed changes nothing.
    const auto mark = [&](std::string_view name, bool ProductInfoStruct::*flag) {
        for (const wire::Fields id : query.all(name)) {
            for (const auto& product : products) {
                if (product->productid == id.text())
                    (*product).*flag = true;
            }
        }
    };
    mark("popular", &ProductInfoStruct::popular);
    mark("bestbuy", &ProductInfoStruct::bestbuy);
}

/// From an element whose text is the id and whose attribute is the value.
template <class Product>
std::unique_ptr<Product> readValuedProduct(wire::Fields field) {
    auto product = std::make_unique<Product>();
    product->productid = field.text();
    product->value = field.attribute("value");
    return product;
}

// A hidden product stays in the list with its id and value; just the visible flag tells it from
// the rest.
template <class Product>
std::unique_ptr<Product> readHiddenProduct(wire::Fields field) {
    auto product = readValuedProduct<Product>(field);
    product->visible = false;
    return product;
}

std::unique_ptr<CustomProductInfoStruct> readPack(wire::Fields fields) {
    auto product = std::make_unique<CustomProductInfoStruct>();
    fields.read("productid", product->productid);
    fields.read("oldvalue", product->oldvalue);
    fields.read("newvalue", product->newvalue);
    fields.read("oldprice", product->oldprice);
    fields.read("newprice", product->newprice);
    fields.read("url", product->url);
    return product;
}

std::unique_ptr<CustomProductInfoStruct> readSpecialDeal(wire::Fields fields) {
    auto product = std::make_unique<CustomProductInfoStruct>();
    product->special = true;
    fields.read("productid", product->productid);
    // Absence has to be tested on its own because 0 is a real code. Without the field both flags
    // keep their defaults; with 1, popular becomes true and bestbuy false.
    if (fields.has("dealtype")) {
        const int deal = fields.lenient<int>("dealtype");
        product->popular = deal == kPopularDeal;
        product->bestbuy = deal == kBestBuyDeal;
    }
    return product;
}

// Keeps one entry per id, the newest, and puts it last: A, B, C with a new A becomes B, C, A. The
// erase has to come before the move, because its comparison still reads the new product's id.
void replaceAtEnd(Products& products, std::unique_ptr<ProductInfoStruct> product) {
    std::erase_if(products, [&](const auto& listed) { return listed->productid == product->productid; });
    products.push_back(std::move(product));
}

} // namespace

namespace VexloJabber {

void GetProductListTask::GetProductList(const buzz::Jid& to, const std::string& platform) {
    MakeQuery("set", to, wire::ns::kProductList).add("platform", platform);
}

std::unique_ptr<CustomProductAndOfferInfoStruct> GetProductListTask::ExtractFromPacket(bool ok,
                                                                                       const buzz::XmlElement* iq) {
    auto list = std::make_unique<CustomProductAndOfferInfoStruct>();
    if (!ok) {
        list->error =
            wire::errorTextAnywhere(iq, wire::ns::kProductList, "Error occured while retreiving product list.");
        return list;
    }
    const wire::Fields query = wire::queryOf(iq, wire::ns::kProductList);
    // No XML name may begin with a digit: a server that really sent this one would end the stream.
    query.read("100bonussaletime", list->bonusSaleTime);
    list->showBonus = query.has("showBonusIAP");
    readOffers<CustomOfferStruct>(query, *list);
    for (const wire::Fields pack : query.all("product"))
        list->products.push_back(readPack(pack));
    // Has to follow the packs and precede the replacements below. If pack p1 is marked popular and
    // is then listed as hidden, the mark goes with the replaced pack; if p1 is also a special
    // deal, that record replaces the hidden one and takes its flags from its own dealtype.
    readMarks(query, list->products);
    for (const wire::Fields hidden : query["hproductid"].all("productid"))
        replaceAtEnd(list->products, readHiddenProduct<CustomProductInfoStruct>(hidden));
    for (const wire::Fields deal : query.all("sproduct"))
        replaceAtEnd(list->products, readSpecialDeal(deal));
    list->showHtmlView = query.has("show_html_view");
    query.read("product_store_url", list->productStoreUrl);
    return list;
}

} // namespace VexloJabber

namespace talk_common {

void GetProductListTask::GetProductList(const buzz::Jid& to, const std::string& platform) {
    MakeQuery("get", to, wire::ns::kProductList).add("platform", platform);
}

std::unique_ptr<ProductAndOfferInfoStruct> GetProductListTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto list = std::make_unique<ProductAndOfferInfoStruct>();
    if (!ok) {
        list->error = wire::errorText(iq, wire::ns::kProductList, "Error occured while retreiving product list");
        return list;
    }
    const wire::Fields query = wire::queryOf(iq, wire::ns::kProductList);
    readOffers<OfferStruct>(query, *list);
    for (const wire::Fields id : query.all("productid"))
        list->products.push_back(readValuedProduct<ProductInfoStruct>(id));
    // Subscriptions are told from ordinary products by the special flag. They are added before the
    // marks are read, so they can be popular or a best buy too.
    for (const wire::Fields id : query.all("subscription"))
        list->products.emplace_back(readValuedProduct<ProductInfoStruct>(id))->special = true;
    readMarks(query, list->products);
    // Added after the marks, so these entries get none. Unlike the shop's list, this one appends
    // without replacing: an id that is already listed then appears twice, once visible and once
    // hidden.
    for (const wire::Fields group : query.all("hproductid")) {
        for (const wire::Fields hidden : group.all("productid"))
            list->products.push_back(readHiddenProduct<ProductInfoStruct>(hidden));
    }
    return list;
}

} // namespace talk_common

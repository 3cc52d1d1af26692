/*
 * Copies shop records that are held through base pointers and finds custom ones among them. The
 * virtual clone() lets cloneAll() copy an entry without knowing its class; the copy constructor
 * relies on that, and copy assignment relies on the constructor.
 */
#include "model/records/ProductRecords.h"

namespace {

template <class Entry>
using Entries = std::vector<std::unique_ptr<Entry>>;

// Entries must not be null, as each is asked for its clone.
template <class Entry>
Entries<Entry> cloneAll(const Entries<Entry>& entries) {
    Entries<Entry> clones;
    for (const auto& entry : entries)
        clones.push_back(entry->clone());
    return clones;
}

// The range check comes before the access: with 3 entries, -1 and 3 both give null.
template <class Custom, class Entry>
Custom* customAt(const Entries<Entry>& entries, int index) {
    return index >= 0 && index < std::ssize(entries) ? dynamic_cast<Custom*>(entries[index].get()) : nullptr;
}

} // namespace

std::unique_ptr<ProductInfoStruct> ProductInfoStruct::clone() const {
    return std::make_unique<ProductInfoStruct>(*this);
}

std::unique_ptr<ProductInfoStruct> CustomProductInfoStruct::clone() const {
    return std::make_unique<CustomProductInfoStruct>(*this);
}

std::unique_ptr<OfferStruct> OfferStruct::clone() const {
    return std::make_unique<OfferStruct>(*this);
}

std::unique_ptr<OfferStruct> CustomOfferStruct::clone() const {
    return std::make_unique<CustomOfferStruct>(*this);
}

ProductAndOfferInfoStruct::ProductAndOfferInfoStruct(const ProductAndOfferInfoStruct& other)
    : products(cloneAll(other.products)), offers(cloneAll(other.offers)), error(other.error) {}

// The temporary selects the move assignment, so this doesn't call itself. The copy is complete
// before the old entries go, which also covers self-assignment.
ProductAndOfferInfoStruct& ProductAndOfferInfoStruct::operator=(const ProductAndOfferInfoStruct& other) {
    return *this = ProductAndOfferInfoStruct(other);
}

// The offers stay owned by this record, so the pointers are valid only as long as its entries are.
std::vector<OfferStruct*> ProductAndOfferInfoStruct::getOffers() const {
    std::vector<OfferStruct*> borrowed;
    for (const auto& offer : offers)
        borrowed.push_back(offer.get());
    return borrowed;
}

CustomProductInfoStruct* CustomProductAndOfferInfoStruct::getProductAt(int index) const {
    return customAt<CustomProductInfoStruct>(products, index);
}

CustomOfferStruct* CustomProductAndOfferInfoStruct::getOfferAt(int index) const {
    return customAt<CustomOfferStruct>(offers, index);
}

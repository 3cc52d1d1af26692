// The chip shop's products and offers. The platform knows the base records, the game the custom ones.
#pragma once

#include <memory>
#include <string>
#include <vector>

/// One chip pack: partly from the server's list, partly from the store.
struct ProductInfoStruct {
    virtual ~ProductInfoStruct() = default;
    virtual std::unique_ptr<ProductInfoStruct> clone() const;

    std::string productid;
    std::string description;
    std::string price; ///< As the store formats it.
    std::string title;
    std::string value;       ///< In chips.
    std::string purchaseTag; ///< Set when a purchase starts.
    std::string currencyCode;
    bool special = false; ///< The store's subscription flag.
    bool popular = false;
    bool bestbuy = false;
    bool visible = true; ///< False for the hidden products, which the server lists with a value.
};

struct CustomProductInfoStruct : ProductInfoStruct {
    std::unique_ptr<ProductInfoStruct> clone() const override;

    std::string oldvalue;
    std::string newvalue;
    std::string oldprice;
    std::string newprice;
    std::string url;
};

struct OfferStruct {
    enum Kind : int { kOfferWall = 0, kOfferVideo = 1 };

    virtual ~OfferStruct() = default;
    virtual std::unique_ptr<OfferStruct> clone() const;

    std::string id; ///< Both `id` and `name` are the entry's text as sent.
    std::string name;
    std::string value = "0";
    Kind kind = kOfferWall;
};

struct CustomOfferStruct : OfferStruct {
    std::unique_ptr<OfferStruct> clone() const override;
};

/// Copies are deep, and every entry keeps its class.
struct ProductAndOfferInfoStruct {
    using Products = std::vector<std::unique_ptr<ProductInfoStruct>>;

    ProductAndOfferInfoStruct() = default;
    ProductAndOfferInfoStruct(const ProductAndOfferInfoStruct& other);
    ProductAndOfferInfoStruct(ProductAndOfferInfoStruct&&) = default;
    ProductAndOfferInfoStruct& operator=(const ProductAndOfferInfoStruct& other);
    ProductAndOfferInfoStruct& operator=(ProductAndOfferInfoStruct&&) = default;
    virtual ~ProductAndOfferInfoStruct() = default;

    Products& getProducts() { return products; }
    const Products& getProducts() const { return products; }
    std::vector<OfferStruct*> getOffers() const;

    Products products;
    std::vector<std::unique_ptr<OfferStruct>> offers;
    std::string error;
};

struct CustomProductAndOfferInfoStruct : ProductAndOfferInfoStruct {
    /// Null when there is no such entry, or it is not a custom one.
    CustomProductInfoStruct* getProductAt(int index) const;
    CustomOfferStruct* getOfferAt(int index) const;

    bool showHtmlView = false;
    std::string productStoreUrl;
    std::string bonusSaleTime;
    bool showBonus = false; ///< The shop opens in its bonus layout.
};

/*
 * Builds a list of chip packs from a copied product list and sends purchases on. Entering the
 * scene stacks a background, a header, the list and a footer; the table then asks this object for
 * the number, size and content of its cells. Each card's button carries its product index to
 * buyButtonPressed, which passes the product's id to the Jabber object and shows a waiting
 * message. Subclasses can change the cards or the list's surroundings through virtual methods.
 */
#include "screens/shop/InAppLayer.h"

#include "app/AppCore.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "sdk/device/DeviceHelper.h"
#include "talk/CJabber.h"
#include "talk/CMainApp.h"
#include "ui/LayerManger.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/ListCell.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 130;
constexpr float kRowGap = 30;
/// Of the screen's height.
constexpr float kHeaderShare = 0.07f;
constexpr float kFooterShare = 0.13f;
constexpr float kOrnamentScale = 0.58f;

constexpr Color kBackgroundColor{53, 30, 139};
constexpr Color kListColor{40, 32, 95};

Button* buyButton(const std::string& priceText, float textSize, Callback click) {
    auto* button = Button::create("vexlo_shop_price.png", std::move(click));
    button->setSliced(true);
    const Vec2 center = button->getCenter();

    auto* price = Label::create(priceText, font::kBold, textSize, color::kYellow);
    button->add(price, {.at = {center.x, center.y + 0.55f * price->getHeight()}});
    // Taking the smaller width lets this shrink a long price but never enlarge a short one: on a
    // button 200 wide, a price of 250 becomes 180 and one of 90 stays 90.
    price->scaleToWidth(std::min(price->getWidth(), 0.9f * button->getWidth()));

    auto* buy = Label::create("BUY", font::kBold, textSize);
    button->add(buy, {.at = {center.x, 0.55f * buy->getHeight()}});
    return button;
}

Node* popularTag(float textSize) {
    Sprite* tag = Sprite::create("MostPopular_Tag.png");
    auto* text = tag->add(Label::create("MOST POPULAR", font::kBold, textSize), {.at = tag->pointAt(0.5f, 0.55f)});
    text->setDimensions(0.9f * tag->getWidth(), 0.8f * tag->getHeight());
    text->setAlignment(Align::Center, VAlign::Center);
    text->setShrinkToFit(true);
    return tag;
}

} // namespace

// _tableSize is declared before _rowSize, so it is ready when the row takes its width. A null list
// leaves _productList as it was default-constructed.
InAppLayer::InAppLayer() : _tableSize(visibleSize().scaled(1, 0.8f)), _rowSize(_tableSize.width, kRowHeight) {
    if (const CustomProductAndOfferInfoStruct* list = AppCore::getDelegate()->getProductList())
        _productList = *list;
}

void InAppLayer::onEnter() {
    // The background comes first because the header, list and footer become its children, and the
    // list hangs from the edge that createHeader returns.
    createBackground();
    createTableView(createHeader());
    createCloseButton();
    createFooter();
    acceptTouches();
}

void InAppLayer::onExit() {
    LayerManger::getInstance()->markInAppLayerDestroyed();
}

void InAppLayer::backButton() {
    LayerManger::getInstance()->removeInAppLayer();
}

void InAppLayer::buyButtonPressed(int index) {
    // The index refers to this layer's own copy of the list, the one that the rows are built from.
    g_mainApp->GetJabber()->PurchaseProduct(_productList.getProducts().at(index)->productid, "");
    AppCore::getDelegate()->showMessageDialog(POPUP_MESSAGE, "Purchasing...");
}

void InAppLayer::createBackground() {
    _background = add(ColorLayer::create(kBackgroundColor));
}

float InAppLayer::createHeader() {
    const float margin = AppCore::getDelegate()->getMaxSafeAreaFromTopAndBelow();
    const Label* title = _background->add(Label::create("Shop", font::kBold, 40),
                                          {.at = pointAt(0.53f, 1 - kHeaderShare / 2) - Vec2(0, margin / 2)});
    _background->add(
        Sprite::create("Shop_icon.png"),
        {.at = title->getPosition() - title->pointAt(0.55f, 0), .anchor = anchor::kRight, .scale = kOrnamentScale});
    // In a layer as high as the visible area, the list starts at 0.93 of the height and takes 0.8,
    // so it ends at 0.13, where the footer's share begins.
    return (1 - kHeaderShare) * getHeight();
}

Node* InAppLayer::createListArea(float top) {
    return _background->add(ColorLayer::create(kListColor, _tableSize),
                            {.at = {getWidth() / 2, top}, .anchor = anchor::kTop});
}

void InAppLayer::createTableView(float top) {
    createListArea(top)->add(TableView::create(this, _tableSize));
}

void InAppLayer::createFooter() {
    _background->add(NineSlice::create("vexlo_shop_bottombg.png", getContentSize().scaled(1, kFooterShare)),
                     {.at = pointAt(0.5f, kFooterShare / 2)});
}

int InAppLayer::numberOfCellsInTableView(TableView*) {
    return static_cast<int>(_productList.getProducts().size());
}

Size InAppLayer::tableCellSizeForIndex(TableView*, int) {
    // The gap belongs to the cell but not to the card: with the default height, rows repeat every
    // 130 + 30 = 160 points, while cellShowing gets the bare row size.
    return {_rowSize.width, _rowSize.height + kRowGap};
}

TableViewCell* InAppLayer::tableCellAtIndex(TableView* table, int index) {
    return cellShowing(table, tableCellSprite(index), _rowSize);
}

std::string InAppLayer::chipCount(int index, std::string CustomProductInfoStruct::*count) const {
    // The member pointer picks the old or the new amount, so both go through the same null check
    // and short format.
    const CustomProductInfoStruct* product = _productList.getProductAt(index);
    return ulmek::DeviceHelper::getInstance()->getNumberInShortFormat(
        product ? base::numberOrZero<long long>(product->*count) : 0);
}

Node* InAppLayer::tableCellSprite(int index) {
    const ProductInfoStruct& product = *_productList.getProducts().at(index);
    Node* card = NineSlice::create("vexlo_shop_skubg.png", _rowSize.scaled(0.9f, 1));
    card->add(Sprite::create("vexlo_shop_coin.png"), {.at = card->pointAt(0.2f, 0.5f)});
    // The tag lets a subclass find this label on the finished card and change its text.
    card->add(Label::create(chipCount(index, &CustomProductInfoStruct::newvalue), font::kBold, kCardTextSize),
              {.at = card->pointAt(0.3f, 0.7f), .anchor = anchor::kLeft, .tag = kChipCountTag});
    card->add(Label::create("Chips", font::kBold, kCardTextSize, color::kYellow),
              {.at = card->pointAt(0.3f, 0.3f), .anchor = anchor::kLeft});

    Button* buy = buyButton(product.price, kCardTextSize, [this, index] { buyButtonPressed(index); });
    // Sets the button in from the card's right edge by 0.6 of its own width, so the inset follows
    // the picture's size.
    card->add(buy, {.at = card->pointAt(1, 0.5f) - buy->pointAt(0.6f, 0)});
    if (product.popular)
        card->add(popularTag(kCardTextSize),
                  {.at = {-5, 1.05f * card->getHeight()}, .anchor = anchor::kTopLeft, .scale = kOrnamentScale});
    return card;
}

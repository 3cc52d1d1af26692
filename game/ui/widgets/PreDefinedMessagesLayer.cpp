/*
 * Shows a list of ready-made chat messages in a panel, and lets the player pick one or add the
 * current chat text. init() takes the app's own list by pointer, so additions made here go
 * straight into it; onEnter() then builds the panel, the button and the table. The table asks this
 * layer for row sizes and cells, and refresh() must follow each change to the list. Showing and
 * hiding only switch visibility and listeners, so a closed layer can be opened again.
 */
#include "ui/widgets/PreDefinedMessagesLayer.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "sdk/device/GameHelper.h"
#include "ui/kit/CustomTableViewCell.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/ModalLayer.h"

using namespace engine;

namespace {

// Row parts are looked up by tag when a cell is reused, and the close menu when it is shown a
// second time.
enum Tag { kCloseMenuTag = 205, kPanelTag = 703, kRowTextTag = 704, kRowBoxTag = 705 };

constexpr Color kBackdropColor{0, 0, 0, 160};
constexpr Color kPanelColor{217, 78, 9};
constexpr Color kTitleBarColor{255, 198, 0};
constexpr Color kButtonTextColor{112, 74, 7};
constexpr Color kRowTextColor{104, 48, 20};

constexpr int kHiddenHeaderZ = 1000;
constexpr int kLongestMessage = 78;
constexpr float kRowFontSize = 25;
constexpr float kTitleBarShare = 0.1f;
/// Around a row's text, and again between two rows.
constexpr int kRowPadding = 20;

AppCore& app() {
    return *AppCore::getDelegate();
}

} // namespace

PreDefinedMessagesLayer* PreDefinedMessagesLayer::createPreDefinedMessagesLayer(Size size) {
    // Set before create(), which takes no arguments; init() reads the size from here.
    LayerSize = size;
    return create();
}

bool PreDefinedMessagesLayer::init() {
    setContentSize(LayerSize);
    _contentWidth = static_cast<int>(0.7f * getWidth());
    // Measures rows without building them. Font, size and line width must equal those of the label
    // in tableCellAtIndex(), or texts won't fit their boxes. In a layer 1000 wide, lines break at
    // 550 and the box is 630 wide, which leaves 40 on either side.
    _ruler =
        Label::create("Initialise", {.font = font::kRegular, .size = kRowFontSize, .maxLineWidth = 0.55f * getWidth()});
    _messages = &app().getPdmList();
    if (const AppCore::Texts* further = app().getPDMs())
        _messages->insert(_messages->end(), further->begin(), further->end());
    return true;
}

// The order counts: the title bar and the button are placed by the panel, the table begins above
// the button, and animateToShow() needs both panel and table.
void PreDefinedMessagesLayer::onEnter() {
    Node* backdrop = add(ColorLayer::create(kBackdropColor, getContentSize()));
    addHiddenHeader(*backdrop);
    _panel = backdrop->add(ColorLayer::create(kPanelColor, {_contentWidth, (1 - kTitleBarShare) * getHeight()}),
                           {.tag = kPanelTag});
    addTitleBar();
    // Twice the button's height is kept free below the list, so a button 60 high puts the list's
    // lower edge at 120.
    const float listBottom = 2 * addAddButton(*backdrop)->getHeight();
    _table = _panel->add(TableView::create(this, {_contentWidth, _panel->getHeight() - listBottom}, this),
                         {.at = {0, listBottom}});
    animateToShow(true);
}

void PreDefinedMessagesLayer::addHiddenHeader(Node& backdrop) {
    // An older header, kept hidden under the title bar. Its close button is made but never placed.
    Node* header = backdrop.add(ColorLayer::create(kTitleBarColor, {getWidth(), kTitleBarShare * getHeight()}),
                                {.at = {0, 0}, .z = kHiddenHeaderZ});
    header->setVisible(false);
    MenuItem* close = MenuItem::create("chat_pdmcrossbtn.png", [this] { pdmButtonSelector(); });
    if (close)
        close->setPosition({0.025f * getWidth() + close->getWidth() / 2, header->getHeight() / 2});
}

void PreDefinedMessagesLayer::addTitleBar() {
    // Sits on the panel's upper edge and fills the tenth of the layer's height that the panel
    // leaves free.
    Node* bar = _panel->add(ColorLayer::create(kTitleBarColor, {_contentWidth, kTitleBarShare * getHeight()}),
                            {.at = _panel->pointAt(0, 1)});
    bar->add(Label::create("BUILT IN MESSAGES", font::kRegular, 28, color::kRed), {.at = bar->getCenter()});
}

// Gives back the button, whose height onEnter() needs to place the table.
Node* PreDefinedMessagesLayer::addAddButton(Node& backdrop) {
    auto* face = NineSlice::create("chat_addmessagebtn.png");
    face->setContentSize({0.6f * _contentWidth, face->getHeight()});
    auto* item = MenuItem::create(face, [this] { addNewPdmButtonSelector(); });
    item->add(Label::create("ADD A MESSAGE", font::kRegular, 24, kButtonTextColor), {.at = item->getCenter()});
    return backdrop.add(Menu::create())->add(item, {.at = {_panel->getWidth() / 2, item->getHeight()}});
}

// All calls share one label, so the height holds only for the text set last.
float PreDefinedMessagesLayer::textHeight(int index) {
    _ruler->setString(_messages->at(index));
    return _ruler->getHeight();
}

// One padding belongs to the box and one to the gap between boxes: a text 30 high makes a box of
// 50 in a row of 70. tableCellAtIndex() has to use the same sum.
Size PreDefinedMessagesLayer::tableCellSizeForIndex(TableView*, int index) {
    return {_contentWidth, static_cast<int>(textHeight(index)) + 2 * kRowPadding};
}

TableViewCell* PreDefinedMessagesLayer::tableCellAtIndex(TableView* table, int index) {
    const float boxWidth = 0.9f * _contentWidth;
    TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = CustomTableViewCell::create();
        // Lines break at spaces, and inside a word that is longer than a line.
        const TextStyle style{
            .font = font::kRegular, .size = kRowFontSize, .color = kRowTextColor, .maxLineWidth = 0.55f * getWidth()};
        cell->add(NineSlice::create("chat_pdmbox.png"), {.tag = kRowBoxTag})
            ->add(Label::create("", style), {.tag = kRowTextTag});
    }

    // Done for new and reused cells alike, since a reused one still has the text and box size of
    // another row.
    const int height = static_cast<int>(textHeight(index)) + kRowPadding;
    Node* box = cell->getChildByTag(kRowBoxTag);
    box->setContentSize({boxWidth, height});
    box->setPosition({_contentWidth / 2, height / 2});
    auto* text = box->getChildByTag<Label>(kRowTextTag);
    text->setString(_messages->at(index));
    text->setPosition(box->getCenter());
    return cell;
}

void PreDefinedMessagesLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    if (_callback)
        _callback(std::string(_messages->at(cell->getIndex()))); // A copy: the callback may add to the list.
    // Happens with or without a callback, so that the player can go on typing after a choice.
    app().enableChatEditBox(true);
}

// Saves whatever the chat layer holds at this moment; with no text there, nothing is added.
void PreDefinedMessagesLayer::addNewPdmButtonSelector() {
    app().openChatKeyBoard();
    app().enableChatEditBox(true);
    addSavedPDM(app().getChatLayerText());
}

void PreDefinedMessagesLayer::addSavedPDM(const std::string& text) {
    // The database gets the entry as append() stored it, after trimming, so that it equals the one
    // in the list.
    if (!text.empty())
        app().addPdmToDb(append(text));
}

// Unlike addSavedPDM(), this doesn't write to the database, and it switches the edit box off even
// when the text is empty.
void PreDefinedMessagesLayer::addNewPDM(const std::string& text) {
    if (!text.empty())
        append(text);
    app().enableChatEditBox(false);
}

// The result refers to the entry inside the list, so use it before the list changes again.
const std::string& PreDefinedMessagesLayer::append(const std::string& text) {
    _messages->push_back(GameHelper::getTrimmedStringWithRange(text, kLongestMessage));
    refresh();
    return _messages->back();
}

void PreDefinedMessagesLayer::refresh() {
    // There is no table before onEnter(); messages added earlier show up once it is built.
    if (_table)
        _table->reloadData();
    setContainerOffset();
}

// Scrolls to the end, where new messages are added, once the list about fills the panel; a shorter
// list stays at the top. This is an estimate with a label of its own, not the sum of the real row
// heights. In a panel 900 high the limit is 850: at 30 per text plus 20, 16 messages make 800 and
// stay at the top, and 17 reach 850 and jump down.
void PreDefinedMessagesLayer::setContainerOffset() {
    if (!_table)
        return;
    constexpr float kSlack = 50;
    auto* ruler = Label::create("", {.font = font::kRegular, .size = 24, .maxLineWidth = 0.55f * _contentWidth});
    int total = 0;
    for (const std::string& message : *_messages) {
        ruler->setString(message);
        total += static_cast<int>(ruler->getHeight()) + kRowPadding;
        if (total >= _panel->getHeight() - kSlack)
            return _table->jumpToBottom();
    }
    _table->jumpToTop();
}

void PreDefinedMessagesLayer::animateToShow(bool show) {
    setVisible(show);
    // Comes first in both directions, so that showing a visible layer again doesn't leave two sets
    // of listeners.
    stopListening();
    if (!show)
        return app().enableChatEditBox(true);
    _keyListener = blockKeys(this, "PreDefinedMessagesLayer BACK", [this] { backButton(); });
    acceptTouchesOnPopUp();
    refresh();
}

// Each id is set to 0 as it is handed over, so none is removed twice. The touch listener was added
// to the panel and must be removed from there, not from this layer.
void PreDefinedMessagesLayer::stopListening() {
    removeListener(std::exchange(_keyListener, 0));
    if (_panel)
        _panel->removeListener(std::exchange(_touchListener, 0));
}

// A touch outside the panel hides the layer and isn't claimed. One on the panel is claimed and
// stopped, so that it doesn't reach what lies behind.
void PreDefinedMessagesLayer::acceptTouchesOnPopUp() {
    const auto began = [this](Touch& touch) {
        if (!touchBeganOn(_panel, touch)) {
            animateToShow(false);
            return false;
        }
        touch.stopPropagation();
        return true;
    };
    if (_panel)
        _touchListener = _panel->addTouchListener({.began = began, .swallows = false});
}

// Shared by the back key and the close button. The layer is hidden, not removed.
void PreDefinedMessagesLayer::backButton() {
    audio().playEffect("JX_SD_UI_ButtonTap_v3.mp3");
    animateToShow(false);
}

void PreDefinedMessagesLayer::showCloseButton() {
    if (!_table)
        return;
    // Reuses the menu from an earlier call, so repeated calls don't pile up buttons.
    if (Node* menu = _table->getChildByTag(kCloseMenuTag))
        return menu->setVisible(true);
    // By its corner, since the table cuts off whatever sticks out.
    _table->add(Menu::create(), {.tag = kCloseMenuTag})
        ->add(MenuItem::create("cross_btn.png", [this] { backButton(); }),
              {.at = _table->pointAt(1, 1), .anchor = anchor::kTopRight});
}

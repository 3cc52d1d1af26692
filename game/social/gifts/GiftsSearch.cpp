// The search field of the gifts screen's send tab.
#include "social/gifts/GiftsParts.h"
#include "talk/CFriendStore.h"
#include "talk/CMainApp.h"

using namespace engine;
using namespace gifts;

namespace {

constexpr float kFieldLeft = 30;
constexpr float kFieldHeight = 45;
constexpr float kBoxHeight = 35;
constexpr float kBoxRightGap = 10;
constexpr int kLongestSearch = 20;

// The member is cleared before the node is removed, so a later test of it finds null and a second
// call does nothing.
template <class T>
void discard(Weak<T>& node) {
    if (T* shown = std::exchange(node, nullptr))
        shown->removeFromParent();
}

} // namespace

// Drops an earlier field first, so that repeated calls leave a single one on the panel. Magnifier
// and box are children of the field and go with it. The field's lower edge lies 1.4 * 45 = 63
// below the panel's upper edge, which leaves 18 above the field.
void SendReceiveGiftsLayer::createTextField() {
    removeTextField();
    Node* outer = _panel.outer;
    Node* field = _search.field =
        outer->add(NineSlice::create("kwm_gifts_search_bg.png", {0.4f * outer->getWidth(), kFieldHeight}),
                   {.at = {kFieldLeft, outer->getHeight() - 1.4f * kFieldHeight}, .anchor = anchor::kBottomLeft});

    auto* magnifier = Sprite::create("kwm_gifts_search_magnifier.png");
    field->add(magnifier, {.at = {0.75f * magnifier->getWidth(), kFieldHeight / 2}, .scale = 1.15f});

    auto* box = field->add(EditBox::create({0.85f * field->getWidth(), kBoxHeight}, "kwm_gifts_search_box_bg.png"),
                           {.at = {field->getWidth() - kBoxRightGap, kFieldHeight / 2}, .anchor = anchor::kRight});
    box->setFont("Helvetica", kTextSize);
    box->setFontColor(color::kBlack);
    box->setPlaceholder("Type here to search...");
    box->setPlaceholderColor(color::kGray);
    box->setMaxLength(kLongestSearch);
    box->setDelegate(this);
    // The box hides when the store's search finds nobody, while the field and its magnifier stay.
    box->setVisible(!g_mainApp->GetFriendStore()->GetFriendListContainingString("").empty());
}

void SendReceiveGiftsLayer::removeTextField() {
    discard(_search.field);
    // A box that leaves the screen doesn't report the end of its editing.
    _search.editing = false;
}

void SendReceiveGiftsLayer::editBoxEditingDidBegin(EditBox* box) {
    if (ignoresSearchField())
        return;
    _search.editing = true;
    LoggingEditBoxDelegate::editBoxEditingDidBegin(box);
}

void SendReceiveGiftsLayer::editBoxEditingDidEnd(EditBox* box) {
    if (ignoresSearchField())
        return;
    _search.editing = false;
    LoggingEditBoxDelegate::editBoxEditingDidEnd(box);
}

void SendReceiveGiftsLayer::editBoxReturn(EditBox* box) {
    if (ignoresSearchField())
        return;
    _search.editing = false;
    LoggingEditBoxDelegate::editBoxReturn(box);
}

// A change counts only while the editing mark is set, so text that changes outside an edit leaves
// the list alone. The text is stored before refreshFriendsList(), which takes no argument.
void SendReceiveGiftsLayer::editBoxTextChanged(EditBox* box, const std::string& text) {
    if (ignoresSearchField() || !_search.editing)
        return;
    LoggingEditBoxDelegate::editBoxTextChanged(box, text);
    _search.text = text;
    refreshFriendsList();
    _table->jumpToTop();
    // The notice needs a text to quote, so an empty list with an empty box removes it.
    if (_friends.empty() && !text.empty())
        showNoResult(text);
    else
        removeNoResult();
    logSelection();
}

// Makes the label once and then changes its string, so that typing on doesn't stack labels. The
// label hangs in the inner panel and not in the search field, so removeTextField() leaves it there
// and removeNoResult() has to be called as well.
void SendReceiveGiftsLayer::showNoResult(const std::string& text) {
    if (!_search.noResult)
        _search.noResult = _panel.inner->add(Label::create("", font::kBold, kSmallTextSize),
                                             {.at = _panel.inner->pointAt(0.05, 0.85), .anchor = anchor::kLeft});
    _search.noResult->setString("No result found for \"" + text + '"');
}

void SendReceiveGiftsLayer::removeNoResult() {
    discard(_search.noResult);
}

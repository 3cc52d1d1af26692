/*
 * Lists the canned messages in a window over the table and sends the one that is tapped. The layer
 * is both data source and delegate of its TableView: it measures and builds the cells, and reads
 * the text back from the tapped one. Typed text takes another path, from sendChatButtonPressed to
 * processMessage, which also keeps a copy in _messages. Both paths send to the jid given at
 * creation. init has to run before onEnter, because the window hangs on the backdrop made there.
 */
#include "social/chat/ChatLayer.h"

#include "app/AppCore.h"
#include "base/Clock.h"
#include "engine/Engine.h"
#include "log/Log.h"
#include "talk/CFriend.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/ListCell.h"

using namespace engine;

namespace {

enum Tag { kTableTag = 560, kCellFaceTag = 561, kCellTextTag = 562, kCellTag = 563, kWindowTag = 589 };

constexpr Color kBackdropColor{5, 13, 65, 100};
constexpr int kTableZ = 1;
constexpr int kCloseZ = 1000;

constexpr float kMeasuringTextSize = 15;
constexpr float kCellTextSize = 22;
constexpr float kBubbleTextSize = 18;
constexpr float kBubbleDelay = 0.005f;

AppCore& core() {
    return *AppCore::getDelegate();
}

Size windowSize() {
    return visibleSize().scaled(0.8, 0.6);
}

/// Empty when a new reply of the server has shortened the list under the open window.
std::string cannedMessage(int index) {
    const AppCore::Texts messages = core().getPdmsArray();
    return index < std::ssize(messages) ? messages[index] : std::string();
}

// The caller chooses the sender: a canned message carries the player's own bare JID, a typed one
// the jid of this window.
GameMsgStruct outgoing(std::string senderId, std::string text) {
    GameMsgStruct message;
    message.senderId = std::move(senderId);
    message.messageText = std::move(text);
    // Milliseconds become seconds with a fraction, so 1500 is stored as 1.5.
    message.timestamp = static_cast<double>(base::Clock::wallMillis()) / 1000;
    message.direction = GameMsgStruct::kOutgoing;
    message.status = GameMsgStruct::kSent;
    return message;
}

} // namespace

ChatLayer* ChatLayer::createLayer(const std::string& jid, bool closeAfterSend) {
    return make<ChatLayer>(jid, closeAfterSend);
}

ChatLayer::ChatLayer(std::string jid, bool closeAfterSend) : _jid(std::move(jid)), _closeAfterSend(closeAfterSend) {}

bool ChatLayer::init() {
    _backdrop = add(ColorLayer::create(kBackdropColor));
    return true;
}

void ChatLayer::onEnter() {
    // Comes first, because acceptTouchesOnPopUp looks the window up by its tag.
    createChatView();
    acceptTouchesOnPopUp();
    createCloseButton();
}

void ChatLayer::onExit() {
    _messages.clear();
}

void ChatLayer::removeChat() {
    // With the backdrop null, a later sendChatButtonPressed finds no edit box and returns.
    _backdrop = nullptr;
    // The whole layer: left behind, it would go on swallowing the table's keys.
    removeFromParent();
}

void ChatLayer::acceptTouchesOnPopUp() {
    acceptTouches(_backdrop->getChildByTag(kWindowTag));
}

void ChatLayer::createChatView() {
    const Size size = windowSize();
    // On a screen of 1000 by 500 the window is 800 by 300, centred across, with its lower edge 15
    // above the bottom.
    auto* window = _backdrop->add(
        NineSlice::create("zirn_chat_bg.png", size),
        {.at = {visibleSize().center().x, 0.05f * size.height}, .anchor = anchor::kBottom, .tag = kWindowTag});
    window->add(TableView::create(this, size, this), {.z = kTableZ, .tag = kTableTag});

    auto* close = Button::create("zirn_close_btn.png", [this] { closeButtonPressed(); });
    window->add(close, {.at = size.at(1, 1) - close->pointAt(0.1, 0.1), .z = kCloseZ});
}

// Canned messages

int ChatLayer::numberOfCellsInTableView(TableView*) {
    // Read from the core on every call, so the count can change between two calls. cannedMessage
    // therefore accepts an index past the end.
    return static_cast<int>(core().getPdmsArray().size());
}

Size ChatLayer::tableCellSizeForIndex(TableView*, int index) {
    const Size screen = visibleSize();
    const float margin = 0.01f * screen.width;
    const Label* text = Label::create(
        cannedMessage(index), {.font = font::kRegular, .size = kMeasuringTextSize, .width = 0.7f * screen.width});
    const float height = text->getHeight() + 2 * margin;
    // On a screen of 1000 by 500 the margin is 10. A text 20 high gives 40, which is under the
    // limit of 62.5, so the row becomes 50. A text 60 high gives 80 and keeps it.
    return {windowSize().width, height < 0.125f * screen.height ? 0.1f * screen.height : height};
}

TableViewCell* ChatLayer::tableCellAtIndex(TableView* table, int index) {
    // Measured again with the same function that the table asks, so face and row agree. The face
    // takes 80 percent of the row both ways, which leaves a gap between neighbours.
    const Size size = tableCellSizeForIndex(table, index);
    auto* face = NineSlice::create("zirn_pdm_bg.png", size.scaled(0.8, 0.8));
    face->setTag(kCellFaceTag);
    // The cell was measured for a smaller font, so a long message has to shrink.
    face->add(Label::create(cannedMessage(index), {.font = font::kRegular,
                                                   .size = kCellTextSize,
                                                   .color = color::kYellow,
                                                   .width = 0.8f * face->getWidth(),
                                                   .height = face->getHeight(),
                                                   .align = Align::Center,
                                                   .valign = VAlign::Center,
                                                   .shrinkToFit = true}),
              {.at = face->getCenter(), .tag = kCellTextTag});
    TableViewCell* cell = cellShowing(table, face, size);
    cell->setTag(kCellTag);
    return cell;
}

void ChatLayer::tableCellTouched(TableView* table, TableViewCell* cell) {
    if (table->getTag() != kTableTag)
        return;
    // Taken from the label and not by index, so what is sent is what the player saw, even if the
    // list has changed since.
    const std::string& text = cell->getChildByTag(kCellFaceTag)->getChildByTag<Label>(kCellTextTag)->getString();
    core().sendGameMessage(_jid, text, "");

    // The seats carry bare JIDs.
    const CFriend* me = core().getMineInfo();
    // The message is built now and carried by value, so the cell and its label are not needed once
    // the delay is over. The window goes first, then the bubble appears.
    runAfter(kBubbleDelay, [message = outgoing(me ? me->GetJid().bare().Str() : "", text)] {
        core().removeChatLayer();
        core().showChatBubble(message);
    });
}

// Typed messages

void ChatLayer::sendChatButtonPressed() {
    auto* box = _backdrop ? _backdrop->getChildByTag<EditBox>(kEditBoxTag) : nullptr;
    if (!box)
        return;
    std::string text = box->getText();
    // For a text of blanks alone, find_last_not_of gives npos, and npos + 1 is 0, so the whole
    // text is erased. Otherwise "  hi " becomes "  hi" here and "hi" after the next line. Only
    // spaces are trimmed, not tabs or line breaks.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    if (text.empty())
        return;
    // Cleared before sending, because processMessage may remove the layer and the box with it.
    box->setText("");
    sendNextMessage(text);
}

void ChatLayer::processMessage(const std::string& text) {
    const CFriend* me = core().getMineInfo();
    // Only the kept copy has the name in front. The plain text is what gets sent.
    _messages.push_back(outgoing(_jid, (me ? me->GetFriendName() : "") + " says: " + text));
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_DEBUG, "ChatLayer", "sendGameMessage func call");
    core().sendGameMessage(_jid, text, "");
    if (_closeAfterSend)
        removeChat();
}

bool ChatLayer::updateNewMessageInChatTable(const GameMsgStruct& message) {
    // Without the test for an empty jid, a message that lacks a sender would match a window that
    // has no jid.
    const bool belongsHere = !_jid.empty() && (message.senderId == _jid || message.fromJid == _jid);
    if (belongsHere)
        _messages.push_back(message);
    return belongsHere;
}

NineSlice* ChatLayer::getSpriteWithText(const std::string& text, std::string_view picture) const {
    auto* bubble = NineSlice::create(picture, visibleSize().scaled(0.2, 0.11));
    // When no bubble could be made, the caller gets null and has to check for it.
    if (bubble)
        bubble->add(Label::create(text, font::kRegular, kBubbleTextSize), {.at = bubble->getCenter()});
    return bubble;
}

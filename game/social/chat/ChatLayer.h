// The chat window at the table: a list of canned messages, of which a tap sends one.
#pragma once

#include "engine/widgets/TableView.h"
#include "model/records/ChatRecords.h"
#include "ui/kit/ModalLayer.h"

class ChatLayer : public ModalLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    /// `jid` is the table's. `closeAfterSend` is about typed messages: a canned one always closes the window.
    static ChatLayer* createLayer(const std::string& jid, bool closeAfterSend);
    ChatLayer(std::string jid, bool closeAfterSend);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    std::string getJId() const { return _jid; }
    void removeChat();
    void backButton() override { removeChat(); }

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // Typed chat, for an edit box of this tag on the backdrop. The window itself has none.

    static constexpr int kEditBoxTag = 578;

    void sendChatButtonPressed();
    void sendNextMessage(const std::string& text) { processMessage(text); }
    void processMessage(const std::string& text);
    /// Keeps a message of this window's conversation, and says whether it was one.
    bool updateNewMessageInChatTable(const GameMsgStruct& message);
    const std::vector<GameMsgStruct>& messages() const { return _messages; }
    /// A speech bubble.
    engine::NineSlice* getSpriteWithText(const std::string& text, std::string_view picture) const;
    void processMessageVector(float /*elapsed*/) {}
    void updateChatTable() {}

private:
    void acceptTouchesOnPopUp();
    void createChatView();
    void closeButtonPressed() { removeChat(); }

    std::string _jid;
    bool _closeAfterSend;
    std::vector<GameMsgStruct> _messages;
    /// Null once the window is closed.
    engine::Node* _backdrop = nullptr;
};

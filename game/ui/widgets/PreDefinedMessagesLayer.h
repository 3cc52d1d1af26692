// The quick-chat list: a side panel of the player's own canned messages, with a button that adds one.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

/// Hiding leaves it in the scene, until its owner removes it.
class PreDefinedMessagesLayer : public engine::Layer,
                                private engine::TableViewDataSource,
                                private engine::TableViewDelegate {
public:
    using Callback = std::function<void(const std::string& text)>;

    /// The size that create() gives.
    static inline engine::Size LayerSize;

    static PreDefinedMessagesLayer* createPreDefinedMessagesLayer(engine::Size size);
    static PreDefinedMessagesLayer* create() { return engine::make<PreDefinedMessagesLayer>(); }

    bool init() override;
    void onEnter() override;

    /// Gets the text of a row that is tapped.
    void setPDMCallback(Callback callback) { _callback = std::move(callback); }
    void animateToShow(bool show);
    /// Shows the list's end if it is longer than the panel, and otherwise its start.
    void setContainerOffset();
    /// Adds a row that isn't saved.
    void addNewPDM(const std::string& text);
    /// Adds a row and saves it, as the button does with the chat's input.
    void addSavedPDM(const std::string& text);
    void showCloseButton();
    /// With the tap sound.
    void backButton();
    void pdmButtonSelector() { backButton(); }

private:
    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(_messages->size()); }
    engine::Size tableCellSizeForIndex(engine::TableView*, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;

    void addHiddenHeader(engine::Node& backdrop);
    void addTitleBar();
    engine::Node* addAddButton(engine::Node& backdrop);
    void addNewPdmButtonSelector();
    const std::string& append(const std::string& text);
    void refresh();
    float textHeight(int index);
    void acceptTouchesOnPopUp();
    void stopListening();

    /// The chat store's own list.
    std::vector<std::string>* _messages = nullptr;
    Callback _callback;
    int _contentWidth = 0;
    engine::Ref<engine::Label> _ruler;
    engine::Node* _panel = nullptr;
    engine::TableView* _table = nullptr;
    engine::ListenerId _touchListener = 0;
    engine::ListenerId _keyListener = 0;
};

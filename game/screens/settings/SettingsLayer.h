// The lobby's sliding settings panel: the switches, the help pages and the account.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

#include <string>
#include <vector>

class SettingsCell;

/// Slides in when it enters the scene. Hidden, it stays in the scene, parked above the screen.
class SettingsLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // ---- The panel: SettingsLayer.cpp

    static SettingsLayer* createSettings() { return create(); }
    static SettingsLayer* create() { return engine::make<SettingsLayer>(); }

    void onEnter() override;
    void onExit() override;
    void animateToShow(bool show);
    void backButton();
    /// Puts a cross over the panel's corner, in the middle of a strip that is `gap` high.
    void showCloseButton(float gap);
    /// Gives a guest, and only a guest, the row that changes the name.
    void updateIfGuestLogin();

    int numberOfCellsInTableView(engine::TableView*) override { return numrows(); }
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return {ROW_WIDTH, ROW_HEIGHT}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // ---- What the rows do: SettingsActions.cpp

    /// `cell` shows the row, and may be null.
    void allButtonCallback(SettingsCell* cell, const std::string& name);
    /// An empty address opens the game's web site.
    static void showWebView(const std::string& url, const std::string& title);

private:
    void pushLabelNames();
    int numrows() const { return static_cast<int>(_rowNames.size()); }
    void createPanel(float rowsHeight);
    void createBars(float rowsHeight);
    void slideIn();
    void acceptTouchesOnPopUp();
    void stopListening();
    bool isVolumeExpanded() const;
    void setVolumeExpanded(bool expanded);

    void followLink(const std::string& name);
    void toggleSoundSection();

    // In whole points, so that the rows meet without a seam.
    const int BG_WIDTH = static_cast<int>(0.86f * getWidth());
    const int ROW_WIDTH = BG_WIDTH;
    const int ROW_HEIGHT = static_cast<int>(0.08f * getHeight());
    /// The most that the rows take; more of them scroll.
    const int SETTING_BG_HEIGHT = static_cast<int>(0.65f * getHeight());

    std::vector<std::string> _rowNames;
    engine::Weak<engine::Node> _panel;
    engine::Weak<engine::TableView> _table;
    engine::ListenerId _touchListener = 0;
    engine::ListenerId _keyListener = 0;
};

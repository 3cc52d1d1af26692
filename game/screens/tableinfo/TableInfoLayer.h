// The table's mode, pot and stake, and its sound switch.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/kit/ModalLayer.h"

/// Starts beyond the right edge; the registry slides it in. It leaves the back key to the table.
class TableInfoLayer : public ModalLayer {
public:
    static TableInfoLayer* createTableInfoLayer(bool baazi, const std::string& pot, const std::string& chipsPerPoint);
    TableInfoLayer(bool baazi, std::string pot, std::string chipsPerPoint);

    void onEnter() override;
    void onExit() override;

    /// Slides out, and then closes.
    void backButton() override;
    void soundButtonPressed();
    static bool isSoundSetInUserDefault();

private:
    void createBackground();
    void createInfo();
    void addCaption(float rowBottom, const std::string& caption);
    void fillInfo(float rowBottom, const std::string& caption, const std::string& value);

    bool _baazi;
    std::string _pot;
    std::string _chipsPerPoint;
    engine::Size _rowSize;
    engine::Node* _panel = nullptr;
    engine::Button* _soundButton = nullptr;
};

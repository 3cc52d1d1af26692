// One row of the settings panel.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/kit/CustomTableViewCell.h"

class SettingsCell : public CustomTableViewCell {
public:
    explicit SettingsCell(engine::Size size);

    /// Makes it the row of that name, as things stand now.
    void show(const std::string& name);
    void showSwitch(bool on);
    /// The row's name, except that the account row may offer a login.
    const std::string& getCaption() const { return _caption->getString(); }

private:
    engine::Node* _background;
    engine::Node* _separator;
    engine::Label* _caption;
    engine::Sprite* _switch;
    engine::Label* _version;
};

// One friend's row in the pop-up's list of whom to ask for energy.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/kit/CustomTableViewCell.h"

class CFriend;

class EnergyRow : public CustomTableViewCell {
public:
    static constexpr engine::Size kSize{504, 95};

    /// The check box, which is the row's grandchild, is the sender of `toggled`.
    EnergyRow(const CFriend& person, bool checked, engine::Callback toggled);

    /// Returns the download's request id. The placeholder stays if it fails.
    int loadAvatar(const std::string& link);
    engine::CheckBox* getCheckBox() const { return _checkBox; }

private:
    engine::Node* _avatarClip = nullptr;
    engine::CheckBox* _checkBox = nullptr;
};

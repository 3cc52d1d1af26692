// The activity dialog. It attaches itself to the running scene, and blocks all touches and keys until it is removed.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

class LoadingDialog : public engine::Layer {
public:
    /// By which AppCore finds the open dialog.
    static constexpr int kTag = 3001;

    /// Without a text.
    LoadingDialog();
    /// The dialog can't be cancelled, whatever the last two ask for.
    explicit LoadingDialog(const std::string& text, bool cancellable = false,
                           const std::function<void(bool)>& cancelled = {});

    void setMessage(const std::string& text);
    void removeDialog();

    void showCancelButton() {}
    void removeParentTouches() {}
    void cancelPressed(engine::Node* sender);

    void onEnter() override;

private:
    void createAndShowPopUp(const std::string& text);
    void acceptTouchesOnPopUp();

    engine::ColorLayer* _backdrop;
    engine::Node* _box;
    engine::Label* _label = nullptr;
};

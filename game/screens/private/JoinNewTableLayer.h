// Play with friends: join a private table by its code, or go on to create one.
#pragma once

#include "engine/widgets/EditBox.h"
#include "ui/kit/ModalLayer.h"

class JoinNewTableLayer : public ModalLayer, public engine::EditBoxDelegate {
public:
    static JoinNewTableLayer* createJoinNewTableLayer() { return engine::make<JoinNewTableLayer>(); }

    void onEnter() override;
    void onExit() override;
    void backButton() override;

    void createNewPressed();
    void joinOtherPressed();

    void editBoxEditingDidBegin(engine::EditBox* box) override { box->setPlaceholder(""); }
    /// Only the button sends the code.
    void editBoxReturn(engine::EditBox* box) override { _code = box->getText(); }

private:
    void createBackground();
    void createItems();
    void createCodeBox(engine::Node* joinBox);

    engine::Node* _panel = nullptr;
    engine::EditBox* _codeBox = nullptr;
    std::string _code;
};

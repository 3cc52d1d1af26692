// A strip of four emoticons to pick from.
#pragma once

#include "engine/scene/Layer.h"

class ChatEmotionsLayer : public engine::Layer {
public:
    /// Emoticons are numbered from 1: laugh, cry, punch, rage.
    using Notifier = std::function<void(ChatEmotionsLayer* picker, int emoticon)>;

    static ChatEmotionsLayer* create();
    static ChatEmotionsLayer* createChatEmotionsLayer() { return create(); }

    void onEnter() override;
    void onExit() override;

    void setNotifierCallback(Notifier notifier) { _notifier = std::move(notifier); }
    void setEmoticonsLayerVisible(bool visible);
    /// At once. A hidden picker takes neither touches nor keys.
    void animateToShow(bool show);
    void buttonCallBack(engine::Node* item);

private:
    void createStrip();
    void startListening();
    void acceptTouchesOnPopUp();
    void stopListening();

    Notifier _notifier;
    engine::Node* _strip = nullptr;
    engine::ListenerId _keyListener = 0;
    bool _wasHiddenBefore = false;
};

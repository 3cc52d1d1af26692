// The presenter who offers the tutorial, and sees the player off after it.
#pragma once

#include "engine/scene/Layer.h"

/// Opened and closed through LayerManger.
class TutorialChatLayer : public engine::Layer {
public:
    /// `done` congratulates on the finished tutorial.
    static TutorialChatLayer* createTutorialChatLayer(bool done) { return engine::make<TutorialChatLayer>(done); }
    explicit TutorialChatLayer(bool done) : _done(done) {}

    void onEnter() override;
    void onExit() override;

    /// These two close the box. The congratulations leave the back key to the table under them.
    void backButton(engine::Node* sender);
    void onKeyReleased(engine::KeyEvent& event);

private:
    struct Choice {
        const char* picture;
        const char* title;
        void (TutorialChatLayer::*pressed)();
    };

    void createBackground();
    void acceptTouches();
    void createTutorialGirl();

    // What the speech box says.
    void createChatStartBox();
    void createChatYesPressed();
    void createChatNoPressed();
    void showTutorialDone();

    /// Empties the speech box first.
    void startPage(const char* title, const char* subtitle = nullptr);
    /// `top` is a share of the speech box's height.
    void addParagraph(const char* text, float top);
    /// In one row, evenly spaced.
    void addButtons(std::initializer_list<Choice> choices, float enlarged = 1);

    void yesPressed() { createChatYesPressed(); }
    void noPressed() { createChatNoPressed(); }
    void playTutorialPressed();
    void startGamePressedPressed();
    void playTutorialAgainPressed();
    void playWithRealPlayersPressed();

    const bool _done;
    engine::Node* _backdrop = nullptr;
    engine::Node* _presenter = nullptr;
    engine::Node* _speechBox = nullptr;
};

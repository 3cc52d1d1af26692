// One step's explanation, with its NEXT and PRV buttons.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class ScrollView;
} // namespace engine

enum class InfoType {
    INFO_TEXT = 0,
    INFO_BULLETS = 1,       ///< One for each line of the text.
    INFO_QUEEN_EXAMPLE = 2, ///< Under the text: a queen = 7 + 5.
    INFO_JACK_EXAMPLE = 3,  ///< Under the text: a jack = 11.
    INFO_PARAGRAPHS = 4,    ///< Drawn as INFO_TEXT.
};

/// Opened and closed through LayerManger. The table around it stays visible, and gets the touches there.
class TutorialInfoLayer : public engine::Layer {
public:
    /// Either callback may be empty.
    static TutorialInfoLayer* createInfoLayer(const std::string& title, const std::string& text,
                                              std::function<void()> next, InfoType type, bool showPrev,
                                              std::function<void()> prev);
    void onEnter() override;
    void onExit() override;

    /// Each runs its callback, and then closes whichever box is open: a callback can't open the next one at once.
    void nextButtonTapped();
    void prvButtonTapped();
    void backButton();
    void createCloseButton() {}

    /// Empty pieces are kept, except for one at the very end.
    static std::vector<std::string> split(const std::string& text, char delimiter);
    static engine::Label* getLabel(const std::string& text);

private:
    void createBackground();
    void createInfo();
    void acceptTouches();
    void addButton(const char* title, float x, void (TutorialInfoLayer::*tapped)());

    void addElementToScrollView(engine::ScrollView* view) const;
    /// Each lays the content out for a view of that width. Content taller than the view scrolls.
    engine::Node* makeContent(float width) const;
    engine::Node* makeParagraph(float width) const;
    engine::Node* makeBullets(float width) const;
    engine::Node* makeExample(float width) const;
    float textWidth() const { return 0.9f * _speechBox->getWidth(); }
    bool isExample() const { return _type == InfoType::INFO_QUEEN_EXAMPLE || _type == InfoType::INFO_JACK_EXAMPLE; }

    std::string _title;
    std::string _text;
    InfoType _type = InfoType::INFO_TEXT;
    bool _showPrevious = false;
    std::function<void()> _next;
    std::function<void()> _previous;
    engine::Node* _speechBox = nullptr;
};

/*
 * Shows a titled speech box with scrolling content, and hangs the navigation buttons below it on
 * arrows. The factory only stores the page; entering the screen builds the box first, because the
 * title, the scroll view, the text widths and the touch test all depend on it. The type of the
 * page decides whether its text becomes a block, a bullet list or a caption above a card equation.
 * A tapped button runs its callback and then has the manager close the box.
 */
#include "tutorial/TutorialInfoLayer.h"

#include "engine/Engine.h"
#include "table/sprites/CardSprite.h"
#include "tutorial/TutorialStyle.h"
#include "ui/LayerManger.h"
#include "ui/kit/Fonts.h"

#include <sstream>

using namespace engine;
using namespace tutorialStyle;

namespace {

Label* makeBlock(const std::string& text, float width, Align align = Align::Left) {
    return Label::create(
        text, {.font = font::kRegular, .size = kBodySize, .color = kTextColor, .width = width, .align = align});
}

} // namespace

TutorialInfoLayer* TutorialInfoLayer::createInfoLayer(const std::string& title, const std::string& text,
                                                      std::function<void()> next, InfoType type, bool showPrev,
                                                      std::function<void()> prev) {
    auto* box = make<TutorialInfoLayer>();
    box->_title = title;
    box->_text = text;
    box->_type = type;
    box->_showPrevious = showPrev;
    box->_next = std::move(next);
    box->_previous = std::move(prev);
    return box;
}

void TutorialInfoLayer::onEnter() {
    createBackground();
    createInfo();
    acceptTouches();
}

void TutorialInfoLayer::onExit() {
    LayerManger::getInstance()->markTutorialInfoLayerDestroyed();
}

void TutorialInfoLayer::createBackground() {
    // Centred at 0.6 of the layer's height and 0.4 high, the box spans 0.4 to 0.8 and leaves room
    // below for the arrows and buttons.
    _speechBox = add(NineSlice::create(kSpeechBox, getContentSize().scaled(0.9f, 0.4f)),
                     {.at = pointAt(0.05f, 0.6f), .anchor = anchor::kLeft});
}

void TutorialInfoLayer::createInfo() {
    // Half a line above and below the title, however many lines it has.
    auto* title = Label::create(_title, font::kBold, kTitleSize, kTitleColor);
    // A title of two lines, 120 high, gives a margin of 30. The lower bound of one line prevents a
    // division by zero.
    const float margin = title->getHeight() / static_cast<float>(2 * std::max(title->getLineCount(), 1));
    const Size box = _speechBox->getContentSize();
    _speechBox->add(title, {.at = {box.width / 2, box.height - margin}, .anchor = anchor::kTop});

    // What remains under the title and its two margins. In a box 500 high with that title it is
    // 320; the view takes 288 of it and ends 32 above the bottom edge.
    const float top = box.height - title->getHeight() - 2 * margin;
    addElementToScrollView(_speechBox->add(ScrollView::create({0.95f * box.width, 0.9f * top}),
                                           {.at = {0.05f * box.width, top}, .anchor = anchor::kTopLeft}));

    addButton("NEXT", 0.9f * box.width, &TutorialInfoLayer::nextButtonTapped);
    // The buttons are children of the layer, so x is in its coordinates. The box is anchored at
    // its left, and half a button's width added to that lines up the left edges.
    if (_showPrevious)
        addButton("PRV", _speechBox->getPositionX() + findTexture(kPlayButton)->getSize().width / 2,
                  &TutorialInfoLayer::prvButtonTapped);
}

void TutorialInfoLayer::addButton(const char* title, float x, void (TutorialInfoLayer::*tapped)()) {
    auto* arrow = Sprite::create(kSpeechArrow);
    // A tenth of the arrow reaches into the box. With the box's bottom at 400 and an arrow of 40,
    // the centre is at 384 and the top at 404.
    add(arrow, {.at = {x, _speechBox->getBoundingBox().minY() - 0.4f * arrow->getHeight()}});
    auto* button = Button::create(kPlayButton, [this, tapped] { (this->*tapped)(); });
    button->setTitle(title, font::kRegular, kBodySize);
    add(button, {.at = arrow->getPosition() - arrow->pointAt(0, 0.5f) - button->pointAt(0, 0.51f)});
}

void TutorialInfoLayer::acceptTouches() {
    // Claims only touches that begin inside the box, so that the others can reach the table.
    addTouchListener({.began = [this](Touch& touch) { return _speechBox->containsWorldPoint(touch.location); }});
}

void TutorialInfoLayer::addElementToScrollView(ScrollView* view) const {
    Node* content = makeContent(view->getWidth());
    view->setInnerSize(content->getContentSize());
    // The inner size is read back because the view may keep it larger than the content. Content of
    // 100 in an inner height of 288 has 188 to spare, which lifts text to the top; examples stay
    // at the bottom.
    const float spare = view->getInnerSize().height - content->getHeight();
    view->getContent()->add(content, {.at = {0, isExample() ? 0 : spare}});
}

Node* TutorialInfoLayer::makeContent(float width) const {
    if (_type == InfoType::INFO_TEXT || _type == InfoType::INFO_PARAGRAPHS)
        return makeParagraph(width);
    if (_type == InfoType::INFO_BULLETS)
        return makeBullets(width);
    return isExample() ? makeExample(width) : Node::create();
}

Node* TutorialInfoLayer::makeParagraph(float width) const {
    Label* block = makeBlock(_text, textWidth());
    Node* content = Node::create({width, block->getHeight()});
    content->add(block, {.at = content->getCenter()});
    return content;
}

Node* TutorialInfoLayer::makeBullets(float width) const {
    const std::vector<std::string> lines = split(_text, '\n');
    Node* content = Node::create();
    float top = 0;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        Label* bullet = getLabel("* ");
        const float indent = bullet->getWidth();
        Label* block = makeBlock(*line, textWidth() - indent);
        // An empty line still takes the height of its bullet, so its neighbours don't overlap it.
        top += line->empty() ? bullet->getHeight() : block->getHeight();
        // Centres the block in the space right of the bullet. For a view of 950, a text width of
        // 900 and an indent of 30, it is 870 wide and spans 55 to 925.
        content->add(block, {.at = {(width + indent) / 2, top}, .anchor = anchor::kTop});
        content->add(bullet, {.at = {indent / 2, top}, .anchor = anchor::kTop});
    }
    content->setContentSize({width, top});
    return content;
}

Node* TutorialInfoLayer::makeExample(float width) const {
    const bool isQueen = _type == InfoType::INFO_QUEEN_EXAMPLE;
    auto* card = CardSprite::spriteWithCard(isQueen ? Card(kQueen, CardSuit::Spade) : Card(kJack, CardSuit::Heart));
    Label* equals = getLabel("=");
    Label* sum = getLabel(isQueen ? "7 + 5" : "11");
    Label* block = makeBlock(_text, textWidth(), Align::Center);

    // The height of the equals sign serves as the gap between the text at the top and the card at
    // the bottom.
    Node* content = Node::create({width, card->getHeight() + equals->getHeight() + block->getHeight()});
    content->add(block, {.at = content->pointAt(0.5f, 1), .anchor = anchor::kTop});
    // A node without size: its origin is the middle of the equals sign, and the card and the sum
    // are placed around it.
    Node* row = content->add(Node::create(), {.at = {width / 2, card->getHeight() / 2}});
    row->add(card, {.at = {-equals->getWidth() - card->getHeight() / 2, 0}});
    row->add(equals);
    row->add(sum, {.at = {equals->getWidth() + sum->getWidth() / 2, 0}});
    return content;
}

void TutorialInfoLayer::nextButtonTapped() {
    // The callback has to run before the closing, which may destroy the layer and the callback
    // with it.
    if (_next)
        _next();
    backButton();
}

void TutorialInfoLayer::prvButtonTapped() {
    if (_previous)
        _previous();
    backButton();
}

void TutorialInfoLayer::backButton() {
    LayerManger::getInstance()->removeTutorialInfoLayer();
}

std::vector<std::string> TutorialInfoLayer::split(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // "a\n\nb\n" gives "a", "" and "b". An empty text gives no pieces, and so no bullets.
    for (std::string piece; std::getline(stream, piece, delimiter);)
        pieces.push_back(piece);
    return pieces;
}

Label* TutorialInfoLayer::getLabel(const std::string& text) {
    return Label::create(text, font::kBold, kBodySize, kTextColor);
}

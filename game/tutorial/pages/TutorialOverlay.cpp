/*
 * Keeps the pages that already have a picture, then on entering builds a shade that holds the two
 * buttons and one page sprite. The next button swaps that sprite for the page at _pageIndex, which
 * has already moved past the one on show. Leaving drops the helper, so the pages have to be set
 * again before another showing.
 */
#include "tutorial/pages/TutorialOverlay.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr Color kShade{0, 0, 0, 160};
constexpr int kPressedOpacity = 100;

constexpr const char* kShadeName = "ShadedOverlay";
constexpr const char* kPageName = "CurrentBG";
// Counts among the overlay's children; the two depths below count within the shade, where the
// buttons have to stay above the page.
constexpr int kShadeZ = 500;
constexpr int kPageZ = 800;
constexpr int kButtonsZ = 1000;

/// Null when there is no file, or it holds no picture.
TexturePtr decode(const ulmek::SharedBytes& file) {
    return file ? Texture::decode(ulmek::asText(*file)) : nullptr;
}

MenuItem* makeButton(const TexturePtr& picture, const char* name, Callback pressed) {
    auto* selected = Sprite::create(picture);
    selected->setOpacity(kPressedOpacity);
    auto* button = MenuItem::create(Sprite::create(picture), selected, std::move(pressed));
    button->setName(name);
    return button;
}

} // namespace

void TutorialOverlay::setTutHelper(const std::vector<std::string>& addresses) {
    _helper.emplace(addresses);
    dropPagesWithoutPicture();
}

void TutorialOverlay::setTutHelper(const TutorialHelper* helper) {
    _helper.emplace(helper);
    dropPagesWithoutPicture();
}

void TutorialOverlay::dropPagesWithoutPicture() {
    std::erase_if(_helper->pages, [](const TutorialPage& page) { return !page.getPicture(); });
}

void TutorialOverlay::setBtnImgs(std::string next, std::string exit) {
    _nextImage = std::move(next);
    _exitImage = std::move(exit);
}

void TutorialOverlay::setBtnImgs(const unsigned char* next, const unsigned char* exit) {
    // The pictures are stored in the helper, so without one the call changes nothing.
    if (!_helper)
        return;
    _helper->nextButtonPicture = ulmek::toBytes(reinterpret_cast<const char*>(next));
    _helper->exitButtonPicture = ulmek::toBytes(reinterpret_cast<const char*>(exit));
}

void TutorialOverlay::onEnter() {
    swallowTouches();
    Node* shade = add(ColorLayer::create(kShade), {.z = kShadeZ});
    shade->setName(kShadeName);
    addButtons(shade);
    // Has to come before showNextPage(), which reads the index and moves it on.
    _pageIndex = 0;
    showNextPage(shade);
}

void TutorialOverlay::onExit() {
    _pageIndex = 0;
    _helper.reset();
}

void TutorialOverlay::addButtons(Node* shade) {
    // The first pair that is whole: without its buttons, nothing could close the overlay.
    TexturePtr next = _helper ? decode(_helper->nextButtonPicture) : nullptr;
    TexturePtr exit = _helper ? decode(_helper->exitButtonPicture) : nullptr;
    // One missing picture is enough to give up the helper's pair, so pictures from two sources are
    // never mixed. If either name finds no texture, the built-in pair takes over.
    if ((!next || !exit) && !_nextImage.empty() && !_exitImage.empty()) {
        next = findTexture(_nextImage);
        exit = findTexture(_exitImage);
    }
    if (!next || !exit) {
        next = findTexture("button-green.png");
        exit = findTexture("glossy-red-button.png");
    }

    auto* menu = Menu::create({makeButton(next, "NxtBtn", [this] { OnButtonOnePressed(); }),
                               makeButton(exit, "ExitBtn", [this] { OnButtonTwoPressed(); })});
    menu->alignItemsHorizontally(0.1f * getWidth());
    menu->setName("ButtonMenuBar");
    shade->add(menu, {.at = pointAt(0.5f, 0.1f), .z = kButtonsZ});
}

void TutorialOverlay::showNextPage(Node* shade) {
    shade->removeChildByName(kPageName);
    shade->add(nextBGLayer(), {.z = kPageZ})->setName(kPageName);
}

Sprite* TutorialOverlay::nextBGLayer() {
    auto* page = Sprite::create();
    if (hasMorePages())
        page->setTexture(decode(_helper->pages[_pageIndex++].getPicture()));
    page->setPosition(getCenter());
    return page;
}

void TutorialOverlay::OnButtonOnePressed() {
    Node* shade = getChildByName(kShadeName);
    // With no helper this button does nothing, and the exit button is the one that closes the
    // overlay.
    if (!shade || !_helper)
        return;
    // With two pages, entering shows the first and leaves the index at 1; one press shows the
    // second, and the next finds 2 < 2 false and closes.
    if (hasMorePages())
        showNextPage(shade);
    else
        closeTutorial();
}

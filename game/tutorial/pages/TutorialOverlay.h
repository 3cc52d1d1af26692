// A tutorial of pictures, shown page by page over a dimmed screen.
#pragma once

#include "engine/scene/Layer.h"
#include "tutorial/pages/TutorialHelper.h"

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine

/// Set the pages before adding it to a scene. It forgets them when it leaves.
class TutorialOverlay : public engine::Layer {
public:
    static TutorialOverlay* create() { return engine::make<TutorialOverlay>(); }
    static TutorialOverlay* createTutorialLayer() { return create(); }
    void onEnter() override;
    void onExit() override;

    /// Both drop the pages whose picture hasn't arrived yet: of addresses, all but the cached ones.
    void setTutHelper(const std::vector<std::string>& addresses);
    void setTutHelper(const TutorialHelper* helper);
    /// By the pictures' names. If either is empty, both buttons get their default.
    void setBtnImgs(std::string next, std::string exit);
    /// By the pictures' files, each up to its first zero byte. Set the pages first. A file that holds zeros, as any
    /// PNG does, has to come with the TutorialHelper.
    void setBtnImgs(const unsigned char* next, const unsigned char* exit);

    /// Next; after the last page it closes the overlay.
    void OnButtonOnePressed();
    void OnButtonTwoPressed() { closeTutorial(); }
    void closeTutorial() { removeFromParent(); }
    /// The next page's picture; past the last one, an empty sprite.
    engine::Sprite* nextBGLayer();

private:
    void dropPagesWithoutPicture();
    bool hasMorePages() const { return _helper && _pageIndex < _helper->pages.size(); }
    void addButtons(engine::Node* shade);
    void showNextPage(engine::Node* shade);

    std::optional<TutorialHelper> _helper;
    std::size_t _pageIndex = 0;
    std::string _nextImage;
    std::string _exitImage;
};

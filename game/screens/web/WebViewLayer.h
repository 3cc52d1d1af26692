// A web page inside the game, under a title bar. A deep link or the finish address closes it.
#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
}

class WebViewLayer : public engine::Layer {
public:
    static constexpr int kTag = 649;

    static WebViewLayer* createWebView() { return create(); }
    static WebViewLayer* create() { return engine::make<WebViewLayer>(); }

    /// Only before the layer enters the scene.
    void setURLToWebView(std::string url);
    /// Only after it has.
    void setTitleToWebView(const std::string& title);

    void onEnter() override;
    /// Closes the layer.
    void backButton();

private:
    void acceptTouchesOnPopUp() { swallowTouches(); }
    void createTitleBar();
    void showCloseButton();
    void createPage(bool load);
    void stopLoadingIconSoon();

    std::string _url;
    engine::Node* _bar = nullptr;
    engine::Label* _title = nullptr;
    engine::Node* _loadingIcon = nullptr;
};

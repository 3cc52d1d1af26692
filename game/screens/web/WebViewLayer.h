// A web page inside the game, under a title bar.
#pragma once

#include "engine/scene/Layer.h"

class WebViewLayer : public engine::Layer {
public:
    static WebViewLayer* createWebView();
    void setURLToWebView(const std::string& url);
    void setTitleToWebView(const std::string& title);
};

// Shows the text and the links of a web page. It runs no scripts and loads no pictures.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

struct HttpResponse;
struct Paragraph;

/// Anchored at its centre. The callbacks run on the main thread and get the page's address.
class WebView : public Node {
public:
    static WebView* create(Size size);
    explicit WebView(Size size);

    void loadUrl(const std::string& url);
    /// Of the page that is shown or on its way.
    const std::string& getUrl() const { return _url; }

    /// Asked before every navigation but loadUrl()'s own: a tapped link or a redirect. False keeps the page.
    std::function<bool(const std::string& url)> shouldStartLoading;
    std::function<void(const std::string& url)> didFinishLoading;
    std::function<void(const std::string& url)> didFailLoading;

protected:
    void draw(Canvas& canvas) override;
    void onSizeChanged() override;

private:
    void request(const std::string& url, int redirectsLeft);
    void navigate(const std::string& url, int redirectsLeft);
    void receive(const HttpResponse& response, int redirectsLeft);
    void show(const std::vector<Paragraph>& page);

    Ref<ScrollView> _scroll;
    std::string _url;
    /// Counts the requests, so that the answer to an earlier one is dropped.
    int _requestNumber = 0;
};

} // namespace engine

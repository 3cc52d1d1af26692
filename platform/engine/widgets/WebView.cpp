/*
 * Loads a web page and sets its text as labels in a scroll view. loadUrl() goes straight to
 * request(), while tapped links and redirects pass through navigate(), which may refuse them. The
 * answer reaches receive(), which follows a redirect or has show() set the parsed paragraphs. The
 * number of redirects left travels with each request, and the full number also marks a player's
 * tap.
 */
#include "engine/widgets/WebView.h"

#include "base/Text.h"
#include "engine/graphics/Canvas.h"
#include "engine/host/Services.h"
#include "engine/net/Html.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "engine/scene/Label.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr int kMostRedirects = 10;
/// Setting more would stall the game.
constexpr std::size_t kLongestPage = 512 << 10;
constexpr std::string_view kFailureText = "The page could not be loaded.";

constexpr float kMargin = 24;
constexpr float kParagraphGap = 16;
constexpr float kTextSize = 24;
constexpr float kHeadingSize = 32;
constexpr Color kTextColor{33, 33, 33};
constexpr Color kLinkColor{20, 80, 200};

/// Holds the page's labels. A link's label is named by its address.
class PageScroll : public ScrollView {
public:
    PageScroll(Size size, std::function<void(const std::string&)> follow)
        : ScrollView(size), _follow(std::move(follow)) {}

private:
    // Plain text has an empty name, so only the labels of links answer a tap.
    void handleTap(const Touch& touch) override {
        for (const Node* label : getContent()->getChildren())
            if (!label->getName().empty() && label->containsWorldPoint(touch.location))
                return _follow(label->getName());
    }

    std::function<void(const std::string&)> _follow;
};

/// Sets paragraphs downward from y = 0, as a label for each stretch of a span on a line.
class Typesetter {
public:
    Typesetter(Node& page, float width) : _page(page), _width(width) {}

    // The spans of a paragraph share _x and _lineHeight, so a link goes on in the line of the text
    // before it. The size is set first because widthOf() depends on it.
    void add(const Paragraph& paragraph) {
        _style.size = paragraph.heading ? kHeadingSize : kTextSize;
        for (const Paragraph::Span& span : paragraph.spans)
            add(span);
        endLine();
        _depth += kParagraphGap;
    }

    float depth() const { return _depth; }

private:
    // Gathers words until the next would pass the right edge, then places them as one label. With
    // a width of 300, a space of 10 and words of 120, 100 and 90, the third would end at 330, so
    // the first two are placed and it starts a new line.
    void add(const Paragraph::Span& span) {
        _style.color = span.link.empty() ? kTextColor : kLinkColor;
        const std::string text = utf8::printable(span.text);
        const float space = widthOf(" ");
        std::string stretch;
        float width = 0;
        for (const std::string_view word : base::split(text, ' ')) {
            const float wordWidth = widthOf(word);
            // If the line is still empty, nothing is placed and _lineHeight is 0, so an overlong
            // word leaves no blank line above it. An empty word only adds a space and never breaks
            // the line.
            if (_x + width + wordWidth > _width && !word.empty()) {
                place(std::exchange(stretch, {}), std::exchange(width, 0), span.link);
                endLine();
            }
            stretch += std::string(word) + ' ';
            width += wordWidth + space;
        }
        // Every word has added a space after it, so the last one is taken off again.
        place(stretch, width - space, span.link);
    }

    void place(std::string_view text, float width, const std::string& link) {
        if (text = base::trim(text); !text.empty()) {
            _style.maxLineWidth = _width; // Breaks a word that is longer than a line.
            Label* label = Label::create(std::string(text), _style);
            label->setName(link);
            // The page's height is unknown until all is set, so y runs below 0 here and show()
            // lifts the labels afterwards.
            _page.add(label, {.at = {kMargin + _x, -_depth}, .anchor = anchor::kTopLeft});
            _lineHeight = std::max(_lineHeight, label->getHeight());
        }
        _x += width;
    }

    void endLine() {
        _depth += std::exchange(_lineHeight, 0);
        _x = 0;
    }

    float widthOf(std::string_view text) const { return _font.widthOf(text) * _style.size; }

    Node& _page;
    float _width;
    TextStyle _style;
    // Initialised from _style, so it must stay declared after it.
    const Font& _font = Font::named(_style.font);
    float _x = 0;
    float _depth = kMargin;
    float _lineHeight = 0;
};

} // namespace

WebView* WebView::create(Size size) {
    return make<WebView>(size);
}

WebView::WebView(Size size) {
    _scroll = add(make<PageScroll>(size, [this](const std::string& link) {
        // A link to a place within the page does nothing, and others are resolved against the
        // current address.
        if (!link.starts_with('#'))
            navigate(resolveUrl(_url, link), kMostRedirects);
    }));
    setAnchorPoint(anchor::kCenter);
    setContentSize(size);
}

void WebView::loadUrl(const std::string& url) {
    request(url, kMostRedirects);
}

// An empty address is ignored, and without shouldStartLoading everything is allowed. A tap comes
// with 10 redirects left and its first redirect with 9, which is how the two are told apart.
void WebView::navigate(const std::string& url, int redirectsLeft) {
    if (url.empty() || (shouldStartLoading && !shouldStartLoading(url)))
        return;
    // Only the player's own tap may open another program, a page's redirect may not.
    const std::string scheme = schemeOf(url);
    if (scheme != "http" && scheme != "https" && redirectsLeft == kMostRedirects)
        openUrl(url);
    else
        request(url, redirectsLeft);
}

void WebView::request(const std::string& url, int redirectsLeft) {
    _url = url;
    const auto answered = [this, redirectsLeft, number = ++_requestNumber](const HttpResponse& response) {
        if (number == _requestNumber)
            receive(response, redirectsLeft);
    };
    // The client hands redirects back instead of following them, so that receive() can count them
    // and navigate() can ask shouldStartLoading about each.
    HttpClient::getInstance()->send({.url = url, .followsRedirects = false}, guarded(this, answered));
}

void WebView::receive(const HttpResponse& response, int redirectsLeft) {
    if (!response.redirectUrl.empty() && redirectsLeft > 0)
        return navigate(response.redirectUrl, redirectsLeft - 1);
    // A page cut at kLongestPage still counts as loaded.
    show(parseHtml(response.succeeded ? std::string_view(response.body).substr(0, kLongestPage) : kFailureText));
    // The callback and the address are copies, so the callback may replace itself or call
    // loadUrl() while it runs.
    if (const auto callback = response.succeeded ? didFinishLoading : didFailLoading)
        callback(std::string(_url));
}

void WebView::show(const std::vector<Paragraph>& page) {
    _scroll->removeAllChildren();
    Node* content = _scroll->getContent();
    Typesetter typesetter(*content, getWidth() - 2 * kMargin);
    for (const Paragraph& paragraph : page)
        typesetter.add(paragraph);
    // Must come after the typesetting, which finds the depth, and before the loop, which needs the
    // new height. In a content 500 high, a label at -24 moves to 476.
    _scroll->setInnerSize({getWidth(), typesetter.depth() + kMargin});
    for (Node* label : content->getChildren())
        label->setPositionY(label->getPositionY() + content->getHeight());
}

void WebView::draw(Canvas& canvas) {
    canvas.fill({{}, getContentSize()});
}

void WebView::onSizeChanged() {
    _scroll->setContentSize(getContentSize());
}

} // namespace engine

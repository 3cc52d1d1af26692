// Reduces a web page to its paragraphs and links.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Paragraph {
    struct Span {
        std::string text;
        /// As the page wrote it; empty for plain text.
        std::string link;
    };

    std::vector<Span> spans;
    bool heading = false;
};

/// Takes any bytes. White space is collapsed, entities are decoded, scripts and styles are dropped.
std::vector<Paragraph> parseHtml(std::string_view html);

} // namespace engine

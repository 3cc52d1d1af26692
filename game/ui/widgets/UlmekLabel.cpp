/*
 * Makes labels in a font file and holds back a size change for a plain text: setLocalFontSize()
 * stores the size, and the next setString() applies it just before the new text.
 */
#include "ui/widgets/UlmekLabel.h"

#include "engine/storage/FileUtils.h"

#include <algorithm>

using namespace engine;

UlmekLabel* UlmekLabel::createLabelWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                           Size dimensions, Align align, VAlign valign) {
    // Only a plain text is turned down for a missing font file. An empty text counts as plain,
    // since all_of() holds for no bytes.
    if (checkIfUTF(text) && !FileUtils::getInstance()->isFileExist(fontFile))
        return nullptr;
    return make<UlmekLabel>(text, TextStyle{.font = fontFile,
                                            .size = std::trunc(fontSize),
                                            .width = dimensions.width,
                                            .height = dimensions.height,
                                            .align = align,
                                            .valign = valign});
}

bool UlmekLabel::checkIfUTF(std::string_view text) {
    constexpr unsigned char kLastSingleByte = 0x7F;
    return std::ranges::all_of(text, [](unsigned char byte) { return byte <= kLastSingleByte; });
}

void UlmekLabel::setString(std::string text) {
    // The exchange empties the pending size, so one request is applied by a single setString().
    if (const std::optional<int> size = std::exchange(_nextFontSize, std::nullopt))
        setFontSize(*size);
    Label::setString(std::move(text));
}

void UlmekLabel::setLineBreakWithoutSpace(bool breakAnywhere) {
    TextStyle style = getStyle();
    style.breakAnywhere = breakAnywhere;
    setStyle(std::move(style));
}

void UlmekLabel::setLocalFontSize(int size) {
    _nextFontSize = size;
    // A text with longer characters takes the size at once. It stays pending as well, so the next
    // setString() sets it again.
    if (!checkIfUTF(getString()))
        setFontSize(size);
}

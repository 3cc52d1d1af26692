// A label in a font file, which keeps its whole layout whatever script its text changes to.
#pragma once

#include "engine/scene/Label.h"

/// The engine draws what the file lacks, or everything if the file is missing, in the system's faces.
class UlmekLabel : public engine::Label {
public:
    /// The size is cut to a whole number. Null for a plain text whose font file is missing.
    static UlmekLabel* createLabelWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                          engine::Size dimensions = {}, engine::Align align = engine::Align::Left,
                                          engine::VAlign valign = engine::VAlign::Top);
    /// True for a plain text: valid UTF-8 in which every character is one byte.
    static bool checkIfUTF(std::string_view text);

    using Label::Label;

    void setString(std::string text) override;

    void setWidth(float width) { setDimensions(width, getStyle().height); }
    void setHorizontalAlignment(engine::Align align) { setAlignment(align); }
    void setVerticalAlignment(engine::VAlign valign) { setAlignment(getStyle().align, valign); }
    void setLineBreakWithoutSpace(bool breakAnywhere);
    /// A plain text only takes the size when the text is next set.
    void setLocalFontSize(int size);

private:
    std::optional<int> _nextFontSize;
};

// A node that shows text.
#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// Anchored at its centre. Its size is right as soon as it is made or changed; an empty text has none.
class Label : public Node {
public:
    /// Never null.
    static Label* create(std::string text, std::string font, float size, Color color = color::kWhite);
    static Label* create(std::string text, TextStyle style);
    explicit Label(std::string text = {}, TextStyle style = {});

    /// UTF-8; a bad byte shows as the replacement character.
    virtual void setString(std::string text);
    const std::string& getString() const { return _text; }

    void setStyle(TextStyle style);
    TextStyle getStyle() const;
    void setFont(std::string font);
    void setFontSize(float size);
    float getFontSize() const { return _style.size; }
    void setDimensions(float width, float height);
    void setMaxLineWidth(float width);
    void setAlignment(Align align);
    void setAlignment(Align align, VAlign valign);
    void setShrinkToFit(bool shrink);
    int getLineCount() const { return _lineCount; }

protected:
    void draw(Canvas& canvas) override;

private:
    void layOut();

    std::string _text;
    TextStyle _style;
    int _lineCount = 0;
    PicturePtr _picture;
    Rect _pictureBox;
};

} // namespace engine

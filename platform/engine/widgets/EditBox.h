// A field for one line of typed text.
#pragma once

#include "engine/input/InputRouter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Control.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    /// For what the player types, not for setText().
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    /// Follows editBoxEditingDidEnd() whenever the player ends the editing: by the return key, the back key or a
    /// touch elsewhere. EditBox::wasReturnKeyPressed() tells the first from the others.
    virtual void editBoxReturn(EditBox*) {}
};

/// A tap begins the editing. Leaving the screen ends it without a word to the delegate.
class EditBox : public Control, private TextReceiver {
public:
    /// The background is a picture's name, stretched in nine slices; it may be empty. Never null.
    static EditBox* create(Size size, std::string_view background = {});
    EditBox(Size size, std::string_view background);
    ~EditBox() override;

    /// Borrowed.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    void setText(std::string text);
    const std::string& getText() const { return _text; }
    /// Of the text and the placeholder.
    void setFont(const std::string& font, float size);
    void setFontColor(Color color);
    /// Shown while the text is empty.
    void setPlaceholder(std::string text);
    const std::string& getPlaceholder() const { return _placeholder->getString(); }
    void setPlaceholderFont(std::string font, float size);
    void setPlaceholderColor(Color color);
    /// In characters; limits typing only. 0 is no limit.
    void setMaxLength(int characters) { _maxLength = characters; }

    void beginEditing();
    /// Tells the delegate that the editing ended, but not of a return.
    void stopEditing();
    bool isEditing() const { return _editing; }
    bool wasReturnKeyPressed() const { return _returnKeyPressed; }

    std::string getPictureName() const override { return _background->getPictureName(); }
    void onExit() override;

protected:
    void draw(Canvas& canvas) override;
    void handleTouch(TouchPhase phase, const Touch& touch) override;

private:
    void insertText(std::string_view text) override;
    void pressKey(Key key) override;
    void endEditing() override;
    bool coversWorldPoint(Vec2 point) const override { return hitTest(point); }

    void releaseKeyboard();
    void replaceRange(std::size_t from, std::size_t to, std::string_view text);
    void moveCaret(std::size_t offset);
    float widthUpTo(std::size_t offset) const;
    float textLeft() const;

    Ref<NineSlice> _background;
    Ref<Label> _label;
    Ref<Label> _placeholder;
    EditBoxDelegate* _delegate = nullptr;
    std::string _text;
    /// A byte offset into the text, and its distance from the text's left end.
    std::size_t _caret = 0;
    float _caretX = 0;
    bool _caretLit = false;
    int _maxLength = 0;
    bool _editing = false;
    bool _returnKeyPressed = false;
};

} // namespace engine

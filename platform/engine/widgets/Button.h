// The image button, the check box and the slider.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Control.h"

namespace engine {

/// Of its normal picture's size until setContentSize() stretches it. It darkens for a state that has no picture.
class Button : public Control {
public:
    /// Never null.
    static Button* create(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    static Button* create(std::string_view normal, Callback click);
    static Button* create(std::string_view normal, std::string_view pressed, Callback click);
    Button();

    /// The button takes the normal picture's size, unless it has been given a size of its own.
    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    /// Stretches the pictures in nine slices.
    void setSliced(bool sliced) { _sliced = sliced; }
    std::string getPictureName() const override { return _normal->getPictureName(); }

    /// Shows a centred title, which is a child of the button, and returns it.
    Label* setTitle(std::string text, std::string font, float size, Color color = color::kWhite);
    /// Null until there is one.
    Label* getTitle() const { return _title; }

protected:
    void draw(Canvas& canvas) override;
    void onSizeChanged() override;

private:
    Ref<NineSlice> _normal;
    Ref<NineSlice> _pressedFace;
    Ref<NineSlice> _disabledFace;
    Weak<Label> _title;
    bool _sliced = false;
};

/// A tap flips it and then calls the onClick() callback.
class CheckBox : public Control {
public:
    /// Of the box's size, unchecked. Never null.
    static CheckBox* create(std::string_view box, std::string_view mark, Callback changed = {});

    /// Calls nothing.
    void setChecked(bool checked) { _checked = checked; }
    bool isChecked() const { return _checked; }
    std::string getPictureName() const override;

protected:
    void draw(Canvas& canvas) override;
    void handleTouch(TouchPhase phase, const Touch& touch) override;

private:
    TexturePtr _box;
    TexturePtr _mark;
    bool _checked = false;
};

/// A ball on a bar. The bar and its filled part stretch in nine slices to setContentSize().
class Slider : public Control {
public:
    /// Of the bar's size, at 0 %. Never null.
    static Slider* create(std::string_view bar, std::string_view fill, std::string_view ball);
    Slider(std::string_view bar, std::string_view fill, std::string_view ball);

    /// Clamped to 0 to 100. Calls nothing.
    void setPercent(int percent);
    int getPercent() const { return _percent; }
    /// Called when a finger changes the percentage.
    void onChange(std::function<void(int percent)> callback) { _changed = std::move(callback); }

    /// The bar or the ball.
    bool hitTest(Vec2 worldPoint) const override;
    std::string getPictureName() const override { return _bar->getPictureName(); }

protected:
    void draw(Canvas& canvas) override;
    void handleTouch(TouchPhase phase, const Touch& touch) override;

private:
    Rect ballBox() const;

    Ref<NineSlice> _bar;
    Ref<NineSlice> _fill;
    TexturePtr _ball;
    int _percent = 0;
    std::function<void(int)> _changed;
};

} // namespace engine

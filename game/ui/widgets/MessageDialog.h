// A message box of its own: a panel, a text that shrinks to fit, and a close button.
#pragma once

#include "ui/kit/ModalLayer.h"

enum CALL_BACK_TYPE : int { CALL_BACK_CLOSED = 1 };

/// Whoever makes one adds it to a scene.
class MessageDialog : public ModalLayer {
public:
    using Callback = std::function<void(CALL_BACK_TYPE)>;

    /// Null when the panel's picture is missing. The callback may be empty.
    static MessageDialog* create(std::string text, std::string picture, Callback callback);
    MessageDialog(std::string text, std::string picture, Callback callback);

    bool init() override { return createComponent(); }

    /// Makes it modal, and lets the back key close it.
    void acceptTouches();
    void backButton() override;

private:
    bool createComponent();

    std::string _text;
    std::string _picture;
    Callback _callback;
};

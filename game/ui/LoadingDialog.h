// The activity dialog. It attaches itself to the running scene.
#pragma once

#include "engine/scene/Layer.h"

class LoadingDialog : public engine::Layer {
public:
    explicit LoadingDialog(const std::string& text);
    void setMessage(const std::string& text);
    void removeDialog();
};

// The base of a search field's delegate: it writes each step of the editing to the engine's log.
#pragma once

#include "engine/core/Log.h"
#include "engine/widgets/EditBox.h"

class LoggingEditBoxDelegate : public engine::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(engine::EditBox* box) override {
        engine::debugLog("editBox %p DidBegin !", static_cast<void*>(box));
    }
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override {
        engine::debugLog("editBox %p TextChanged, text: %s ", static_cast<void*>(box), text.c_str());
    }
    void editBoxEditingDidEnd(engine::EditBox* box) override {
        engine::debugLog("editBox %p DidEnd !", static_cast<void*>(box));
    }
    void editBoxReturn(engine::EditBox* box) override {
        engine::debugLog("editBox %p was returned !", static_cast<void*>(box));
    }
};

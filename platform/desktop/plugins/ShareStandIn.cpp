// The share sheet and the messaging apps: the text is shown and goes to the clipboard.
#include "desktop/plugins/SimulationBox.h"
#include "desktop/plugins/StandIn.h"
#include "engine/host/Services.h"
#include "sdk/plugin/PluginListeners.h"
#include "sdk/plugin/Vocabulary.h"

namespace desktop {

void defineShare(StandIn& plugin, const StandInOptions& options) {
    // Each method, and which of its arguments is the message.
    constexpr std::pair<const char*, std::size_t> kMethods[] = {
        {"share", 1},        {"shareWithShortMessage", 1}, {"shareWithApplicationList", 2}, {"shareViaWhatsApp", 0},
        {"shareViaMail", 2}, {"shareViaTwitter", 0},
    };
    const auto copy = options.setClipboard ? options.setClipboard : engine::setClipboardText;

    for (const auto& [method, index] : kMethods) {
        plugin.on(method, [report = plugin.report, copy, index = index](const java::Arguments& arguments) {
            const std::string text = textAt(arguments, index);
            copy(text);
            SimulationBox::show(
                {.title = "Copied to the clipboard",
                 .text = text,
                 .note = "Nothing was sent. Paste it wherever you like.",
                 .dismiss = {"Done", [report] { report(plugin::event::kShare, plugin::kShareClosed); }}});
        });
    }
}

} // namespace desktop

// A fresh profile on the desktop's device, with no plugins, and wrappers that start anew.
#pragma once

#include "common/TempDir.h"
#include "desktop/device/Device.h"
#include "plugins/ScriptedPlugin.h"
#include "stage/Stage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <utility>

namespace test {

using java::PluginKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class SdkTest : public testing::Test {
protected:
    SdkTest();
    ~SdkTest() override;

    /// Forgets all that the wrappers and the caches hold in memory.
    static void restart();
    /// Runs the main queue until it is empty.
    static void runMainThread();
    /// Also waits for the transfers of both web clients.
    static void settle();

    /// What the listeners and callbacks have added to `heard` since this was last asked.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }
    /// A callback that adds its name and its flag or text to `heard`.
    auto hear(const std::string& name) {
        return [this, name](const auto& result) { heard.push_back(fmt::format("{} {}", name, result)); };
    }

    TempDir profile;
    std::optional<desktop::Device> device;
    Stage stage;
    std::vector<std::string> heard;
};

} // namespace test

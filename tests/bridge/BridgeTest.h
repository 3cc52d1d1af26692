// A fresh profile, and a Java side that has only the methods that the test gives it.
#pragma once

#include "base/Files.h"
#include "base/MainQueue.h"
#include "common/TempDir.h"
#include "java/MethodTable.h"
#include "log/Log.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/device/GameHooks.h"
#include "sdk/device/PushNotificationHelper.h"
#include "sdk/location/LocationManager.h"
#include "sdk/location/LocationRetriever.h"

#include <gmock/gmock.h>

namespace test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class BridgeTest : public testing::Test {
protected:
    static constexpr std::string_view kGivesText = "()Ljava/lang/String;";
    static constexpr std::string_view kTextToText = "(Ljava/lang/String;)Ljava/lang/String;";

    BridgeTest() {
        base::setWritablePath(profile.path());
        javaSide->startRecording();
        java::setBackend(javaSide);
    }
    /// The helpers live as long as the process: the next test finds them as a new launch would.
    ~BridgeTest() override {
        ulmek::DeviceHelper::getInstance()->reset();
        ulmek::PushNotificationHelper::getInstance()->reset();
        ulmek::LocationManager::resetInstance();
        ulmek::LocationRetriever::resetInstance();
        ulmek::Log::Destruct();
        ulmek::setAppHooks({});
        ulmek::setSessionHooks({});
        java::setBackend(nullptr);
    }

    static void runMainThread() {
        while (base::MainQueue::drain() > 0) {
        }
    }

    static std::string logFile() { return base::readFile(ulmek::Log::getInstance()->getLogFileName()).value_or(""); }

    /// Runs `action` and returns what it wrote to the platform's log.
    static std::string platformLogOf(const std::function<void()>& action) {
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }

    /// A callback that adds its flag and texts to `heard`.
    auto hear(std::string who) {
        return [this, who](bool ok, const auto&... texts) {
            heard.push_back(((who + (ok ? " yes" : " no")) + ... + (" " + texts)));
        };
    }

    TempDir profile;
    std::shared_ptr<java::MethodTable> javaSide = std::make_shared<java::MethodTable>();
    std::vector<std::string> heard;
};

} // namespace test

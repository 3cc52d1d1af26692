#include "BridgeTest.h"

#include "sdk/device/NativeCallbacks.h"
#include "sdk/location/LocationManager.h"
#include "sdk/location/LocationRetriever.h"
#include "sdk/location/ProtocolGeneric.h"

namespace test {
namespace {

using LocationTest = BridgeTest;

struct SilentPlugin : java::Plugin {
    java::PluginKind kind() const override { return java::PluginKind::Generic; }
    java::Value call(const std::string&, const java::Arguments&, java::Returns) override { return {}; }
};

TEST_F(LocationTest, JavaIsAskedUntilBothCoordinatesAreKnown) {
    ulmek::LocationManager& manager = *ulmek::LocationManager::getInstance();
    EXPECT_EQ(manager.getLocationSync(hear("first"), false), (LocationStruct{"0.0", "0.0"}));
    ulmek::native::onLocationUpdate(true, "1.5", "0.0");
    runMainThread();
    manager.getLocation(hear("second"), false);
    ulmek::native::onLocationUpdate(false, "1.5", "2.5");
    runMainThread();
    EXPECT_THAT(heard, ElementsAre("first yes 1.5 0.0", "second no 1.5 2.5"));

    heard.clear();
    manager.getLocation(hear("forced"), true);
    EXPECT_THAT(heard, IsEmpty());
    manager.getLocation(hear("known"), false);
    EXPECT_THAT(heard, ElementsAre("forced yes 1.5 2.5", "known yes 1.5 2.5"));
    EXPECT_THAT(javaSide->callsOf("getLocation"), SizeIs(3));
}

TEST_F(LocationTest, WithoutItsPluginTheRetrieverNeverAnswers) {
    ulmek::LocationRetriever::getInstance()->getLocation(hear("login"));
    ulmek::onPluginLocationUpdated("LocationRetriever", true, "1", "2");
    runMainThread();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(logFile(), "Problem in loading LocationRetriever PlugIn\n");
}

TEST_F(LocationTest, AGenericPluginWithoutAListenerReportsToItsCallback) {
    java::installPlugin("Silent", [] { return std::make_shared<SilentPlugin>(); });
    auto loaded = plugin::load<ulmek::ProtocolGeneric>("Silent");
    ulmek::onPluginLocationUpdated("Silent", true, "too", "early");
    loaded->setCallback(hear("callback"));
    ulmek::onPluginLocationUpdated("Silent", true, "1", "2");
    loaded.reset();
    ulmek::onPluginLocationUpdated("Silent", true, "too", "late");
    EXPECT_THAT(heard, ElementsAre("callback yes 1 2"));
}

} // namespace
} // namespace test

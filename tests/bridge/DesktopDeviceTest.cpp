#include "BridgeTest.h"

#include "base/Settings.h"
#include "desktop/device/Device.h"
#include "desktop/device/Formats.h"
#include "desktop/device/Identity.h"
#include "engine/storage/UserDefault.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/device/GameHelper.h"
#include "sdk/device/GameHooks.h"
#include "sdk/device/HelperJni.h"
#include "sdk/device/MailSenderAndr.h"
#include "sdk/device/PushNotificationHelper.h"
#include "sdk/location/LocationManager.h"
#include "sdk/location/LocationRetriever.h"

#include <climits>

namespace test {
namespace {

using ulmek::DeviceHelper;

class DesktopDeviceTest : public BridgeTest {
protected:
    desktop::Device device{{
        .openUrl =
            [this](const std::string& url, const std::function<void(bool)>& opened) {
                heard.push_back(url);
                opened(true);
            },
        .notify = [this](const std::string& title, const std::string& text) { heard.push_back(title + ": " + text); },
    }};
    DeviceHelper& helper = *DeviceHelper::getInstance();
};

TEST_F(DesktopDeviceTest, AnswersEveryMethodThatTheBridgeCalls) {
    using namespace ulmek;
    device.methods().startRecording();
    for (const auto ask : {getAndroidIdJNI, getAppNameJNI, getAppVersionJNI, getInstallerStoreNameJNI,
                           getAllowedPermissionsJNI, getDeviceSizeTypeJNI, getDeviceOEMJNI, getDeviceModelJNI,
                           getDeviceOSVersionJNI, getOperatorJNI, getNetworkTypeJNI, getCountryJNI, getCurrencyCodeJNI})
        EXPECT_NE(ask(), "");
    EXPECT_TRUE(helper.isAppOnForeground());
    EXPECT_EQ(helper.getCurrencyInFormat(1'234'567), "$1,234,567");
    EXPECT_EQ(helper.getCurrencyInShortFormat(1'234'567), "$1.23M");
    EXPECT_EQ(GameHelper::getChipsInFormat(1'234'567), "1,234,567");
    EXPECT_EQ(GameHelper::getChipsInShortFormat(1'234'567), "12.34 L");
    helper.getInstalledApplications();
    GameHelper::playVibration();
    GameHelper::getLocation();
    GameHelper::printCrashlyticsLog("line");
    MailSenderAndr::WriteEmailTo("to", "subject", "body", {});
    Log::getInstance()->setFileWrite(false, "");

    for (const java::MethodTable::Call& call : device.methods().calls())
        EXPECT_FALSE(call.missing) << call.name;
}

TEST_F(DesktopDeviceTest, TheIdsBelongToTheProfileAndTheGuestsPasswordIsInNoFile) {
    ulmek::Log::getInstance()->setLogMask(ulmek::Log::kAllLevels);
    ulmek::Log::getInstance()->setFileWrite(true, "");
    const std::string password = helper.getAndroidId();
    const std::string id = helper.getNormalizedDeviceId();
    EXPECT_THAT(password, testing::MatchesRegex("[0-9a-f]{16}"));
    runMainThread();
    engine::UserDefault::getInstance()->flush();
    for (const auto& file : std::filesystem::directory_iterator(profile.path()))
        EXPECT_THAT(base::readFile(file).value(), Not(HasSubstr(password))) << file;

    const TempDir otherProfile;
    base::setWritablePath(otherProfile.path());
    EXPECT_NE(desktop::androidId(), password);
    base::setWritablePath(profile.path());
    EXPECT_EQ(desktop::androidId(), password);
    EXPECT_EQ(desktop::deviceId(), id);
}

TEST_F(DesktopDeviceTest, ASeedMakesTheSameIdsForANewProfile) {
    const auto idsOf = [](const TempDir& folder, std::optional<std::uint64_t> seed) {
        base::setWritablePath(folder.path());
        return std::pair(desktop::androidId(seed), desktop::deviceId(seed));
    };
    const TempDir first, second, third, unseeded;
    const auto ids = idsOf(first, 6201);
    EXPECT_THAT(ids.first, testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_NE(ids.first, ids.second);
    EXPECT_EQ(idsOf(second, 6201), ids);
    EXPECT_NE(idsOf(third, 6202), ids);
    EXPECT_EQ(idsOf(first, 6202), ids) << "A profile keeps the ids that it has.";
    EXPECT_NE(idsOf(unseeded, std::nullopt), ids);
    base::setWritablePath(profile.path());
}

TEST_F(DesktopDeviceTest, WhatAPhoneReportsArrivesThroughTheMainQueue) {
    base::Settings::set("device.location", "28.6, 77.2");
    base::Settings::set("device.referral", "from=test");
    ulmek::setAppHooks({.setSafeArea = [&](auto...) { heard.push_back("safe area"); },
                        .trackAttribution = [&](const std::string& referral) { heard.push_back(referral); }});
    ulmek::setSessionHooks({.setPushToken = [&](const std::string& token) { hear("push")(!token.empty()); }});
    helper.deepLinkListener = [&](const java::StringMap& link) { heard.push_back(link.at("play_private")); };
    helper.SetNetworkChangeListener(hear("network"));
    EXPECT_TRUE(helper.IsNetworkAvailable());

    device.reportLaunch();
    ulmek::LocationManager::getInstance()->getLocation(hear("manager"), false);
    ulmek::LocationRetriever::getInstance()->getLocation(hear("plugin"));
    ulmek::PushNotificationHelper::getInstance()->EnablePushNotification();
    device.openDeepLink("ulmekvexlo://vexlo?play_private=4711");
    device.setNetworkAvailable(false);
    EXPECT_THAT(heard, IsEmpty());

    runMainThread();
    EXPECT_THAT(heard, testing::UnorderedElementsAre("safe area", "from=test", "manager yes 28.6 77.2",
                                                     "plugin yes 28.6 77.2", "push yes", "4711", "network no"));
    EXPECT_THAT(helper.getAdvertisingId(), SizeIs(36));
}

TEST_F(DesktopDeviceTest, MailNotificationsAndPicturesLeaveTheGame) {
    GameHelper::WriteEmailTo("help@vexlo.test?bcc=x", "1+1 &", "a\nb");
    GameHelper::ShowActionBarNotification("Title", true, "Text", "picture.png");
    ASSERT_TRUE(base::writeFileAtomically(profile / "shot.png", "pixels"));
    helper.saveAndGetImagePathInExternalStorage("shot.png", hear("saved"));
    runMainThread();
    helper.saveAndGetImagePathInExternalStorage("missing.png", hear("saved"));
    runMainThread();
    EXPECT_THAT(heard, ElementsAre("mailto:help@vexlo.test%3Fbcc%3Dx?subject=1%2B1%20%26&body=a%0Ab", "Title: Text",
                                   "saved yes " + (profile / "pictures/shot.png").string(), "saved no "));
}

TEST_F(DesktopDeviceTest, WhatWaitsForTheHostIsDroppedWithTheDevice) {
    std::optional<desktop::Device> brief;
    brief.emplace(desktop::Device::Host{
        .openUrl = [this](const std::string& url, const auto&) { heard.push_back(url); },
        .notify = [this](const std::string&, const std::string& text) { heard.push_back(text); },
    });
    GameHelper::WriteEmailTo("help@vexlo.test", "subject", "body");
    GameHelper::ShowActionBarNotification("Title", true, "Text", "");
    brief.reset();
    runMainThread();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(DesktopDeviceTest, AQueryIsDecoded) {
    const std::pair<std::string, java::StringMap> cases[] = {
        {"ulmekvexlo://vexlo?a=1&b=x%20y+z&a=2", {{"a", "1"}, {"b", "x y z"}}},
        {"intent://v?page=https%3A%2F%2Fa.test%3Fb%3D1%26c#Intent;d=2;end", {{"page", "https://a.test?b=1&c"}}},
        {"x://y?flag&&=lost&page=https://a.test/?b=1", {{"flag", ""}, {"page", "https://a.test/?b=1"}}},
        {"x://y?a=%zz%-1%4&b=%", {{"a", "%zz%-1%4"}, {"b", "%"}}},
        {"x://y#?a=1", {}},
    };
    for (const auto& [url, parameters] : cases)
        EXPECT_EQ(helper.getKeyValueFromUrl(url), parameters) << url;
}

TEST(DesktopFormatsTest, NumbersAreGroupedAndShortenedTowardZero) {
    const std::tuple<long long, std::string, std::string, std::string> cases[] = {
        {0, "0", "0", "0"},
        {-999, "-999", "-999", "-999"},
        {1'050, "1,050", "1.05K", "1,050"},
        {-150'000, "-150,000", "-150K", "-1.5 L"},
        {999'999, "999,999", "999.99K", "9.99 L"},
        {2'000'000'000, "2,000,000,000", "2B", "200 Cr"},
        {LLONG_MIN, "-9,223,372,036,854,775,808", "-9,223,372.03T", "-922,337,203,685.47 Cr"},
    };
    for (const auto& [number, grouped, thousands, lakhs] : cases) {
        EXPECT_EQ(desktop::groupDigits(number), grouped);
        EXPECT_EQ(desktop::inThousands(number), thousands);
        EXPECT_EQ(desktop::inLakhsOrCrores(number), lakhs);
    }
}

} // namespace
} // namespace test

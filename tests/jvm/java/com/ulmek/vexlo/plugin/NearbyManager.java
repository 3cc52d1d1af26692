package com.ulmek.vexlo.plugin;

public class NearbyManager {
    static native void nativeOnSubscribeResult(String className, String first, String second, String third);
    static native void nativeOnNearbyConnectSuccess(String className);
    static native void nativeOnNearbyConnectDenied(String className);
    static native void nativeOnPublishSuccess(String className);
    static native void nativeOnSubcribeSuccess(String className);
    static native void nativeOnStopPublishSuccess(String className);
    static native void nativeOnStopSubscribeSuccess(String className);
    static native void nativeOnStopConnectionSuccess(String className);
    static native void nativeOnPublisherLost(String className, String first, String second, String third);

    int getPluginKind() { return 7; }

    void reportEverything(String name) {
        nativeOnSubscribeResult(name, "a", "b", "c");
        nativeOnNearbyConnectSuccess(name);
        nativeOnNearbyConnectDenied(name);
        nativeOnPublishSuccess(name);
        nativeOnSubcribeSuccess(name);
        nativeOnStopPublishSuccess(name);
        nativeOnStopSubscribeSuccess(name);
        nativeOnStopConnectionSuccess(name);
        nativeOnPublisherLost(name, "x", null, "z");
    }
}

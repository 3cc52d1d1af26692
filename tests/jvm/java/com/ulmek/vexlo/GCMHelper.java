package com.ulmek.vexlo;

public class GCMHelper {
    static native void onPushTokenReceived(String token);

    static void getPushToken() { Probe.onJavaThread(() -> onPushTokenReceived("push-token")); }
}

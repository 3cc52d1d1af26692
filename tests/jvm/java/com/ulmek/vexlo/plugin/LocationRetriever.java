package com.ulmek.vexlo.plugin;

import com.ulmek.vexlo.Probe;

public class LocationRetriever {
    static native void nativeOnLocationUpdated(String className, boolean ok, String latitude, String longitude);

    int getPluginKind() { return 8; }

    void getLocation() {
        Probe.onJavaThread(() -> nativeOnLocationUpdated("com/ulmek/vexlo/plugin/LocationRetriever", true, "3.5", "4.5"));
    }
}

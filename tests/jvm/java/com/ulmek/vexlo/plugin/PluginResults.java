package com.ulmek.vexlo.plugin;

class PluginResults {
    static native void nativeOnResult(String className, String event, int code, Object... values);
    static native void nativeOnUlmekAdsResult(String className, int adType, int code, String unitId, String message);
}

package com.ulmek.DeviceHelper;

public class NetworkChangedReceiver {
    public static native void reachabilityCallback(boolean reachable);
}

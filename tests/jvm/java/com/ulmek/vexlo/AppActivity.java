package com.ulmek.vexlo;

public class AppActivity {
    static native void HandlerCallback();
    static native void setSafeArea(int top, int bottom, int left, int right);

    static String printCrashlyticsLog() { return "no arguments"; }
}

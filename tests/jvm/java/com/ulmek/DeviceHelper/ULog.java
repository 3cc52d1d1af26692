package com.ulmek.DeviceHelper;

import com.ulmek.vexlo.Probe;

public class ULog {
    static native String getLogFileName();
    static native String getTimeStamp();

    static void setFileWrite(boolean on) { Probe.note(on, getLogFileName(), getTimeStamp().length()); }
}

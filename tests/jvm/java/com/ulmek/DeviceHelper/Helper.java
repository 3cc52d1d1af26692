package com.ulmek.DeviceHelper;

import com.ulmek.vexlo.Probe;
import java.util.Map;
import org.json.JSONObject;

public class Helper {
    public static native void deepIntegratedMessageRecieved(JSONObject data);
    public static native void deviceIdCb(boolean ok, String id);
    public static native void onLocationUpdate(boolean ok, String latitude, String longitude);
    public static native void externalStorageImageCb(boolean ok, String path);
    public static native void advertisingIdReceived(String id);
    public static native void attributionTrack(String referral);

    static boolean isNetworkAvailable() { return true; }
    static void getAdvertisingId() { Probe.onJavaThread(() -> advertisingIdReceived("ad-id")); }
    static String getDeviceModel() { return Probe.AWKWARD; }
    static String getOperator() { return null; }
    static String getDeviceOEM() { throw new IllegalStateException(); }

    static JSONObject getKeyValueFromUrl(String url) {
        return url.isEmpty() ? null : Probe.watch(new JSONObject(Map.of("url", Probe.watch(url), "count", 3)));
    }

    static void zip(String[] files, String archive) {
        Probe.note(Probe.watch(files).length, Probe.watch(files[files.length - 1]), archive);
    }

    static void WriteEmailTo(String to, String subject, String body, String file) {
        Probe.note(to, subject, body, file);
    }
}

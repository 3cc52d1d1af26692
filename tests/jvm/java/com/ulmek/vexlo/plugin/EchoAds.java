package com.ulmek.vexlo.plugin;

import com.ulmek.vexlo.Probe;
import java.util.Hashtable;
import java.util.Map;

/** Reports back whatever it is given. */
public class EchoAds {
    public EchoAds() { Probe.watch(this); }

    int getPluginKind() { return 1; }
    boolean isReady(String unit) { return unit.equals("ready"); }
    float half(int number) { return number / 2f; }

    void echo(String text, int number, float fraction, boolean flag, String[] texts, Hashtable<String, String> map) {
        Probe.watch(map);
        Probe.onJavaThread(() -> PluginResults.nativeOnResult(
            getClass().getName(), "echo", 5, text, number, fraction, flag, texts, map, new Map[] {map, null}, null));
    }

    void closeAds(Hashtable<String, String> info) {
        PluginResults.nativeOnUlmekAdsResult("EchoAds", 3, 2, info.get("unit"), "closed");
    }
}

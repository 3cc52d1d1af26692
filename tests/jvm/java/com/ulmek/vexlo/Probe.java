package com.ulmek.vexlo;

import com.ulmek.DeviceHelper.Helper;
import com.ulmek.DeviceHelper.NetworkChangedReceiver;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CompletableFuture;
import java.util.stream.Collectors;
import org.json.JSONObject;

/** Starts the C++ tests, and lets them see what happened in Java. */
public class Probe {
    public static final String AWKWARD = "Zoë\0 हिन्दी 😀";

    private static final StringBuffer notes = new StringBuffer();
    private static final List<WeakReference<Object>> watched = new ArrayList<>();

    private static native int runTests();

    public static int run(String library) {
        System.load(library);
        return runTests();
    }

    /** Waits for the action, and passes on what it throws. */
    public static void onJavaThread(Runnable action) {
        CompletableFuture.runAsync(action, task -> new Thread(task).start()).join();
    }

    public static void note(Object... values) { notes.append(Arrays.toString(values)); }

    static String takeNotes() {
        String taken = notes.toString();
        notes.setLength(0);
        return taken;
    }

    /** A reference that the native side leaks keeps a watched object alive. */
    public static <T> T watch(T object) {
        watched.add(new WeakReference<>(object));
        return object;
    }

    static int countSurvivors() {
        System.gc();
        return (int) watched.stream().filter(reference -> reference.get() != null).count();
    }

    static int countThreads() { return Thread.getAllStackTraces().size(); }

    static String codePoints(String text) {
        return watch(watch(text).codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(" ")));
    }

    static void reportEverything() {
        onJavaThread(() -> {
            AppActivity.setSafeArea(1, 2, 3, 4);
            Helper.attributionTrack(AWKWARD);
            NetworkChangedReceiver.reachabilityCallback(false);
            Helper.deviceIdCb(true, "id");
            Helper.onLocationUpdate(true, "1.5", "2.5");
            Helper.externalStorageImageCb(false, null);
            Helper.deepIntegratedMessageRecieved(new JSONObject(Map.of("play_private", 4711)));
        });
    }

    static void drainWhilePaused() { onJavaThread(AppActivity::HandlerCallback); }
}

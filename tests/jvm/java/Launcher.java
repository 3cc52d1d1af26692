import java.net.URL;
import java.net.URLClassLoader;

/** Gives the app a class loader of its own, as a phone does. A native thread doesn't find that one by itself. */
public class Launcher {
    public static void main(String[] arguments) throws Exception {
        URL classes = Launcher.class.getProtectionDomain().getCodeSource().getLocation();
        ClassLoader app = new URLClassLoader(new URL[] {classes}, ClassLoader.getPlatformClassLoader());
        Object status = app.loadClass("com.ulmek.vexlo.Probe").getMethod("run", String.class).invoke(null, arguments[0]);
        System.exit((Integer) status);
    }
}

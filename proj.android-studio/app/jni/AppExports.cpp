// What the JVM calls when it loads the library, and the native methods of the app's own Java classes.

#include "java/jni/Convert.h"
#include "java/jni/JniBackend.h"
#include "sdk/device/NativeCallbacks.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    java::setBackend(java::jni::makeBackend(vm));
    return java::backend() ? java::jni::kVersion : JNI_ERR;
}

JNIEXPORT void JNICALL Java_com_ulmek_vexlo_AppActivity_HandlerCallback(JNIEnv*, jclass) {
    ulmek::native::onBackgroundHandlerCallback();
}

JNIEXPORT void JNICALL Java_com_ulmek_vexlo_AppActivity_setSafeArea(JNIEnv*, jclass, jint top, jint bottom, jint left,
                                                                    jint right) {
    ulmek::native::onSafeAreaFromJava(top, bottom, left, right);
}

JNIEXPORT void JNICALL Java_com_ulmek_vexlo_GCMHelper_onPushTokenReceived(JNIEnv* env, jclass, jstring token) {
    ulmek::native::onPushTokenFromJava(java::jni::toText(env, token));
}

} // extern "C"

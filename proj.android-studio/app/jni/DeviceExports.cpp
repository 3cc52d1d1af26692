// The native methods of the maker's Java classes.

#include "java/jni/Convert.h"
#include "log/Log.h"
#include "sdk/device/NativeCallbacks.h"

using java::jni::toJava;
using java::jni::toMap;
using java::jni::toText;

extern "C" {

JNIEXPORT void JNICALL Java_com_ulmek_DeviceHelper_NetworkChangedReceiver_reachabilityCallback(JNIEnv*, jclass,
                                                                                               jboolean reachable) {
    ulmek::native::reachabilityCallback(reachable);
}

JNIEXPORT void JNICALL Java_com_ulmek_DeviceHelper_Helper_deepIntegratedMessageRecieved(JNIEnv* env, jclass,
                                                                                        jobject data) {
    ulmek::native::deepIntegratedMessageRecieved(toMap(env, data));
}

JNIEXPORT void JNICALL Java_com_ulmek_DeviceHelper_Helper_deviceIdCb(JNIEnv* env, jclass, jboolean ok, jstring id) {
    ulmek::native::deviceIdCb(ok, toText(env, id));
}

JNIEXPORT void JNICALL Java_com_ulmek_DeviceHelper_Helper_onLocationUpdate(JNIEnv* env, jclass, jboolean ok,
                                                                           jstring latitude, jstring longitude) {
    ulmek::native::onLocationUpdate(ok, toText(env, latitude), toText(env, longitude));
}

JNIEXPORT void JNICALL Java_com_ulmek_DeviceHelper_Helper_externalStorageImageCb(JNIEnv* env, jclass, jboolean ok,
                                                                                 jstring path) {
    ulmek::native::externalStorageImageCb(ok, toText(env, path));
}

JNIEXPORT void JNICALL Java_com_ulmek_DeviceHelper_Helper_advertisingIdReceived(JNIEnv* env, jclass, jstring id) {
    ulmek::native::advertisingIdReceived(toText(env, id));
}

JNIEXPORT void JNICALL Java_com_ulmek_DeviceHelper_Helper_attributionTrack(JNIEnv* env, jclass, jstring referral) {
    ulmek::native::attributionTrack(toText(env, referral));
}

JNIEXPORT jstring JNICALL Java_com_ulmek_DeviceHelper_ULog_getLogFileName(JNIEnv* env, jclass) {
    return toJava(env, ulmek::Log::getInstance()->getLogFileName());
}

JNIEXPORT jstring JNICALL Java_com_ulmek_DeviceHelper_ULog_getTimeStamp(JNIEnv* env, jclass) {
    return toJava(env, ulmek::Log::getTimeStamp());
}

} // extern "C"

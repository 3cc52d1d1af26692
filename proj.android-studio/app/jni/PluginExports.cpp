// The native methods through which the Java plugins report.

#include "java/jni/Convert.h"
#include "sdk/location/ProtocolGeneric.h"
#include "sdk/location/ProtocolNearby.h"
#include "sdk/plugin/PluginKinds.h"

using java::jni::toText;

namespace {

/// A plugin may name its class with or without the package.
std::string pluginName(JNIEnv* env, jstring className) {
    const std::string name = toText(env, className);
    return name.substr(name.find_last_of("./") + 1);
}

} // namespace

extern "C" {

/// Any result of any plugin. sdk/plugin/Vocabulary.h lists the events and their values.
JNIEXPORT void JNICALL Java_com_ulmek_vexlo_plugin_PluginResults_nativeOnResult(JNIEnv* env, jclass, jstring className,
                                                                                jstring event, jint code,
                                                                                jobjectArray values) {
    java::deliverPluginResult(pluginName(env, className), {toText(env, event), code, java::jni::toValues(env, values)});
}

JNIEXPORT void JNICALL Java_com_ulmek_vexlo_plugin_PluginResults_nativeOnUlmekAdsResult(JNIEnv* env, jclass,
                                                                                        jstring className, jint adType,
                                                                                        jint code, jstring unitId,
                                                                                        jstring message) {
    plugin::onUlmekAdsResultFromJava(pluginName(env, className), adType, code, toText(env, unitId),
                                     toText(env, message));
}

JNIEXPORT void JNICALL Java_com_ulmek_vexlo_plugin_LocationRetriever_nativeOnLocationUpdated(
    JNIEnv* env, jclass, jstring className, jboolean ok, jstring latitude, jstring longitude) {
    ulmek::onPluginLocationUpdated(pluginName(env, className), ok, toText(env, latitude), toText(env, longitude));
}

JNIEXPORT void JNICALL Java_com_ulmek_vexlo_plugin_NearbyManager_nativeOnSubscribeResult(JNIEnv* env, jclass,
                                                                                         jstring className,
                                                                                         jstring first, jstring second,
                                                                                         jstring third) {
    ulmek::onNearbySubscribeResult(pluginName(env, className), toText(env, first), toText(env, second),
                                   toText(env, third));
}

JNIEXPORT void JNICALL Java_com_ulmek_vexlo_plugin_NearbyManager_nativeOnPublisherLost(JNIEnv* env, jclass,
                                                                                       jstring className, jstring first,
                                                                                       jstring second, jstring third) {
    ulmek::onNearbyPublisherLost(pluginName(env, className), toText(env, first), toText(env, second),
                                 toText(env, third));
}

JNIEXPORT void JNICALL Java_com_ulmek_vexlo_plugin_NearbyManager_nativeOnNearbyConnectSuccess(JNIEnv* env, jclass,
                                                                                              jstring className) {
    ulmek::onNearbyConnectSuccess(pluginName(env, className));
}

JNIEXPORT void JNICALL Java_com_ulmek_vexlo_plugin_NearbyManager_nativeOnNearbyConnectDenied(JNIEnv* env, jclass,
                                                                                             jstring className) {
    ulmek::onNearbyConnectDenied(pluginName(env, className));
}

JNIEXPORT void JNICALL Java_com_ulmek_vexlo_plugin_NearbyManager_nativeOnPublishSuccess(JNIEnv* env, jclass,
                                                                                        jstring className) {
    ulmek::onNearbyPublishSuccess(pluginName(env, className));
}

JNIEXPORT void JNICALL Java_com_ulmek_vexlo_plugin_NearbyManager_nativeOnSubcribeSuccess(JNIEnv* env, jclass,
                                                                                         jstring className) {
    ulmek::onNearbySubscribeSuccess(pluginName(env, className));
}

JNIEXPORT void JNICALL Java_com_ulmek_vexlo_plugin_NearbyManager_nativeOnStopPublishSuccess(JNIEnv* env, jclass,
                                                                                            jstring className) {
    ulmek::onNearbyStopPublishSuccess(pluginName(env, className));
}

JNIEXPORT void JNICALL Java_com_ulmek_vexlo_plugin_NearbyManager_nativeOnStopSubscribeSuccess(JNIEnv* env, jclass,
                                                                                              jstring className) {
    ulmek::onNearbyStopSubscribeSuccess(pluginName(env, className));
}

JNIEXPORT void JNICALL Java_com_ulmek_vexlo_plugin_NearbyManager_nativeOnStopConnectionSuccess(JNIEnv* env, jclass,
                                                                                               jstring className) {
    ulmek::onNearbyStopConnectionSuccess(pluginName(env, className));
}

} // extern "C"

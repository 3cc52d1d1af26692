// Conversions between Java objects and C++ values. Each new Java object is a local reference.
#pragma once

#include "java/Value.h"

#include <jni.h>

#include <string_view>

namespace java::jni {

/// Releases every local reference that was made while it lived. A thread that Java didn't start never returns to
/// Java, so nothing else would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    /// Ends the frame now, and returns a reference to `result` that outlives it.
    jobject keep(jobject result);

private:
    JNIEnv* _env;
    bool _open;
};

/// Says whether an exception was pending. No other JNI call is allowed while one is.
bool clearException(JNIEnv* env);

/// Real UTF-8, where JNI's own functions would split an emoji in two. Null is the empty text.
std::string toText(JNIEnv* env, jstring text);
/// A byte that isn't UTF-8 becomes U+FFFD.
jstring toJava(JNIEnv* env, std::string_view text);

/// Of a JSONObject or a Map. Values become their texts; null is the empty map.
StringMap toMap(JNIEnv* env, jobject object);
/// Of an Object[] of strings, boxed flags and numbers, maps, and arrays of strings or of maps.
Arguments toValues(JNIEnv* env, jobjectArray objects);

jobject toStringArray(JNIEnv* env, const StringList& texts);
jobject toHashtable(JNIEnv* env, const StringMap& map);

} // namespace java::jni

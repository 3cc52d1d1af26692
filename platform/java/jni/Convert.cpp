/*
 * Converts between C++ values and Java objects through JNI. toValue() chooses the C++ type by the
 * object's class, while toText(), toMap() and describe() read objects by calling their Java
 * methods. Helpers that make local references open a LocalFrame, which frees them on return, and
 * keep() carries a single one out to the caller. callObject() and callPrimitive() clear a Java
 * exception at once and give null or zero instead, so callers can go on using JNI.
 */
#include "java/jni/Convert.h"

#include <utility>

namespace java::jni {
namespace {

// Loops open a frame for each item, so this needs to cover one step and not a whole array or map.
constexpr jint kFrameCapacity = 32;

/// Null when the object is, when it lacks the method, or when the method throws.
template <class... Args>
jobject callObject(JNIEnv* env, jobject object, const char* name, const char* signature, Args... arguments) {
    if (!object)
        return nullptr;
    LocalFrame frame(env);
    const jmethodID method = env->GetMethodID(env->GetObjectClass(object), name, signature);
    // A failed lookup leaves a NoSuchMethodError pending, which the next line clears like an
    // exception from the call itself.
    const jobject result = method ? env->CallObjectMethod(object, method, arguments...) : nullptr;
    return frame.keep(clearException(env) ? nullptr : result);
}

/// The result of a method that the object is known to have. `call` is JNI's function for its type.
template <class Result>
Result callPrimitive(JNIEnv* env, Result (JNIEnv::*call)(jobject, jmethodID, ...), jobject object, const char* name,
                     const char* signature) {
    const LocalFrame frame(env);
    const Result result = (env->*call)(object, env->GetMethodID(env->GetObjectClass(object), name, signature));
    // After an exception the call's result is undefined, so zero or false stands in for it.
    return clearException(env) ? Result() : result;
}

bool isA(JNIEnv* env, jobject object, const char* className) {
    const LocalFrame frame(env);
    // JNI counts null as an instance of every class, hence the test of the object first.
    return object && env->IsInstanceOf(object, env->FindClass(className));
}

// Null gives an empty text, as callObject() and toText() both pass null along.
std::string describe(JNIEnv* env, jobject object) {
    const LocalFrame frame(env);
    return toText(env, static_cast<jstring>(callObject(env, object, "toString", "()Ljava/lang/String;")));
}

// A null array gives an empty list. The frame inside the loop frees each element before the next,
// so a long array can't use up the local references.
template <class Item>
std::vector<Item> convertEach(JNIEnv* env, jobject objects, Item (*convert)(JNIEnv*, jobject)) {
    const auto array = static_cast<jobjectArray>(objects);
    std::vector<Item> items;
    for (jsize index = 0, count = array ? env->GetArrayLength(array) : 0; index < count; ++index) {
        const LocalFrame frame(env);
        items.push_back(convert(env, env->GetObjectArrayElement(array, index)));
    }
    return items;
}

Value toValue(JNIEnv* env, jobject object) {
    // Null becomes an empty text and not the "nothing" alternative.
    if (!object || isA(env, object, "java/lang/String"))
        return describe(env, object);
    if (isA(env, object, "java/lang/Boolean"))
        return callPrimitive(env, &JNIEnv::CallBooleanMethod, object, "booleanValue", "()Z") != JNI_FALSE;
    // Must come before Number, of which Integer is a subclass. Other numbers become floats, so a
    // Long of 5 arrives as 5.0f.
    if (isA(env, object, "java/lang/Integer"))
        return callPrimitive(env, &JNIEnv::CallIntMethod, object, "intValue", "()I");
    if (isA(env, object, "java/lang/Number"))
        return callPrimitive(env, &JNIEnv::CallFloatMethod, object, "floatValue", "()F");
    // Must come before Object[], since a String[] is one of those too.
    if (isA(env, object, "[Ljava/lang/String;"))
        return convertEach(env, object, describe);
    if (isA(env, object, "[Ljava/lang/Object;"))
        return convertEach(env, object, toMap);
    return toMap(env, object);
}

} // namespace

LocalFrame::LocalFrame(JNIEnv* env) : _env(env), _open(env->PushLocalFrame(kFrameCapacity) == JNI_OK) {}

LocalFrame::~LocalFrame() {
    keep(nullptr);
}

// Closes the frame at most once: after an explicit keep(), the destructor's own call does nothing.
// The result is valid in the outer frame, and if no frame was opened it comes back unchanged.
jobject LocalFrame::keep(jobject result) {
    return std::exchange(_open, false) ? _env->PopLocalFrame(result) : result;
}

// Most JNI functions mustn't be called while an exception is pending, so this has to follow a call
// that may throw before the next one is made.
bool clearException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    if (pending)
        env->ExceptionClear();
    return pending;
}

std::string toText(JNIEnv* env, jstring text) {
    const LocalFrame frame(env);
    // JNI's own text functions use a modified UTF-8, in which a character beyond U+FFFF takes 6
    // bytes and not 4. Java's getBytes gives the standard form.
    const auto bytes = static_cast<jbyteArray>(
        callObject(env, text, "getBytes", "(Ljava/lang/String;)[B", env->NewStringUTF("UTF-8")));
    if (!bytes)
        return {};
    const jsize size = env->GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(size), '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    LocalFrame frame(env);
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(size);
    // When memory runs out the array is null, and it mustn't be filled.
    if (clearException(env))
        return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    // The constructor decodes standard UTF-8, which NewStringUTF would not. The charset's name is
    // plain ASCII, the same in both forms.
    const jclass type = env->FindClass("java/lang/String");
    const jobject result = env->NewObject(type, env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes,
                                          env->NewStringUTF("UTF-8"));
    return static_cast<jstring>(frame.keep(clearException(env) ? nullptr : result));
}

StringMap toMap(JNIEnv* env, jobject object) {
    const LocalFrame frame(env);
    // Whatever isn't a Map is read as a JSONObject. An object without a keys() method gives no
    // iterator, and so an empty map.
    const bool isJson = !isA(env, object, "java/util/Map");
    const jobject keys = isJson ? callObject(env, object, "keys", "()Ljava/util/Iterator;")
                                : callObject(env, callObject(env, object, "keySet", "()Ljava/util/Set;"), "iterator",
                                             "()Ljava/util/Iterator;");
    StringMap map;
    // If hasNext() throws, callPrimitive() gives false and the loop ends.
    while (keys && callPrimitive(env, &JNIEnv::CallBooleanMethod, keys, "hasNext", "()Z")) {
        const LocalFrame entryFrame(env);
        const jobject key = callObject(env, keys, "next", "()Ljava/lang/Object;");
        if (!key) // Also what a map gives that is being changed, and it would go on giving it.
            break;
        const jobject value = isJson ? callObject(env, object, "opt", "(Ljava/lang/String;)Ljava/lang/Object;", key)
                                     : callObject(env, object, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", key);
        // Values are kept as their toString() text, so a number 5 becomes "5" and a null an empty
        // text.
        map[describe(env, key)] = describe(env, value);
    }
    return map;
}

Arguments toValues(JNIEnv* env, jobjectArray objects) {
    return convertEach(env, objects, toValue);
}

jobject toStringArray(JNIEnv* env, const StringList& texts) {
    LocalFrame frame(env);
    const jobjectArray array =
        env->NewObjectArray(static_cast<jsize>(texts.size()), env->FindClass("java/lang/String"), nullptr);
    if (clearException(env))
        return nullptr;
    jsize index = 0;
    for (const std::string& text : texts) {
        // The array holds its own reference to the text, so the local one can go after each item.
        const LocalFrame itemFrame(env);
        env->SetObjectArrayElement(array, index++, toJava(env, text));
    }
    return frame.keep(array);
}

jobject toHashtable(JNIEnv* env, const StringMap& map) {
    LocalFrame frame(env);
    const jclass type = env->FindClass("java/util/Hashtable");
    const jobject table = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    if (clearException(env))
        return nullptr;
    for (const auto& [key, value] : map) {
        const LocalFrame entryFrame(env);
        // A Hashtable takes no nulls: if a text couldn't be made, put() throws, callObject()
        // clears that and the entry is left out.
        callObject(env, table, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", toJava(env, key),
                   toJava(env, value));
    }
    return frame.keep(table);
}

} // namespace java::jni

#include "java/jni/Invoke.h"

#include "java/jni/Convert.h"

namespace java::jni {
namespace {

constexpr std::string_view kString = "Ljava/lang/String;";
constexpr std::string_view kHashtable = "Ljava/util/Hashtable;";
constexpr std::string_view kJsonObject = "Lorg/json/JSONObject;";
/// No method has a parameter of this type.
constexpr std::string_view kUnsupported = "V";

/// The Java type as which a value is passed.
struct TypeOf {
    std::string_view operator()(bool) const { return "Z"; }
    std::string_view operator()(int) const { return "I"; }
    std::string_view operator()(float) const { return "F"; }
    std::string_view operator()(const std::string&) const { return kString; }
    std::string_view operator()(const StringList&) const { return "[Ljava/lang/String;"; }
    std::string_view operator()(const StringMap&) const { return kHashtable; }
    std::string_view operator()(const StringMapList&) const { return kUnsupported; }
    std::string_view operator()(std::monostate) const { return kUnsupported; }
};

struct ToJava {
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(const std::string& text) const { return {.l = toJava(env, text)}; }
    jvalue operator()(const StringList& texts) const { return {.l = toStringArray(env, texts)}; }
    jvalue operator()(const StringMap& map) const { return {.l = toHashtable(env, map)}; }
    jvalue operator()(const StringMapList&) const { return {.l = nullptr}; }
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }

    JNIEnv* env;
};

/// JNI checks nothing here: an argument of the wrong type would corrupt the JVM.
std::optional<std::vector<jvalue>> convertArguments(JNIEnv* env, std::string_view parameters,
                                                    const Arguments& arguments) {
    std::vector<jvalue> converted;
    for (const Value& argument : arguments) {
        const std::string_view type = std::visit(TypeOf(), argument);
        if (!parameters.starts_with(type))
            break;
        parameters.remove_prefix(type.size());
        converted.push_back(std::visit(ToJava{env}, argument));
    }
    if (!parameters.empty())
        return std::nullopt;
    return converted;
}

struct Call {
    /// JNI has two functions for each type of result.
    template <class Result>
    Result run(Result (JNIEnv::*onObject)(jobject, jmethodID, const jvalue*),
               Result (JNIEnv::*onClass)(jclass, jmethodID, const jvalue*)) const {
        return object ? (env->*onObject)(object, method, arguments) : (env->*onClass)(type, method, arguments);
    }

    /// An exception stays pending.
    Value runFor(std::string_view result) const {
        if (result == "Z")
            return run(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) != JNI_FALSE;
        if (result == "I")
            return run(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);
        if (result == "F")
            return run(&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA);
        if (result == "V") {
            run(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
            return {};
        }
        const jobject returned = run(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
        if (env->ExceptionCheck())
            return {};
        if (result == kString)
            return toText(env, static_cast<jstring>(returned));
        return toMap(env, returned);
    }

    JNIEnv* env;
    jclass type;
    jobject object;
    jmethodID method;
    const jvalue* arguments;
};

bool isSupportedResult(std::string_view type) {
    return type == "V" || type == "Z" || type == "I" || type == "F" || type == kString || type == kJsonObject ||
           type == kHashtable;
}

std::string_view typeOf(Returns returns) {
    switch (returns) {
    case Returns::Flag:
        return "Z";
    case Returns::Integer:
        return "I";
    case Returns::Float:
        return "F";
    case Returns::Text:
        return kString;
    case Returns::Nothing:
        break;
    }
    return "V";
}

} // namespace

std::optional<Value> invoke(JNIEnv* env, jclass type, jobject object, std::string_view name, std::string_view signature,
                            const Arguments& arguments) {
    const LocalFrame frame(env);
    const auto find = object ? &JNIEnv::GetMethodID : &JNIEnv::GetStaticMethodID;
    const jmethodID method = (env->*find)(type, std::string(name).c_str(), std::string(signature).c_str());
    if (clearException(env))
        return std::nullopt;

    const std::size_t close = signature.find(')');
    const std::string_view resultType = signature.substr(close + 1);
    const auto converted = convertArguments(env, signature.substr(1, close - 1), arguments);
    if (!converted || !isSupportedResult(resultType))
        return std::nullopt;

    Value result = Call{env, type, object, method, converted->data()}.runFor(resultType);
    if (clearException(env))
        return std::nullopt;
    return result;
}

std::string signatureFor(const Arguments& arguments, Returns returns) {
    std::string signature = "(";
    for (const Value& argument : arguments)
        signature += std::visit(TypeOf(), argument);
    return signature.append(")").append(typeOf(returns));
}

} // namespace java::jni

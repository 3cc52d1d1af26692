#include "java/jni/JniBackend.h"

#include "java/jni/Convert.h"
#include "java/jni/Invoke.h"

#include <algorithm>

namespace java::jni {
namespace {

/// Null when the JVM is shutting down.
JNIEnv* envOfThisThread(JavaVM* vm) {
    struct Attachment {
        ~Attachment() {
            if (vm)
                vm->DetachCurrentThread();
        }
        JavaVM* vm = nullptr;
    };
    thread_local Attachment attachment;

    void* env = nullptr;
    if (vm->GetEnv(&env, kVersion) == JNI_EDETACHED && vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK)
        attachment.vm = vm;
    return static_cast<JNIEnv*>(env);
}

class GlobalRef {
public:
    GlobalRef(JavaVM* vm, jobject object) : _vm(vm), _object(env()->NewGlobalRef(object)) {}
    GlobalRef(const GlobalRef&) = delete;
    GlobalRef& operator=(const GlobalRef&) = delete;

    ~GlobalRef() {
        if (JNIEnv* current = env())
            current->DeleteGlobalRef(_object);
    }

    JavaVM* vm() const { return _vm; }
    JNIEnv* env() const { return envOfThisThread(_vm); }
    jobject get() const { return _object; }

private:
    JavaVM* _vm;
    jobject _object;
};

class JniPlugin : public Plugin {
public:
    JniPlugin(JavaVM* vm, jobject object) : _object(vm, object) {}

    PluginKind kind() const override {
        return static_cast<PluginKind>(as<int>(callMethod("getPluginKind", {}, Returns::Integer)));
    }

    Value call(const std::string& method, const Arguments& arguments, Returns returns) override {
        return callMethod(method, arguments, returns);
    }

private:
    Value callMethod(std::string_view method, const Arguments& arguments, Returns returns) const {
        JNIEnv* env = _object.env();
        if (!env)
            return {};
        const LocalFrame frame(env);
        const jobject object = _object.get();
        return invoke(env, env->GetObjectClass(object), object, method, signatureFor(arguments, returns), arguments)
            .value_or(Value());
    }

    GlobalRef _object;
};

class JniBackend : public Backend {
public:
    JniBackend(JavaVM* vm, jobject classLoader) : _classLoader(vm, classLoader) {}

    std::optional<Value> callStatic(const Method& method, const Arguments& arguments) override {
        JNIEnv* env = _classLoader.env();
        if (!env)
            return std::nullopt;
        const LocalFrame frame(env);
        const jclass type = findClass(env, std::string(method.className));
        return type ? invoke(env, type, nullptr, method.name, method.signature, arguments) : std::nullopt;
    }

    std::shared_ptr<Plugin> loadPlugin(const std::string& name) override {
        JNIEnv* env = _classLoader.env();
        if (!env)
            return nullptr;
        const LocalFrame frame(env);
        const jclass type = findClass(env, std::string(kPluginPackage) + name);
        const jmethodID constructor = type ? env->GetMethodID(type, "<init>", "()V") : nullptr;
        const jobject object = constructor ? env->NewObject(type, constructor) : nullptr;
        if (clearException(env) || !object)
            return nullptr;
        return std::make_shared<JniPlugin>(_classLoader.vm(), object);
    }

private:
    /// Through the app's class loader: on a thread that Java didn't start, FindClass sees only the system's classes.
    jclass findClass(JNIEnv* env, std::string name) const {
        std::ranges::replace(name, '/', '.');
        const jobject loader = _classLoader.get();
        const jmethodID loadClass =
            env->GetMethodID(env->GetObjectClass(loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        const jobject type = env->CallObjectMethod(loader, loadClass, toJava(env, name));
        return clearException(env) ? nullptr : static_cast<jclass>(type);
    }

    GlobalRef _classLoader;
};

} // namespace

std::shared_ptr<Backend> makeBackend(JavaVM* vm) {
    JNIEnv* env = envOfThisThread(vm);
    const LocalFrame frame(env);
    const jclass activity = env->FindClass(std::string(kAppActivity).c_str());
    if (clearException(env))
        return nullptr;
    const jobject loader = env->CallObjectMethod(
        activity, env->GetMethodID(env->GetObjectClass(activity), "getClassLoader", "()Ljava/lang/ClassLoader;"));
    if (clearException(env))
        return nullptr;
    return std::make_shared<JniBackend>(vm, loader);
}

} // namespace java::jni

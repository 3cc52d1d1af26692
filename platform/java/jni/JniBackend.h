// The door to Java, opened onto a real JVM.
#pragma once

#include "java/Java.h"

#include <jni.h>

namespace java::jni {

inline constexpr jint kVersion = JNI_VERSION_1_6;

/// A plugin is the class of its name in this package, with a constructor without arguments and the method
/// `int getPluginKind()`. Maps reach it as Hashtables.
inline constexpr std::string_view kPluginPackage = "com/ulmek/vexlo/plugin/";

/// Call it from JNI_OnLoad, where the app's classes can be found. Null when the app's activity isn't among them.
/// A thread is attached to the JVM at its first call and detached when it ends.
std::shared_ptr<Backend> makeBackend(JavaVM* vm);

} // namespace java::jni

// Calls one Java method, converting its arguments and its result as its signature says.
#pragma once

#include "java/Plugin.h"

#include <jni.h>

#include <optional>
#include <string_view>

namespace java::jni {

/// A method of `object`, or a static one of `type` when that is null. Empty when the method is missing or throws, or
/// when the arguments don't fit the signature.
std::optional<Value> invoke(JNIEnv* env, jclass type, jobject object, std::string_view name, std::string_view signature,
                            const Arguments& arguments);

/// The signature of the method that takes just these arguments.
std::string signatureFor(const Arguments& arguments, Returns returns);

} // namespace java::jni

// Texts between UTF-8 and Java strings. JNI's own "modified UTF-8" is avoided: it garbles characters beyond
// the basic plane, and a malformed text may abort the virtual machine.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace landlord {

/// A new local reference; bad bytes are replaced. Null, with a Java exception pending, when memory is out.
jstring toJava(JNIEnv* env, std::string_view utf8);

/// Empty for null. Leaves no reference behind.
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace landlord

#pragma once
// Values that cross the Java bridge: null, the primitive kinds, strings, objects and runnables.
#include <functional>
#include <string>
#include <variant>

namespace engine {

class JavaObject;

// A closure handed to the Java side, e.g. to run on the Android UI thread.
struct JavaRunnable {
    std::function<void()> run;
};

using JavaValue =
    std::variant<std::monostate, bool, int, long long, float, double, std::string, JavaObject, JavaRunnable>;

// The parameter kinds of a fake method's signature, in the order of JavaValue's alternatives.
enum class JavaType { Void, Bool, Int, Long, Float, Double, String, Object, Runnable };

}  // namespace engine

/*
 * Sends instance calls to the C++ bodies of the object's class and turns bridge values into text
 * for the records. CallWith picks the overload, runs its body and records the call with its
 * result; a null object stops before all of that.
 */
#include "engine/services/JavaObject.h"

#include <charconv>

#include "engine/services/JavaRuntime.h"

namespace engine {
namespace {

// Gives the shortest text that reads back as the same number, whatever the locale: 0.1f becomes
// "0.1".
template <typename F>
std::string Number(F f) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return ec == std::errc() ? std::string(buf, end) : "?";
}

}  // namespace

std::string JavaObject::className() const {
    return instance_ && instance_->type ? instance_->type->name : "";
}

std::string JavaObject::Describe() const {
    if (!instance_) return "null";
    return className() + "@" + std::to_string(instance_->id);
}

JavaValue JavaObject::CallWith(const std::string& method, std::vector<JavaValue> args) const {
    if (!instance_ || !instance_->type) return {};
    const JavaMethod* m = JavaRuntime::Resolve(instance_->type->methods, method, args);
    JavaValue result;
    if (m && m->body) result = m->body(*this, args);
    // Recorded after the body, since the result is part of the record; whatever the body itself
    // logs therefore comes first.
    JavaRuntime::RecordCall(Describe(), method, args, m, result);
    return result;
}

JavaValue JavaObject::GetField(const std::string& /*field*/) const {
    // The fakes keep their instance data in C++; no instance field is read through the bridge.
    return {};
}

// Works only while the JavaType enumerators stand in the same order as the alternatives of
// JavaValue.
JavaType TypeOf(const JavaValue& value) {
    return static_cast<JavaType>(value.index());
}

// Suffixes tell the number types apart: 5 is an int, 5L a long long and 0.5f a float, though a
// whole double such as 1.0 prints as plain "1".
std::string DescribeJava(const JavaValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(long long l) const { return std::to_string(l) + "L"; }
        std::string operator()(float f) const { return Number(f) + "f"; }
        std::string operator()(double d) const { return Number(d); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const JavaObject& o) const { return o.Describe(); }
        std::string operator()(const JavaRunnable&) const { return "<runnable>"; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace engine

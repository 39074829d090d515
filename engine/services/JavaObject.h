#pragma once
// An object on the Java side of the bridge, reached by instance calls and fields by name. A null
// object answers every call with an empty value.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/services/JavaValue.h"

namespace engine {

struct JavaInstance;

class JavaObject {
  public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaInstance> instance) : instance_(std::move(instance)) {}

    bool IsNull() const { return instance_ == nullptr; }
    explicit operator bool() const { return !IsNull(); }
    // "com.example.Thing", empty for null.
    std::string className() const;
    // "com.example.Thing@3", "null" for null.
    std::string Describe() const;
    const std::shared_ptr<JavaInstance>& instance() const { return instance_; }
    bool operator==(const JavaObject& other) const { return instance_ == other.instance_; }

    // A call by name; the fake picks the method whose signature fits the arguments. No such method:
    // recorded, and the result is empty. On a null object nothing happens.
    JavaValue CallWith(const std::string& method, std::vector<JavaValue> args) const;
    template <typename R = void, typename... Args>
    R Call(const std::string& method, Args&&... args) const;

    JavaValue GetField(const std::string& field) const;
    template <typename R>
    R Get(const std::string& field) const;

  private:
    std::shared_ptr<JavaInstance> instance_;
};

// Turns a C++ argument into a bridge value (text to a Java string).
template <typename T>
JavaValue ToJava(T&& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, JavaValue>) {
        return std::forward<T>(value);
    } else if constexpr (std::is_same_v<V, bool>) {
        return JavaValue(std::in_place_type<bool>, value);
    } else if constexpr (std::is_same_v<V, int>) {
        return JavaValue(std::in_place_type<int>, value);
    } else if constexpr (std::is_same_v<V, long long> || std::is_same_v<V, long>) {
        return JavaValue(std::in_place_type<long long>, static_cast<long long>(value));
    } else if constexpr (std::is_same_v<V, float>) {
        return JavaValue(std::in_place_type<float>, value);
    } else if constexpr (std::is_same_v<V, double>) {
        return JavaValue(std::in_place_type<double>, value);
    } else if constexpr (std::is_convertible_v<T, std::string>) {
        return JavaValue(std::in_place_type<std::string>, std::string(std::forward<T>(value)));
    } else if constexpr (std::is_same_v<V, JavaObject>) {
        return JavaValue(std::in_place_type<JavaObject>, std::forward<T>(value));
    } else {
        static_assert(std::is_same_v<V, JavaRunnable>, "no Java form for this type");
        return JavaValue(std::in_place_type<JavaRunnable>, std::forward<T>(value));
    }
}

// The value as R; R's empty value when it holds something else.
template <typename R>
R JavaCast(const JavaValue& value) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_same_v<R, JavaValue>) {
        return value;
    } else {
        if (const R* r = std::get_if<R>(&value)) return *r;
        return R{};
    }
}

JavaType TypeOf(const JavaValue& value);
// For records: strings quoted, objects as Class@id.
std::string DescribeJava(const JavaValue& value);

template <typename R, typename... Args>
R JavaObject::Call(const std::string& method, Args&&... args) const {
    return JavaCast<R>(CallWith(method, std::vector<JavaValue>{ToJava(std::forward<Args>(args))...}));
}

template <typename R>
R JavaObject::Get(const std::string& field) const {
    return JavaCast<R>(GetField(field));
}

}  // namespace engine

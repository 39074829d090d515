#pragma once
// A Java class by its full name, for static fields and static calls. Off Android, or for a class the
// device does not have, it reads as null and every call gives an empty value.
#include <memory>
#include <string>
#include <vector>

#include "engine/services/JavaObject.h"

namespace engine {

struct JavaClassDef;

class JavaClass {
  public:
    explicit JavaClass(std::string name);

    bool IsNull() const { return def_ == nullptr; }
    explicit operator bool() const { return !IsNull(); }
    const std::string& name() const { return name_; }

    JavaValue CallStaticWith(const std::string& method, std::vector<JavaValue> args) const;
    template <typename R = void, typename... Args>
    R CallStatic(const std::string& method, Args&&... args) const {
        return JavaCast<R>(
            CallStaticWith(method, std::vector<JavaValue>{ToJava(std::forward<Args>(args))...}));
    }

    JavaValue GetStaticField(const std::string& field) const;
    template <typename R>
    R GetStatic(const std::string& field) const {
        return JavaCast<R>(GetStaticField(field));
    }
    void SetStatic(const std::string& field, JavaValue value) const;

  private:
    std::string name_;
    std::shared_ptr<JavaClassDef> def_;
};

}  // namespace engine

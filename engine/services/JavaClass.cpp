/*
 * Looks a class up once, at construction, and sends static calls and field accesses to the
 * definition found. That definition is shared, so a field set through one JavaClass shows in
 * others that found the same one, but a later Define of the name is not noticed here.
 */
#include "engine/services/JavaClass.h"

#include "engine/services/JavaRuntime.h"
#include "engine/services/ServiceLog.h"

namespace engine {

JavaClass::JavaClass(std::string name) : name_(std::move(name)) {
    if (!JavaRuntime::Available()) return;
    def_ = JavaRuntime::Find(name_);
    if (!def_) ServiceLog::Record("java", "class " + name_ + " not found");
}

JavaValue JavaClass::CallStaticWith(const std::string& method, std::vector<JavaValue> args) const {
    if (!def_) return {};
    const JavaMethod* m = JavaRuntime::Resolve(def_->staticMethods, method, args);
    JavaValue result;
    // Static bodies get a null object as self.
    if (m && m->body) result = m->body(JavaObject(), args);
    JavaRuntime::RecordCall(name_, method, args, m, result);
    return result;
}

JavaValue JavaClass::GetStaticField(const std::string& field) const {
    if (!def_) return {};
    auto it = def_->staticFields.find(field);
    if (it == def_->staticFields.end()) {
        ServiceLog::Record("java", name_ + "." + field + ": no such field");
        return {};
    }
    return it->second;
}

void JavaClass::SetStatic(const std::string& field, JavaValue value) const {
    if (!def_) return;
    // The record comes first because the next line moves the value away.
    ServiceLog::Record("java", name_ + "." + field + " = " + DescribeJava(value));
    def_->staticFields[field] = std::move(value);
}

}  // namespace engine

#pragma once
// The Java side of the bridge: fake classes defined in C++ (static fields, static and instance methods
// by name and signature), the Android UI thread, and the record of every call for --trace and tests.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/JavaObject.h"

namespace engine {

struct JavaMethod {
    using Body = std::function<JavaValue(const JavaObject& self, const std::vector<JavaValue>& args)>;
    JavaMethod(std::vector<JavaType> params, JavaType returns, Body body, std::vector<int> hidden = {})
        : params(std::move(params)), returns(returns), body(std::move(body)), hidden(std::move(hidden)) {}

    std::vector<JavaType> params;
    JavaType returns = JavaType::Void;
    // `self` is null for static methods.
    Body body;
    // Argument positions whose values stay out of the records (device identifiers).
    std::vector<int> hidden;
};

struct JavaClassDef {
    std::string name;
    std::map<std::string, JavaValue> staticFields;
    std::multimap<std::string, JavaMethod> staticMethods;
    std::multimap<std::string, JavaMethod> methods;

    JavaClassDef& Static(const std::string& method, JavaMethod m) {
        staticMethods.emplace(method, std::move(m));
        return *this;
    }
    JavaClassDef& Method(const std::string& method, JavaMethod m) {
        methods.emplace(method, std::move(m));
        return *this;
    }
};

// One object on the Java side; `state` is the fake's own data.
struct JavaInstance {
    std::shared_ptr<const JavaClassDef> type;  // kept alive past a reset
    int id = 0;
    std::shared_ptr<void> state;
};

class JavaRuntime {
  public:
    // The bridge exists on Android only (Application::platform()).
    static bool Available();
    // Adds or replaces a class; call on the main thread while no Java call runs elsewhere.
    static JavaClassDef& Define(const std::string& name);
    static std::shared_ptr<JavaClassDef> Find(const std::string& name);
    static JavaObject New(const std::string& className, std::shared_ptr<void> state = {});

    // Runs the closure on the Android UI thread.
    static void RunOnUiThread(std::function<void()> task);
    static bool OnUiThread();
    // Blocks until the UI thread has run everything handed to it (tests; not from the UI thread).
    static void WaitUiThread();

    // The method of `methods` whose signature fits `args`, or null.
    static const JavaMethod* Resolve(const std::multimap<std::string, JavaMethod>& methods,
                                     const std::string& name, const std::vector<JavaValue>& args);
    // Records a call as "Target.method(args) -> result".
    static void RecordCall(const std::string& target, const std::string& method,
                           const std::vector<JavaValue>& args, const JavaMethod* resolved,
                           const JavaValue& result);

    // Forgets every class and object; waits for the UI thread first (engine reset).
    static void Reset();
};

}  // namespace engine

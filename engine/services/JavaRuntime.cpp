/*
 * Holds the table of Java classes by name, makes objects of them and matches calls to methods by
 * name and argument types. Objects and class handles share ownership of their definition, so they
 * keep working with the old one after it is replaced or the table is cleared. Runnables meant for
 * Android's UI thread go to one ServiceThread, made on first use.
 */
#include "engine/services/JavaRuntime.h"

#include <atomic>

#include "engine/core/Application.h"
#include "engine/services/ServiceLog.h"
#include "engine/services/ServiceThread.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<JavaClassDef>>& Classes() {
    static std::map<std::string, std::shared_ptr<JavaClassDef>> classes;
    return classes;
}

std::atomic<int> g_nextId{1};

ServiceThread& UiThread() {
    static ServiceThread thread("android ui");
    return thread;
}

// Types must match exactly, without Java's widening: an int 5 does not fit a Float parameter. A
// null fits String and Object but not Int or Runnable.
bool Fits(const JavaMethod& m, const std::vector<JavaValue>& args) {
    if (m.params.size() != args.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        JavaType t = TypeOf(args[i]);
        // A null fits any reference parameter, as in Java.
        if (t == JavaType::Void && (m.params[i] == JavaType::String || m.params[i] == JavaType::Object))
            continue;
        if (t != m.params[i]) return false;
    }
    return true;
}

}  // namespace

bool JavaRuntime::Available() {
    return Application::platform() == RuntimePlatform::Android;
}

// Starts from an empty definition even when the name is known, so earlier methods and static
// fields are dropped. The reference stays good while the table keeps this definition.
JavaClassDef& JavaRuntime::Define(const std::string& name) {
    auto& slot = Classes()[name];
    slot = std::make_shared<JavaClassDef>();
    slot->name = name;
    return *slot;
}

std::shared_ptr<JavaClassDef> JavaRuntime::Find(const std::string& name) {
    auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : it->second;
}

JavaObject JavaRuntime::New(const std::string& className, std::shared_ptr<void> state) {
    auto def = Find(className);
    if (!def) return {};
    auto instance = std::make_shared<JavaInstance>();
    instance->type = def;
    // Ids run on across all classes and are not restarted by Reset, so two objects never share one
    // in the records.
    instance->id = g_nextId++;
    instance->state = std::move(state);
    return JavaObject(std::move(instance));
}

void JavaRuntime::RunOnUiThread(std::function<void()> task) {
    UiThread().Post(std::move(task));
}
bool JavaRuntime::OnUiThread() {
    return UiThread().OnWorker();
}
void JavaRuntime::WaitUiThread() {
    UiThread().WaitIdle();
}

// The first overload that fits wins, which matters for a null that fits both a String and an
// Object version. The pointer lives only as long as the definition that owns the map.
const JavaMethod* JavaRuntime::Resolve(const std::multimap<std::string, JavaMethod>& methods,
                                       const std::string& name, const std::vector<JavaValue>& args) {
    auto [first, last] = methods.equal_range(name);
    for (auto it = first; it != last; ++it)
        if (Fits(it->second, args)) return &it->second;
    return nullptr;
}

void JavaRuntime::RecordCall(const std::string& target, const std::string& method,
                             const std::vector<JavaValue>& args, const JavaMethod* resolved,
                             const JavaValue& result) {
    std::string text = target + "." + method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) text += ", ";
        bool hidden = false;
        // Hidden entries are argument positions counted from 0, so {0} prints f(<hidden>, 7) for a
        // call with two arguments.
        if (resolved)
            for (int h : resolved->hidden) hidden = hidden || h == static_cast<int>(i);
        text += hidden ? "<hidden>" : DescribeJava(args[i]);
    }
    text += ")";
    if (!resolved) {
        text += ": no such method";
    } else if (resolved->returns != JavaType::Void) {
        text += " -> " + DescribeJava(result);
    }
    ServiceLog::Record("java", text);
}

void JavaRuntime::Reset() {
    // The UI thread is cancelled before the table is cleared, because its tasks may look classes
    // up.
    UiThread().Cancel();
    Classes().clear();
}

}  // namespace engine

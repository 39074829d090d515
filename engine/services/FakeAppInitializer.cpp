/*
 * Registers a Java class whose calls store what they receive in one shared LibraryState, which the
 * static getters then read back from C++. Define makes a fresh state and gives the method lambdas
 * weak references to it, so the counts start again from zero and lambdas of an earlier definition
 * find their state gone once nobody else holds it. Methods and getters both take the state's mutex
 * before touching its contents, so a call and a getter may run on different threads.
 */
#include "engine/services/FakeAppInitializer.h"

#include <memory>
#include <mutex>

#include "engine/services/JavaRuntime.h"

namespace engine {
namespace {

// The single strong reference that lasts is the one in Current(). The instance is made at the
// first getInstance and handed out again after that, so game code that compares objects sees the
// same one each time.
struct LibraryState {
    std::mutex mutex;
    std::vector<JavaValue> statistics;  // the last SaveStatistics arguments
    int statisticsSaved = 0;
    std::vector<std::string> scenes;
    int handlers = 0;
    JavaObject instance;
};

std::shared_ptr<LibraryState>& Current() {
    static std::shared_ptr<LibraryState> state;
    return state;
}

// Strings come back bare, without the quotes DescribeJava would add; other values keep its form,
// so a float 420 reads "420f" and a null reads "null".
std::string Text(const JavaValue& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return DescribeJava(v);
}

}  // namespace

void FakeAppInitializer::Define() {
    auto state = std::make_shared<LibraryState>();
    Current() = state;
    // A strong reference in the lambdas would make a ring: the state holds the instance, the
    // instance its class definition, and the definition these lambdas. Nothing in that ring would
    // ever be freed.
    std::weak_ptr<LibraryState> weak = state;
    using T = JavaType;

    JavaRuntime::Define(kClassName)
        .Static("getInstance", {{T::Object},
                                T::Object,
                                [weak](const JavaObject&, const auto&) {
                                    auto s = weak.lock();
                                    if (!s) return JavaValue();
                                    std::lock_guard<std::mutex> lock(s->mutex);
                                    if (s->instance.IsNull()) s->instance = JavaRuntime::New(kClassName);
                                    return JavaValue(s->instance);
                                }})
        .Method("SaveStatistics", {{T::String, T::String, T::Int, T::Int, T::String, T::Int, T::Int, T::Float,
                                    T::String, T::String, T::Int, T::Int},
                                   T::Void,
                                   [weak](const JavaObject&, const auto& args) {
                                       if (auto s = weak.lock()) {
                                           std::lock_guard<std::mutex> lock(s->mutex);
                                           // Each call replaces the previous facts, while the
                                           // counter keeps growing. Argument 0 is stored too, but
                                           // it is marked hidden in this method's definition, so
                                           // RecordCall prints "<hidden>" for it.
                                           s->statistics = args;
                                           ++s->statisticsSaved;
                                       }
                                       return JavaValue();
                                   },
                                   {0}})
        .Method("CurrentLoadedScene", {{T::Object, T::String, T::String, T::String},
                                       T::Void,
                                       [weak](const JavaObject&, const auto& args) {
                                           if (auto s = weak.lock()) {
                                               std::lock_guard<std::mutex> lock(s->mutex);
                                               s->scenes.push_back(Text(args[1]));
                                           }
                                           return JavaValue();
                                       }})
        .Method("SetHandler", {{T::Object},
                               T::Void,
                               [weak](const JavaObject&, const auto&) {
                                   if (auto s = weak.lock()) {
                                       std::lock_guard<std::mutex> lock(s->mutex);
                                       ++s->handlers;
                                   }
                                   return JavaValue();
                               }})
        .Method("GetStatistics", {{}, T::String, [weak](const JavaObject&, const auto&) {
                                      auto s = weak.lock();
                                      if (!s) return JavaValue(std::string());
                                      std::lock_guard<std::mutex> lock(s->mutex);
                                      const auto& a = s->statistics;
                                      // Empty until the first SaveStatistics, which only resolves
                                      // with exactly twelve arguments, so the indexes 1 to 11
                                      // below are in range. For example, 1080, 2400 and 420.0f in
                                      // places 5 to 7 come out as "1080x2400 at 420f dpi".
                                      if (a.size() != 12) return JavaValue(std::string());
                                      // Everything but the device identifier.
                                      std::string text = "app " + Text(a[1]) + ", " + Text(a[2]) + " MB, " +
                                                         Text(a[3]) + " x " + Text(a[4]) + ", " + Text(a[5]) +
                                                         "x" + Text(a[6]) + " at " + Text(a[7]) + " dpi, " +
                                                         Text(a[8]) + " (" + Text(a[9]) + ") " + Text(a[10]) +
                                                         " MB, textures up to " + Text(a[11]);
                                      return JavaValue(text);
                                  }});
}

// Gives 0 before the first Define. The local copy of the pointer keeps the state alive during the
// read, and since it is declared before the lock, the mutex is released before that reference
// goes.
int FakeAppInitializer::statisticsSaved() {
    auto s = Current();
    if (!s) return 0;
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->statisticsSaved;
}

// Returns a copy made under the lock, so the caller can walk it while further scene reports
// arrive. Scenes stay in the order reported, repeats included.
std::vector<std::string> FakeAppInitializer::scenesReported() {
    auto s = Current();
    if (!s) return {};
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->scenes;
}

int FakeAppInitializer::handlersSet() {
    auto s = Current();
    if (!s) return 0;
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->handlers;
}

}  // namespace engine

/*
 * Registers the Java classes that stand for the running activity and its toasts, so that calls
 * made by name end in the lambdas here. A runnable handed to the activity moves on to the
 * runtime's UI thread; makeText packs its text and duration into the state of a new toast object,
 * and show turns that state into a log record. Calling Define again replaces the classes and the
 * current activity.
 */
#include "engine/services/FakeAndroidPlayer.h"

#include <memory>
#include <string>

#include "engine/services/JavaRuntime.h"
#include "engine/services/ServiceLog.h"

namespace engine {
namespace {

struct ToastState {
    std::string text;
    int duration = 0;  // 0 short, 1 long
};

}  // namespace

void FakeAndroidPlayer::Define() {
    JavaRuntime::Define("android.app.Activity")
        .Method("runOnUiThread",
                {{JavaType::Runnable}, JavaType::Void, [](const JavaObject&, const auto& args) {
                     JavaRunnable runnable = std::get<JavaRunnable>(args[0]);
                     if (runnable.run) JavaRuntime::RunOnUiThread(std::move(runnable.run));
                     return JavaValue();
                 }});

    JavaRuntime::Define("android.widget.Toast")
        .Static("makeText", {{JavaType::Object, JavaType::String, JavaType::Int},
                             JavaType::Object,
                             [](const JavaObject&, const auto& args) {
                                 auto state = std::make_shared<ToastState>();
                                 // Resolve lets a null stand in for a String, so the text may be
                                 // missing and then stays empty; the Int must match exactly, so
                                 // std::get cannot throw.
                                 if (auto* text = std::get_if<std::string>(&args[1])) state->text = *text;
                                 state->duration = std::get<int>(args[2]);
                                 return JavaValue(JavaRuntime::New("android.widget.Toast", state));
                             }})
        .Method("show", {{}, JavaType::Void, [](const JavaObject& self, const auto&) {
                             auto state = std::static_pointer_cast<ToastState>(self.instance()->state);
                             if (state)
                                 ServiceLog::Record(
                                     "toast",
                                     std::string(state->duration == 1 ? "long: " : "short: ") + state->text);
                             return JavaValue();
                         }});

    JavaClassDef& player = JavaRuntime::Define(kJavaPlayerClass);
    // New gives a null object for an unknown class, so Activity has to be defined first.
    player.staticFields["currentActivity"] = JavaRuntime::New("android.app.Activity");
}

}  // namespace engine

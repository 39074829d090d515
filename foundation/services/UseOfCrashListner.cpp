/*
 * Starts crash listening as soon as the object wakes, then sets the handler through two timed
 * calls that look up SetHandler by name.
 */
#include "foundation/services/UseOfCrashListner.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "foundation/services/CrashListener.h"

void UseOfCrashListner::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    CrashListener::StartListening();
    Invoke("SetHandler", 1);
    Invoke("SetHandler", 3);
}

void UseOfCrashListner::SetHandler() {
    CrashListener::SetHandler();
}

void UseOfCrashListner::Register() {
    // This name must match the string given to Invoke.
    engine::TypeBuilder<UseOfCrashListner>("UseOfCrashListner")
        .Method("SetHandler", &UseOfCrashListner::SetHandler);
}

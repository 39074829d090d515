/*
 * Holds a single surviving instance through a static handle: the first Awake claims it, later ones
 * destroy their own object.
 */
#include "foundation/flow/SaveUIRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

void SaveUIRoot::Awake() {
    if (_instance.Get()) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void SaveUIRoot::OnDestroy() {
    // A duplicate being destroyed must not clear the survivor's handle.
    if (_instance.Get() == this) _instance.Reset();
}

void SaveUIRoot::Register() {
    engine::TypeBuilder<SaveUIRoot>("SaveUIRoot");
}

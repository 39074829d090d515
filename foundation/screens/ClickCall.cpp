/*
 * Sends the configured method name as a message on each click; an empty name is skipped silently,
 * while one the target does not answer is logged as a warning.
 */
#include "foundation/screens/ClickCall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

void ClickCall::OnClick() {
    engine::GameObject* go = target ? target.Get() : gameObject();
    if (!go || method.empty()) return;
    if (!go->SendMessage(method)) engine::Log::Warning("no method " + method + " on " + go->name());
}

void ClickCall::Register() {
    engine::TypeBuilder<ClickCall>("ClickCall")
        .Attr("target", &ClickCall::target)
        .Attr("method", &ClickCall::method);
}

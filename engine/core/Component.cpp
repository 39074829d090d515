/*
 * Forwards a component's timed calls, routines and enabling to the World, which keeps the
 * schedules, passing itself as the owner. Methods and routines given by name are looked up in the
 * component's registered type instead. The object and type pointers start null and are filled in
 * from outside, so name and tag cannot be used in a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}

void Component::SetEnabled(bool enabled) {
    // The flag is not written here, because the change must go together with the OnEnable or
    // OnDisable call and live_.
    World::Get().SetComponentEnabled(this, enabled);
}

void Component::Invoke(const std::string& method, float delay) {
    // The repeat rate of -1 marks a single call.
    World::Get().AddInvoke(this, method, delay, -1);
}
void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
    // A negative rate is raised to 0 so that it is not taken for the single-call mark.
    World::Get().AddInvoke(this, method, delay, rate < 0 ? 0 : rate);
}
void Component::CancelInvoke() {
    // A null name means every timed call of this component; the overload below passes one name.
    World::Get().CancelInvoke(this, nullptr);
}
void Component::CancelInvoke(const std::string& method) {
    World::Get().CancelInvoke(this, &method);
}
bool Component::IsInvoking() const {
    return World::Get().IsInvoking(this, nullptr);
}
bool Component::IsInvoking(const std::string& method) const {
    return World::Get().IsInvoking(this, &method);
}

RoutineRef Component::StartCoroutine(Routine routine, const std::string& name) {
    return World::Get().StartRoutine(this, std::move(routine), name);
}

RoutineRef Component::StartCoroutine(const std::string& name) {
    const auto* routine = type_ ? type_->FindRoutine(name) : nullptr;
    if (!routine) return RoutineRef();
    // The registered entry is a factory: it builds a fresh routine bound to this component, so
    // each start runs from the beginning.
    return World::Get().StartRoutine(this, (*routine)(*this), name);
}

void Component::StopCoroutine(const RoutineRef& routine) {
    World::Get().StopRoutine(this, routine);
}
void Component::StopCoroutine(const std::string& name) {
    World::Get().StopRoutines(this, &name);
}
void Component::StopAllCoroutines() {
    World::Get().StopRoutines(this, nullptr);
}

bool Component::CallMethod(const std::string& method) {
    const auto* call = type_ ? type_->FindMethod(method) : nullptr;
    // False means only that the name or the type is missing; what the method itself did is not
    // reported.
    if (!call) return false;
    (*call)(*this);
    return true;
}

}  // namespace engine

/*
 * Hands an agent's movement calls to NavSystem with the agent itself as the key, so path and
 * velocity are asked for on each call and not stored in the component. Enabling the component adds
 * it to the system and disabling removes it.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"

namespace engine {

bool NavMeshAgent::SetDestination(const Vector3& target) {
    return NavSystem::Get().SetDestination(this, target);
}
bool NavMeshAgent::hasPath() const {
    return NavSystem::Get().HasPath(this);
}
bool NavMeshAgent::pathPending() const {
    return NavSystem::Get().PathPending(this);
}
NavMeshPathStatus NavMeshAgent::pathStatus() const {
    return NavSystem::Get().PathStatus(this);
}
float NavMeshAgent::remainingDistance() const {
    return NavSystem::Get().RemainingDistance(this);
}
Vector3 NavMeshAgent::velocity() const {
    return NavSystem::Get().Velocity(this);
}
void NavMeshAgent::SetVelocity(const Vector3& velocity) {
    NavSystem::Get().SetVelocity(this, velocity);
}
Vector3 NavMeshAgent::desiredVelocity() const {
    return NavSystem::Get().DesiredVelocity(this);
}
Vector3 NavMeshAgent::nextPosition() const {
    return NavSystem::Get().SimulatedPosition(this);
}
Vector3 NavMeshAgent::steeringTarget() const {
    return NavSystem::Get().SteeringTarget(this);
}
NavMeshPath NavMeshAgent::path() const {
    return NavSystem::Get().AgentPath(this);
}
void NavMeshAgent::ResetPath() {
    NavSystem::Get().ResetPath(this);
}
bool NavMeshAgent::Warp(const Vector3& position) {
    return NavSystem::Get().Warp(this, position);
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    // nextPosition() includes the base offset, so it is taken off to start the search at the mesh
    // surface: a height of 1.5 with an offset of 0.5 starts at 1.0. No mask is passed, so all
    // areas count.
    return NavMesh::CalculatePath(nextPosition() - Vector3{0, baseOffset_, 0}, target, path);
}

void NavMeshAgent::OnEnable() {
    NavSystem::Get().AddAgent(this);
}
// Undoes OnEnable's AddAgent, which was given a plain pointer to this component.
void NavMeshAgent::OnDisable() {
    NavSystem::Get().RemoveAgent(this);
}

}  // namespace engine

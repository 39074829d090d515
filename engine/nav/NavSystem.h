#pragma once
// The navigation mesh, its queries and the crowd moving the agents, behind our own types.
// Engine code only; game code uses NavMesh and NavMeshAgent.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

struct dtCrowdAgent;

namespace engine {

class NavMeshAgent;

class NavSystem {
  public:
    static NavSystem& Get();

    bool Build(const NavMeshBuildSettings& settings);
    void Clear();
    bool built() const { return mesh_ != nullptr; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    int polygonCount() const;

    bool SamplePosition(const Vector3& source, float maxDistance, int areaMask, NavMeshHit& hit);
    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    bool Raycast(const Vector3& source, const Vector3& target, int areaMask, NavMeshHit& hit);

    // Agents.
    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);
    bool SetDestination(NavMeshAgent* agent, const Vector3& target);
    void ResetPath(NavMeshAgent* agent);
    bool Warp(NavMeshAgent* agent, const Vector3& position);
    bool PathPending(const NavMeshAgent* agent) const;
    bool HasPath(const NavMeshAgent* agent) const;
    NavMeshPathStatus PathStatus(const NavMeshAgent* agent) const;
    float RemainingDistance(const NavMeshAgent* agent) const;
    Vector3 Velocity(const NavMeshAgent* agent) const;
    void SetVelocity(NavMeshAgent* agent, const Vector3& velocity);
    Vector3 DesiredVelocity(const NavMeshAgent* agent) const;
    Vector3 SimulatedPosition(const NavMeshAgent* agent) const;
    Vector3 SteeringTarget(const NavMeshAgent* agent) const;
    NavMeshPath AgentPath(const NavMeshAgent* agent) const;

    // Frame hooks.
    void Update(float dt);
    void OnSceneLoaded();
    void Reset();

    struct Mesh;

  private:
    NavSystem();
    ~NavSystem();
    void EnsureBuilt();
    bool Place(NavMeshAgent* agent);
    void Unplace(NavMeshAgent* agent);
    void RequestTarget(NavMeshAgent* agent);
    void ApplyParameters(NavMeshAgent* agent);

    std::unique_ptr<Mesh> mesh_;
    NavMeshBuildSettings settings_;
    std::vector<NavMeshAgent*> agents_;  // in order of joining
    // A frame's agents and their transforms' positions as the frame found them, kept for reuse.
    std::vector<NavMeshAgent*> frameAgents_;
    std::vector<Vector3> seen_;
    std::vector<dtCrowdAgent*> placed_;  // the frame's agents in the crowd
    bool buildWhenNeeded_ = false;
};

}  // namespace engine

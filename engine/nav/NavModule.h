#pragma once
// Registers the navigation component types and the agents' frame hooks.
namespace engine {

class NavModule {
  public:
    // Call after every Engine::Reset. Registers NavMeshAgent, NavMeshSettings and NavMeshModifier,
    // moves agents in FramePhase::AfterUpdate (after the Update calls, before LateUpdate) and builds
    // the mesh in FramePhase::SceneLoaded.
    static void Install();
};

}  // namespace engine

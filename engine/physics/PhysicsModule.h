#pragma once
// Registers the physics component types and loaders and the fixed-step hook.
namespace engine {

class PhysicsModule {
  public:
    // Call after every Engine::Reset. Registers BoxCollider, SphereCollider, CapsuleCollider,
    // MeshCollider, CharacterController, Rigidbody and PhysicsSettings, the CollisionMesh loader,
    // and steps the world in FramePhase::FixedStep (contact calls follow each step).
    static void Install();
};

}  // namespace engine

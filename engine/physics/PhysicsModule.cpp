/*
 * Makes the physics components known to the type registry by name, registers the loader for
 * collision meshes and ties the world to the engine's fixed-step and reset phases. Component
 * attributes are mostly bound to setters, so values from templates pass through the same clamping
 * and change checks as calls from code. The hook ids outlive the call, which lets a repeated
 * Install replace its earlier hooks.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {
// Ids of the hooks added by the latest Install, 0 before the first; they must be handed to
// RemoveHook before being overwritten.
int stepHook = 0;
int resetHook = 0;
}  // namespace

void PhysicsModule::Install() {
    namespace B = Ranges;
    // The attributes common to all colliders are declared once here; the concrete types name this
    // one through Base and list only what they add.
    TypeBuilder<Collider>("Collider")
        .Attr("center", &Collider::SetCenter, B::kPosition)
        .Attr("isTrigger", &Collider::SetIsTrigger);
    TypeBuilder<BoxCollider>("BoxCollider").Base<Collider>().Attr("size", &BoxCollider::SetSize, B::kLength);
    TypeBuilder<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Attr("radius", &SphereCollider::SetRadius, B::kBodySize);
    TypeBuilder<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Attr("radius", &CapsuleCollider::SetRadius, B::kBodySize)
        .Attr("height", &CapsuleCollider::SetHeight, B::kBodySize)
        .Attr("direction", &CapsuleCollider::SetDirection);
    // The setter takes a mesh pointer although templates give a path; the CollisionMesh loader
    // registered below does the conversion.
    TypeBuilder<MeshCollider>("MeshCollider").Base<Collider>().Attr("mesh", &MeshCollider::SetMeshPath);
    TypeBuilder<CharacterController>("CharacterController")
        .Base<Collider>()
        .Attr("height", &CharacterController::SetHeight, B::kBodySize)
        .Attr("radius", &CharacterController::SetRadius, B::kBodySize)
        .Attr("slopeLimit", &CharacterController::SetSlopeLimit, B::kSlope)
        .Attr("stepOffset", &CharacterController::SetStepOffset, B::kLength)
        .Attr("skinWidth", &CharacterController::SetSkinWidth, B::kLength)
        .Attr("minMoveDistance", &CharacterController::SetMinMoveDistance, B::kLength);
    // The range admits a mass of 0, which SetMass then raises to 0.0001.
    TypeBuilder<Rigidbody>("Rigidbody")
        .Attr("mass", &Rigidbody::SetMass, NumberRange{0, 1000000})
        .Attr("drag", &Rigidbody::SetDrag)
        .Attr("angularDrag", &Rigidbody::SetAngularDrag)
        .Attr("useGravity", &Rigidbody::SetUseGravity)
        .Attr("isKinematic", &Rigidbody::SetIsKinematic)
        .Attr("constraints", &Rigidbody::SetConstraints)
        .Attr("freezeRotation", &Rigidbody::SetFreezeRotation)
        .Attr("interpolation", &Rigidbody::SetInterpolation)
        .Attr("collisionDetectionMode", &Rigidbody::SetCollisionDetectionMode);
    // These attributes are bound to plain fields, so writing one does not touch the world until
    // Apply runs, either from OnEnable or through the method registered here.
    TypeBuilder<PhysicsSettings>("PhysicsSettings")
        .Attr("gravity", &PhysicsSettings::gravity)
        .Attr("ignoreLayerCollisions", &PhysicsSettings::ignoreLayerCollisions)
        .Attr("queriesHitTriggers", &PhysicsSettings::queriesHitTriggers)
        .Method("Apply", &PhysicsSettings::Apply);

    Resources::RegisterLoader<CollisionMesh>([](std::string_view path) { return CollisionMesh::Load(path); });

    // Installing twice without a reset must not step the world twice.
    Engine::RemoveHook(stepHook);
    Engine::RemoveHook(resetHook);
    // The step length is read inside the lambda, so each step uses the value current at that time.
    stepHook = Engine::AddHook(
        FramePhase::FixedStep, [] { PhysicsWorld::Get().Step(Time::fixedDeltaTime()); }, 0);
    // Clear comes first: it drops the Impl, so ResetSettings only has to restore the stored values
    // and the next Impl is built on demand.
    resetHook = Engine::AddHook(FramePhase::Reset, [] {
        PhysicsWorld::Get().Clear();
        PhysicsWorld::Get().ResetSettings();
    });
}

}  // namespace engine

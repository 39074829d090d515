/*
 * Polls the held keys each frame and moves or turns its own transform, scaling every change by the
 * frame time so that speed does not depend on the frame rate.
 */
#include "foundation/authoring/ControlCamera_LevelEditor.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

void ControlCamera_LevelEditor::Update() {
    using engine::Input;
    using engine::KeyCode;
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    // With both keys of a pair held, the one tested first wins: S over W here, D over A below, and
    // Right over Left for turning.
    const float forward = Input::GetKey(KeyCode::S) ? -1.0f : Input::GetKey(KeyCode::W) ? 1.0f : 0.0f;
    const float side = Input::GetKey(KeyCode::D) ? 1.0f : Input::GetKey(KeyCode::A) ? -1.0f : 0.0f;
    t->SetPosition(t->position() + (t->forward() * forward + t->right() * side) * (MoveSpeed * dt));
    if (Input::GetKey(KeyCode::Right))
        t->Rotate({0, RotateAngle * dt, 0});
    else if (Input::GetKey(KeyCode::Left))
        t->Rotate({0, -RotateAngle * dt, 0});
    // Lifting ignores MoveSpeed and runs at one unit per second; Up and Down held together cancel
    // out.
    if (Input::GetKey(KeyCode::Up)) t->SetPosition(t->position() + engine::Vector3(0, dt, 0));
    if (Input::GetKey(KeyCode::Down)) t->SetPosition(t->position() - engine::Vector3(0, dt, 0));
}

void ControlCamera_LevelEditor::Register() {
    engine::TypeBuilder<ControlCamera_LevelEditor>("ControlCamera_LevelEditor")
        .Attr("MoveSpeed", &ControlCamera_LevelEditor::MoveSpeed)
        .Attr("RotateAngle", &ControlCamera_LevelEditor::RotateAngle);
}

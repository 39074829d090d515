/*
 * BounceShell builds a random curve from the shell's present place and raises m_bShellFly; Update
 * then moves the shell along it and recycles it at the end.
 */
#include "characters/projectiles/ShellsOfBullet.h"

#include "characters/projectiles/ProjectileCommon.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"

void ShellsOfBullet::BounceShell() {
    engine::Transform* trs = transform();
    const engine::Vector3 up = engine::Vector3::up();
    const engine::Vector3 right = trs->right();
    const engine::Vector3 p0 = trs->position();
    const engine::Vector3 p1 = p0 + up * engine::Random::Range(0.2f, 0.45f);
    const float r2 = engine::Random::Range(0.2f, 0.4f);
    const engine::Vector3 p2 = p1 + right * r2 + up * engine::Random::Range(0.0f, 0.2f);
    const float r3 = engine::Random::Range(0.5f, 0.7f);
    // The end lies 0.5 to 0.7 m to the right and up to 0.6 m below the start, while the two middle
    // points lie above it, which gives the hop its arc.
    const engine::Vector3 p3 = p0 + right * r3 + up * engine::Random::Range(-0.6f, 0.0f);
    m_oBezier = Bezier4Point(p0, p1, p2, p3);
    m_fPercent = 0;
    m_bShellFly = true;
}

void ShellsOfBullet::Update() {
    if (!m_bShellFly) return;
    const float dt = engine::Time::deltaTime();
    // A frame of 1/60 s adds 1/30, so the curve takes 30 frames.
    m_fPercent += 2 * dt;
    bool landed = false;
    if (m_fPercent >= 1) {
        // Clamped so that a long frame can't carry the shell past the end of its curve.
        m_fPercent = 1;
        m_bShellFly = false;
        landed = true;
    }
    engine::Transform* trs = transform();
    trs->Rotate({0, 1000 * dt, 0});
    trs->SetPosition(m_oBezier.GetValueAtTime(m_fPercent));
    if (landed) ProjectileCommon::Recycle(EuSpawnType::eu_shells, gameObject());
}

void ShellsOfBullet::Register() {
    engine::TypeBuilder<ShellsOfBullet>("ShellsOfBullet");
}

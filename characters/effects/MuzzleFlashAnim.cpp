/*
 * Gives its transform a random uniform scale and a random twist about z on each Update. Start must
 * run first, because it stores the transform and the starting angles.
 */
#include "characters/effects/MuzzleFlashAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"

void MuzzleFlashAnim::Start() {
    m_trs = transform();
    m_vLocalEuler = transform()->localEulerAngles();
}

void MuzzleFlashAnim::Update() {
    engine::Transform* trs = m_trs.Get();
    if (!trs) return;
    const float scale = engine::Random::Range(0.2f, 0.5f);
    trs->SetLocalScale({scale, scale, scale});
    // Only z is replaced; x and y keep the values read in Start, so the flash still points the
    // same way.
    m_vLocalEuler.z = engine::Random::Range(0.0f, 60.0f);
    trs->SetLocalEulerAngles(m_vLocalEuler);
}

void MuzzleFlashAnim::InactiveMuzzle() {
    gameObject()->SetActive(false);
}

void MuzzleFlashAnim::Register() {
    engine::TypeBuilder<MuzzleFlashAnim>("MuzzleFlashAnim")
        .Method("InactiveMuzzle", &MuzzleFlashAnim::InactiveMuzzle);
}

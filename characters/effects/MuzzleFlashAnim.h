#pragma once
// The flicker of a muzzle flash: a new size and twist every frame until the gun hides it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class MuzzleFlashAnim : public engine::Component {
  public:
    // Hides the flash after t game seconds.
    void InactiveMuzzleFlash(float t) { Invoke("InactiveMuzzle", t); }
    void InactiveMuzzle();

    void Start() override;
    void Update() override;

    static void Register();

  private:
    engine::Handle<engine::Transform> m_trs;
    engine::Vector3 m_vLocalEuler;
};

#pragma once
// The level's fixed set of four melee blood blasts, made on the first melee hit; a hit takes the
// first blast that is not busy, and shows none when all four are.
#include <array>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Prefab;
}

class BloodSplatter;

class AttackEffectMgr {
  public:
    static constexpr int BLOOD_PARTICLE_COUNT = 4;
    static constexpr const char* BLAST_PATH = "Model/Effect_Gethit_blast_01";

    void ShowBloodParticle(const engine::Vector3& pos);
    void Reset();
    // The blast of a slot, or null before the first hit.
    BloodSplatter* GetBlast(int index) const;

  private:
    void Init();

    bool m_bInit = false;
    std::shared_ptr<engine::Prefab> _prefabBlast;
    std::array<engine::Handle<BloodSplatter>, BLOOD_PARTICLE_COUNT> m_arrBloodParticle;
};

#pragma once
// The level's ragdolls: one template per character model, copies reused per character type, oldest
// returned first. The female doctor has none.
#include <deque>
#include <map>
#include <memory>

#include "characters/entity/EuCharacter.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

class RagdollPool {
  public:
    RagdollPool();

    // A waiting ragdoll of the type, shown again, or a new copy; null for a type without a template.
    engine::GameObject* SpawnRagdoll(EuCharacter euCharacter);
    // Hides the ragdoll and queues it under character; nothing for a missing object.
    void RecycleRagdoll(engine::GameObject* obj, EuCharacter character);
    // Forgets every waiting ragdoll; the objects stay with the scene.
    void Clear();

  private:
    std::shared_ptr<engine::Prefab> _police;
    std::shared_ptr<engine::Prefab> _prisoner1;
    std::shared_ptr<engine::Prefab> _prisoner2;
    std::shared_ptr<engine::Prefab> _prisoner3;
    std::shared_ptr<engine::Prefab> _man;
    std::map<EuCharacter, std::deque<engine::Handle<engine::GameObject>>> m_dictRagdoll;
};

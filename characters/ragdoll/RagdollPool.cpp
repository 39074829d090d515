/*
 * Keeps one queue of resting ragdolls for each character kind. SpawnRagdoll reuses the one that
 * has rested longest and instantiates a prefab only when the queue has no live object left;
 * RecycleRagdoll switches a ragdoll off and puts it at the back.
 */
#include "characters/ragdoll/RagdollPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

// Loads the prefabs up front, so a first death doesn't have to wait for loading.
RagdollPool::RagdollPool()
    : _police(engine::Prefab::Load("Ragdoll/Police_1")),
      _prisoner1(engine::Prefab::Load("Ragdoll/Prisoner_1")),
      _prisoner2(engine::Prefab::Load("Ragdoll/Prisoner_2")),
      _prisoner3(engine::Prefab::Load("Ragdoll/Prisoner_3")),
      _man(engine::Prefab::Load("Ragdoll/man_01")) {}

engine::GameObject* RagdollPool::SpawnRagdoll(EuCharacter euCharacter) {
    auto it = m_dictRagdoll.find(euCharacter);
    if (it != m_dictRagdoll.end()) {
        while (!it->second.empty()) {
            engine::GameObject* obj = it->second.front().Get();
            // Popped before the null check, so dead handles leave the queue and the loop comes to
            // an end.
            it->second.pop_front();
            if (!obj) continue;  // gone with its scene
            obj->SetActive(true);
            return obj;
        }
    }
    std::shared_ptr<engine::Prefab> prefab;
    switch (euCharacter) {
        case EuCharacter::eu_police1:
            prefab = _police;
            break;
        case EuCharacter::eu_prisoner1:
            prefab = _prisoner1;
            break;
        case EuCharacter::eu_prisoner2:
            prefab = _prisoner2;
            break;
        case EuCharacter::eu_prisoner3:
            prefab = _prisoner3;
            break;
        case EuCharacter::eu_man:
            prefab = _man;
            break;
        // No ragdoll for this kind or for an unlisted one, so callers must be ready for null.
        case EuCharacter::eu_female_doctor:
            engine::Log::Info("famale doctor is not ");
            return nullptr;
        default:
            return nullptr;
    }
    return prefab ? engine::Instantiate(*prefab) : nullptr;
}

void RagdollPool::RecycleRagdoll(engine::GameObject* obj, EuCharacter character) {
    if (!obj) return;
    obj->SetActive(false);
    // The caller's character picks the queue, so it must be the kind the ragdoll was spawned as,
    // or a later spawn would bring out the wrong body.
    m_dictRagdoll[character].emplace_back(obj);
}

// Forgets the resting ragdolls but keeps the prefabs, so spawning still works afterwards.
void RagdollPool::Clear() {
    for (auto& [type, queue] : m_dictRagdoll) queue.clear();
    m_dictRagdoll.clear();
}

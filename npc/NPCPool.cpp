/*
 * Hands out NPC objects and takes them back for reuse. Spawn tries the queue of the wanted kind
 * first and otherwise puts a new shell, body and controller together under the shared parent.
 * Recycle files a controller under the kind Spawn stored in it, so both meet in m_dictCharacter.
 * Queue and parent are held as handles, which do not keep an object alive, so Spawn tests each one
 * before use.
 */
#include "npc/NPCPool.h"

#include "characters/animation/AnimControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "foundation/common/Layer.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"

// Null means the kind has no model; CreateCharacterEntity relies on that to spot a wrong kind.
const char* NPCPool::BodyPath(EuCharacter euCharacter) {
    switch (euCharacter) {
        case EuCharacter::eu_police1:
            return "Model/Police_1";
        case EuCharacter::eu_prisoner1:
            return "Model/Prisoner_1";
        case EuCharacter::eu_prisoner2:
            return "Model/Prisoner_2";
        case EuCharacter::eu_prisoner3:
            return "Model/Prisoner_3";
        case EuCharacter::eu_female_doctor:
            return "Model/FemaleDoctor";
        default:
            return nullptr;
    }
}

NPCPool::NPCPool() : _shell(engine::Prefab::Load(NPC_SHELL)) {
    // Each kind listed here needs a path in BodyPath, because the result goes to Load unchecked.
    for (EuCharacter kind : {EuCharacter::eu_police1, EuCharacter::eu_prisoner1, EuCharacter::eu_prisoner2,
                             EuCharacter::eu_prisoner3, EuCharacter::eu_female_doctor})
        _bodies[kind] = engine::Prefab::Load(BodyPath(kind));
    _objParent = engine::GameObject::Create(NPC_PARENT);
}

AIController* NPCPool::Spawn(EuCharacter euCharacter, const std::string& name) {
    auto it = m_dictCharacter.find(euCharacter);
    if (it != m_dictCharacter.end()) {
        while (!it->second.empty()) {
            AIController* npc = it->second.front().Get();
            // Popped before the test, so a dead handle is dropped for good: a queue of gone, A, B
            // returns A and leaves B.
            it->second.pop_front();
            if (!npc) continue;  // gone with its scene
            npc->gameObject()->SetName(name);
            npc->gameObject()->SetActive(true);
            // This does not clear the behaviour states; those of the last life go when CreateFSM
            // calls ClearStateMachine.
            npc->ResetData();
            return npc;
        }
    }
    if (!_shell) return nullptr;
    engine::GameObject* parent = _objParent.Get();
    if (!parent) {
        parent = engine::GameObject::Create(NPC_PARENT);
        _objParent = parent;
    }
    engine::GameObject* shell = engine::Instantiate(*_shell, parent->transform());
    shell->SetName(name);
    // A copy under a parent takes the parent's layer: an NPC must stay a character for sight rays,
    // lures and triggers.
    shell->SetLayer(Layer::CHARACTER);
    AnimControl* anim = nullptr;
    if (engine::GameObject* body = CreateCharacterEntity(euCharacter)) {
        body->transform()->SetParent(shell->transform(), false);
        body->transform()->SetLocalRotation(engine::Quaternion::identity());
        anim = body->GetComponent<AnimControl>();
    }
    AIController* npc = shell->AddComponent<AIController>();
    // A null anim is accepted here; Init then only marks the controller as set up.
    npc->Init(anim);
    // Recycle picks the queue by this value.
    npc->m_euCharacterType = euCharacter;
    return npc;
}

void NPCPool::Recycle(AIController* npc) {
    if (!npc) return;
    GameMgr* level = GameMgr::GetInstance();
    // The level finds the NPC by name, so it must still carry the one it was listed under.
    if (!level || !level->EraseAI(npc->gameObject()->name())) return;
    m_dictCharacter[npc->m_euCharacterType].emplace_back(npc);
}

engine::GameObject* NPCPool::CreateCharacterEntity(EuCharacter euCharacter) {
    const char* path = BodyPath(euCharacter);
    if (!path) {
        engine::Log::Error("invalid params " + EnumToString(euCharacter));
        // Only the body falls back: Spawn still stores the requested kind, and Recycle queues the
        // NPC under that.
        path = BodyPath(EuCharacter::eu_prisoner3);
    }
    return engine::Instantiate(path);
}

void NPCPool::Clear() {
    for (auto& [type, queue] : m_dictCharacter) queue.clear();
    m_dictCharacter.clear();
}

size_t NPCPool::WaitingCount(EuCharacter euCharacter) const {
    // A lookup with find adds no empty queue for a kind never recycled. Handles whose object is
    // gone count until Spawn drops them.
    auto it = m_dictCharacter.find(euCharacter);
    return it == m_dictCharacter.end() ? 0 : it->second.size();
}

engine::GameObject* NPCPool::CreatePlayerModel() {
    return engine::Instantiate(PLAYER_MODEL);
}

#include "npc/NPCPool.h"

#include "characters/animation/AnimControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "npc/ai/AIController.h"

namespace {
constexpr const char* NPC_PARENT = "npcParent";
}  // namespace

AIController* NPCPool::Spawn(EuCharacter euCharacter, const std::string& name) {
    engine::GameObject* parent = engine::GameObject::Find(NPC_PARENT);
    if (!parent) parent = engine::GameObject::Create(NPC_PARENT);
    engine::GameObject* shell = engine::Instantiate(NPC_SHELL, parent->transform());
    if (!shell) return nullptr;
    shell->SetName(name);
    AnimControl* anim = nullptr;
    if (engine::GameObject* body = CreateCharacterEntity(euCharacter)) {
        body->transform()->SetParent(shell->transform(), false);
        body->transform()->SetLocalRotation(engine::Quaternion::identity());
        anim = body->GetComponent<AnimControl>();
    }
    AIController* npc = shell->AddComponent<AIController>();
    npc->Init(anim);
    npc->m_euCharacterType = euCharacter;
    return npc;
}

engine::GameObject* NPCPool::CreateCharacterEntity(EuCharacter euCharacter) {
    switch (euCharacter) {
        case EuCharacter::eu_police1:
            return engine::Instantiate("Model/Police_1");
        case EuCharacter::eu_prisoner1:
            return engine::Instantiate("Model/Prisoner_1");
        case EuCharacter::eu_prisoner2:
            return engine::Instantiate("Model/Prisoner_2");
        case EuCharacter::eu_prisoner3:
            return engine::Instantiate("Model/Prisoner_3");
        case EuCharacter::eu_female_doctor:
            return engine::Instantiate("Model/FemaleDoctor");
        default:
            engine::Log::Error("invalid params " + EnumToString(euCharacter));
            return engine::Instantiate("Model/Prisoner_3");
    }
}

engine::GameObject* NPCPool::CreatePlayerModel() {
    return engine::Instantiate(PLAYER_MODEL);
}

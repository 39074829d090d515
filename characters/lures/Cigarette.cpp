/*
 * Reports a touch by an NPC to its controller as a state transition, after sorting out other
 * bodies by layer and object name.
 */
#include "characters/lures/Cigarette.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "foundation/common/Layer.h"
#include "npc/ai/AIController.h"

void Cigarette::OnEnable() {
    Invoke("RecycleMySelf", RECYCLE_DELAY);
}

void Cigarette::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    // The player is known by the name PlayerMgr::Awake gives its object.
    if (go->layer() != Layer::CHARACTER || go->name() == "Player") return;
    // Weapons share the character layer; only an NPC reacts.
    if (AIController* npc = go->GetComponent<AIController>())
        npc->ExecuteTransition(FSM::EuTransition::eu_meet_poison_cigarette);
}

void Cigarette::Register() {
    engine::TypeBuilder<Cigarette>("Cigarette");
}

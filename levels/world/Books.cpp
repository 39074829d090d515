/*
 * Spins the object and, when an NPC's collider enters, pushes that NPC's state machine into the
 * magazine transition, unless it is attacking or was lured too recently.
 */
#include "levels/world/Books.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "foundation/common/Layer.h"
#include "npc/ai/AIController.h"

void Books::Update() {
    transform()->Rotate(engine::Vector3(0, SPIN_SPEED * engine::Time::deltaTime(), 0));
}

void Books::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* body = other->gameObject();
    if (body->layer() != Layer::CHARACTER || body->name() == "Player") return;
    // Weapons share the character layer; only an NPC reacts, and never in the middle of a fight.
    AIController* npc = body->GetComponent<AIController>();
    if (!npc || npc->CurrentStateID() == FSM::EuStateID::eu_attack) return;
    const float now = engine::Time::time();
    // The time is kept on the NPC, so the interval holds across all magazines: one lured at 100 s
    // reacts again only after 120 s. An NPC refused above for attacking does not start the
    // interval.
    if (now - npc->m_fLastBeAttractedTime <= LURE_INTERVAL) return;
    npc->m_fLastBeAttractedTime = now;
    npc->ExecuteTransition(FSM::EuTransition::eu_pornographic_magazine);
}

void Books::Register() {
    engine::TypeBuilder<Books>("Books");
}

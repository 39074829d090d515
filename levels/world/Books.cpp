#include "levels/world/Books.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "foundation/common/Layer.h"

void Books::Update() {
    transform()->Rotate(engine::Vector3(0, SPIN_SPEED * engine::Time::deltaTime(), 0));
}

void Books::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* body = other->gameObject();
    if (body->layer() != Layer::CHARACTER || body->name() == "Player") return;
    // The lure itself (the NPC's attracted state, at most once per LURE_INTERVAL and never while it
    // attacks) belongs to the NPC's controller, which the NPCs bring.
}

void Books::Register() {
    engine::TypeBuilder<Books>("Books");
}

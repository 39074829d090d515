/*
 * Makes a clipped panel's world scale even at start-up, then divides its clip region and resets
 * its children's scale by the same factors to make up for the change.
 */
#include "menus/fitting/AdjustSubPanel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIPanel.h"

void AdjustSubPanel::Start() {
    // A landscape screen takes the x scale as the common one; a portrait or square screen takes y.
    EvenScale(this, gameObject()->GetComponent<engine::UIPanel>(),
              engine::Screen::width() > engine::Screen::height() ? 0 : 1);
}

void AdjustSubPanel::EvenScale(engine::Component* self, engine::UIPanel* panel, int axis) {
    engine::Transform* trs = self->transform();
    const engine::Vector3 world = trs->lossyScale();
    const float c = world[axis];
    // A world scale of (1.2, 1, 1) on axis 0 gives s = (1, 1.2, 1.2), so an object with local
    // scale 1 ends at 1.2 on all three axes. No world axis may be 0.
    const engine::Vector3 s{c / world.x, c / world.y, c / world.z};
    trs->SetLocalScale(s);
    if (panel) {
        const engine::Vector4 clip = panel->baseClipRegion();
        panel->SetBaseClipRegion({clip.x / s.x, clip.y / s.y, clip.z / s.x, clip.w / s.y});
        const engine::Vector2 offset = panel->clipOffset();
        panel->SetClipOffset({offset.x / s.x, offset.y / s.y});
    }
    // This replaces the children's own local scale, so it suits children that stood at 1.
    for (engine::Transform* child : trs->children()) child->SetLocalScale({1 / s.x, 1 / s.y, 1 / s.z});
}

void AdjustSubPanel::Register() {
    engine::TypeBuilder<AdjustSubPanel>("AdjustSubPanel");
}

/*
 * Reads the starting colour once, in Start, from the shared material of the object's renderer, and
 * names the marker's fields for the type registry.
 */
#include "hud/maps/mapArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void mapArrow::Start() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    std::shared_ptr<engine::Material> material = renderer ? renderer->sharedMaterial() : nullptr;
    // A missing renderer or material ends the same way as a missing property: the name is emptied.
    if (material && material->HasProperty(property))
        _color = material->GetColor(property);
    else
        property.clear();
}

void mapArrow::Register() {
    engine::TypeBuilder<mapArrow>("mapArrow")
        .Attr("target", &mapArrow::target)
        .Attr("minDis", &mapArrow::minDis)
        .Attr("alpha", &mapArrow::alpha)
        .Attr("property", &mapArrow::property);
}

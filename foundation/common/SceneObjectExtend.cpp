/*
 * Sets the layer of one scene object and then of its direct children; deeper descendants keep the
 * layers they had.
 */
#include "foundation/common/SceneObjectExtend.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/common/Layer.h"

void SceneObjectExtend::SetLayerRecursively(engine::GameObject* obj, int layer) {
    if (!obj) return;
    obj->SetLayer(layer);
    for (engine::Transform* child : obj->transform()->children())
        child->gameObject()->SetLayer(Layer::CHARACTER);
}

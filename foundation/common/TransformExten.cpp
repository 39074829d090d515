/*
 * Changes one local coordinate by reading the whole position, replacing one component and setting
 * it back, so the other two keep their values; a null transform is ignored.
 */
#include "foundation/common/TransformExten.h"

#include "engine/core/Transform.h"

namespace {

void SetLocalCoordinate(engine::Transform* trs, int axis, float value) {
    if (!trs) return;
    engine::Vector3 pos = trs->localPosition();
    pos[axis] = value;
    trs->SetLocalPosition(pos);
}

}  // namespace

void TransformExten::SetLocalPosX(engine::Transform* trs, float x) {
    SetLocalCoordinate(trs, 0, x);
}
void TransformExten::SetLocalPosY(engine::Transform* trs, float y) {
    SetLocalCoordinate(trs, 1, y);
}
void TransformExten::SetLocalPosZ(engine::Transform* trs, float z) {
    SetLocalCoordinate(trs, 2, z);
}

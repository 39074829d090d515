#pragma once
// Sets one coordinate of a transform's local position.

namespace engine {
class Transform;
}

class TransformExten {
  public:
    static void SetLocalPosX(engine::Transform* trs, float x);
    static void SetLocalPosY(engine::Transform* trs, float y);
    static void SetLocalPosZ(engine::Transform* trs, float z);
};

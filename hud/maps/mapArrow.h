#pragma once
// A marker on the radar's map: keeps the colour its material starts with, under the named property.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Transform;
}

class mapArrow : public engine::Component {
  public:
    engine::Handle<engine::Transform> target;
    float minDis = 0;
    float alpha = 1;
    // The colour property read from the material; emptied when the material has none.
    std::string property = "_Color";
    engine::Color _color;

    void Start() override;

    static void Register();
};

#include "menus/fitting/CircleAdjust.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/screens/BaseButton.h"
#include "menus/fitting/MyWidgetScale.h"

void CircleAdjust::Start() {
    // A scene without a widened widget has not computed the factor yet: compute it here rather than
    // divide by 0.
    const float adaptedX = MyWidgetScale::InitAdaptedX();
    const engine::Vector3 scale{1 / adaptedX, 1, 1};
    transform()->SetLocalScale(scale);
    if (BaseButton* button = gameObject()->GetComponent<BaseButton>())
        button->SetNormalAndDownScale(scale, scale * m_fDownScaleFactor);
}

void CircleAdjust::Register() {
    engine::TypeBuilder<CircleAdjust>("CircleAdjust")
        .Attr("m_fDownScaleFactor", &CircleAdjust::m_fDownScaleFactor);
}

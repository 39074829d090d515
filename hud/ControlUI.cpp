/*
 * Sets up the display and ties it to its instance. Awake collects the controls by name from
 * anywhere below the root, then binds them and hides those not yet taught; Start asks for the
 * current guide step, and OnEnable withdraws an offered action on each showing. A control that is
 * not found leaves an empty handle.
 */
#include "hud/ControlUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UICamera.h"
#include "foundation/services/ServiceHooks.h"

namespace {

engine::GameObject* Child(engine::Transform* root, std::string_view name) {
    engine::Transform* t = root->FindDeep(name);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

void ControlUI::Awake() {
    instance = this;
    m_euUIType = EuUIType::eu_control_ui;
    engine::Transform* root = transform();
    _objJoystickArea = Child(root, "JoystickArea");
    _objJoystick = Child(root, "UIJoystick");
    _objAttack = Child(root, "BtnAttack");
    _objSprint = Child(root, "BtnACC");
    _objShiftAttack = Child(root, "BtnShiftAttack");
    _objAction = Child(root, "BtnAction");
    _objMoveType = Child(root, "SpriteMoveType");
    _objProps[0] = Child(root, "BtnTool1");
    _objProps[1] = Child(root, "BtnTool2");
    _objProps[2] = Child(root, "BtnTool3");
    _objSmallMap = Child(root, "SmallMapPanel");
    BindButtons();
    BindJoystick();
    BindStatus();
    HideUntaughtButtons();
    // Focus regained on the phone with the display on top: the same as the back key.
    ServiceHooks::g_actDealBack = [this] { OnDealBack(); };
}

void ControlUI::Start() {
    ActiveCurGuide();
}

void ControlUI::OnEnable() {
    UILogic::OnEnable();
    InactiveActionBtn();
    HideStatusOnShow();
}

void ControlUI::OnDestroy() {
    // The back hook captures this, so it must go when the display does. The check keeps an old
    // display from removing the hook of a newer one.
    if (instance.Get() == this) {
        instance.Reset();
        ServiceHooks::g_actDealBack = nullptr;
    }
}

void ControlUI::Register() {
    engine::TypeBuilder<ControlUI>("ControlUI")
        .Base<UILogic>()
        .Method("ActiveGuideAfterLevelInfo", &ControlUI::ActiveGuideAfterLevelInfo)
        .Method("ShowMonitorGuide", &ControlUI::ShowMonitorGuide);
}

engine::Vector3 ControlUI::ScreenPos_to_UIPos(const engine::Vector3& screenPos) const {
    engine::UICamera* cam = engine::UICamera::main();
    engine::Vector3 world =
        cam ? cam->ScreenToWorldPoint(engine::Vector2(screenPos.x, screenPos.y)) : screenPos;
    // Without a UI camera the incoming point is treated as a world position already.
    return transform()->InverseTransformPoint(world);
}

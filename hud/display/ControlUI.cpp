/*
 * Sets up and tears down the in-level display, and answers text probes about what it shows. Awake
 * finds the buttons by name and binds them, Start fills the icons and starts the clock and the
 * current guide, and OnEnable sets the changing parts again at each show. The probes go through
 * the static instance, so they also answer when there is no display.
 */
#include "hud/display/ControlUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Probes.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "foundation/common/ChildLookup.h"
#include "hud/TutorialUI.h"

void ControlUI::Awake() {
    instance = this;
    m_euUIType = EuUIType::eu_control_ui;
    engine::Transform* root = transform();
    _objJoystickArea = Descendant(root, "JoystickArea");
    _objJoystick = Descendant(root, "UIJoystick");
    _objAttack = Descendant(root, "BtnAttack");
    _objSprint = Descendant(root, "BtnACC");
    _objShiftAttack = Descendant(root, "BtnShiftAttack");
    _objAction = Descendant(root, "BtnAction");
    _objMoveType = Descendant(root, "SpriteMoveType");
    _objProps[0] = Descendant(root, "BtnTool1");
    _objProps[1] = Descendant(root, "BtnTool2");
    _objProps[2] = Descendant(root, "BtnTool3");
    _objSmallMap = Descendant(root, "SmallMapPanel");
    BindButtons();
    BindJoystick();
    BindStatus();
    // Relies on _objAction found above; without the button or its icon child the handle stays
    // empty.
    if (engine::GameObject* action = _objAction.Get())
        if (engine::Transform* icon = action->transform()->Find("Sprite"))
            m_spriteOfAction = icon->gameObject()->GetComponent<engine::UISprite>();
    // Hidden from the start, because the icon belongs over a world point that is not known yet.
    if (engine::GameObject* obj = Descendant(root, "SpriteInteractionOfNPC")) {
        m_spriteInteractionNPC = obj->GetComponent<engine::UISprite>();
        obj->SetActive(false);
    }
    if (engine::GameObject* obj = Descendant(root, "SpriteTmpSelectedNPCFlag"))
        m_spriteTmpNPCSelectedFlag = obj->GetComponent<engine::UISprite>();
    if (engine::GameObject* shield = Descendant(root, "ShieldOperateWidget")) {
        m_objShieldOperateScreenWidget = shield;
        shield->SetActive(false);
    }
    BindProps();
    BindTargetCircle();
    HideUntaughtButtons();
    BindCarried();
}

void ControlUI::Start() {
    UpdateMoveType();
    UpdateAttackType();
    StartClock();
    ActiveCurGuide();
}

void ControlUI::OnEnable() {
    UILogic::OnEnable();
    ShowOffers();
    HideStatusOnShow();
    ShowHeldItems();
}

void ControlUI::OnDestroy() {
    // The ring goes with the display that holds its handle; one already gone gives null and is
    // skipped.
    if (engine::GameObject* circle = _objCurNPCCircle.Get()) engine::Destroy(circle);
    // A newer display may have taken the slot in Awake and must keep it.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void ControlUI::Register() {
    engine::TypeBuilder<ControlUI>("ControlUI")
        .Base<UILogic>()
        .Method("ActiveGuideAfterLevelInfo", &ControlUI::ActiveGuideAfterLevelInfo)
        .Method("ShowMonitorGuide", &ControlUI::ShowMonitorGuide)
        .Method("UpdateGameRemainingTime", &ControlUI::UpdateGameRemainingTime)
        .Method("InActiveOperateScreenWidget", &ControlUI::InActiveOperateScreenWidget);
    // For the script runner: what the action button offers now.
    engine::Probes::Set("hud_action", [] { return OfferedActionName(); });
    // The probes look the display up at each call and hold no pointer to one, so they outlast any
    // single display.
    engine::Probes::Set("hud_shown", [] { return ShownWidgetsText(); });
    engine::Probes::Set("hud_stick", [] { return StickStateText(); });
}

std::string ControlUI::ShownWidgetsText() {
    ControlUI* hud = GetInstance();
    if (!hud || !hud->gameObject()->activeInHierarchy()) return "none";
    engine::Transform* root = hud->transform();
    std::string out;
    for (engine::UIWidget* w : hud->gameObject()->GetComponentsInChildren<engine::UIWidget>(false)) {
        if (!w->enabled()) continue;
        std::string path;
        // Climbs from the widget to the display and puts each parent's name in front: a label
        // "Count" under "BtnAttack" becomes "BtnAttack/Count". A widget on the display's own
        // object has an empty path and is left out.
        for (engine::Transform* t = w->transform(); t && t != root; t = t->parent())
            path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
        if (path.empty()) continue;
        if (!out.empty()) out += ";";
        out += path;
        if (const auto* label = dynamic_cast<const engine::UILabel*>(w)) out += "=" + label->text();
    }
    return out.empty() ? "none" : out;
}

std::string ControlUI::StickStateText() {
    const ControlUI* hud = GetInstance();
    if (!hud || !hud->gameObject()->activeInHierarchy()) return "none";
    if (hud->StickReachable()) return "free";
    const TutorialUI* lesson = TutorialUI::GetInstance();
    // "lesson" needs both the display still taking clicks and the overlay's dimmer on; any other
    // block reads as "covered".
    return hud->IsDealClickEvent() && lesson && lesson->IsDimming() ? "lesson" : "covered";
}

// Only x and y of the screen point reach the camera. With no UI camera the point is taken as a
// world position unchanged.
engine::Vector3 ControlUI::ScreenPos_to_UIPos(const engine::Vector3& screenPos) const {
    engine::UICamera* cam = engine::UICamera::main();
    engine::Vector3 world =
        cam ? cam->ScreenToWorldPoint(engine::Vector2(screenPos.x, screenPos.y)) : screenPos;
    return transform()->InverseTransformPoint(world);
}

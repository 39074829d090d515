/*
 * Shows the player's figure behind the menus. Awake creates the model, keeps handles to the figure
 * and its weapon changer, and routes taps and drags of the drag area to this component. The model
 * follows the panel's enable and disable, a drag turns the figure, and a tap is passed on to
 * EquipUI to move its bottom bar.
 */
#include "menus/equip/DisplayRolerUI.h"

#include "characters/display/CharacterReloading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UITools.h"
#include "foundation/screens/UIMgr.h"
#include "menus/equip/EquipUI.h"

void DisplayRolerUI::Awake() {
    _instance = this;
    if (engine::Transform* area = transform()->Find("ContainerDragRoler")) {
        engine::UIEventListener* listener = engine::UIEventListener::Get(area->gameObject());
        // The listener's callbacks hold a handle, not a raw pointer, so an event that arrives
        // after this component is gone does nothing.
        engine::Handle<DisplayRolerUI> self(this);
        listener->onClick = [self](engine::GameObject* go) {
            if (DisplayRolerUI* ui = self.Get()) ui->OnBtnClick(go);
        };
        listener->onDrag = [self](engine::GameObject* go, engine::Vector2 delta) {
            if (DisplayRolerUI* ui = self.Get()) ui->OnBtnDrag(go, delta);
        };
    }
    engine::GameObject* model = engine::Instantiate("Model/ManDisplay");
    _objManDisplay = model;
    // Without the model the handles for figure and weapon changer stay empty, and ShiftEquip and
    // OnBtnDrag then do nothing.
    if (!model) return;
    if (engine::Transform* player = model->transform()->FindDeep("man_01_new")) {
        _objPlayer = player->gameObject();
        _oCharacterAnim = player->gameObject()->GetComponent<CharacterReloading>();
    }
}

// The model is created with no parent passed in, so it is switched on here and off in OnDisable
// explicitly.
void DisplayRolerUI::OnEnable() {
    if (engine::GameObject* model = _objManDisplay.Get()) engine::UITools::SetActiveRecursively(model, true);
}

void DisplayRolerUI::OnDisable() {
    if (engine::GameObject* model = _objManDisplay.Get()) engine::UITools::SetActiveRecursively(model, false);
}

void DisplayRolerUI::OnDestroy() {
    // Clears the shared instance only if it still points here, so a newer panel that has taken
    // over stays registered.
    if (_instance.Get() == this) _instance.Reset();
}

void DisplayRolerUI::ShiftEquip(EuWeaponType weapon) {
    if (CharacterReloading* anim = _oCharacterAnim.Get()) anim->ShiftWeapon(weapon);
}

// A drag to the right gives a negative turn about y: 10 pixels in a frame of 0.02 s make 10 * -20
// * 0.02 = -4.
void DisplayRolerUI::OnBtnDrag(engine::GameObject* /*obj*/, engine::Vector2 delta) {
    // Turning follows the frame time, so the same drag turns less at a higher frame rate.
    if (engine::GameObject* player = _objPlayer.Get())
        player->transform()->Rotate({0, delta.x * -20 * engine::Time::deltaTime(), 0});
}

void DisplayRolerUI::OnBtnClick(engine::GameObject* /*obj*/) {
    UIMgr* mgr = UIMgr::GetInstance();
    if (mgr && mgr->m_euTopUI == EuUIType::eu_equip_ui)
        if (EquipUI* equip = EquipUI::GetInstance()) equip->ChangeMenuBar();
}

void DisplayRolerUI::Register() {
    engine::TypeBuilder<DisplayRolerUI>("DisplayRolerUI");
}

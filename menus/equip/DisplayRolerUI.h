#pragma once
// The panel behind the menu screens with the player's figure holding the current weapon: a drag
// turns the figure, a tap while the equipment screen is on top hides or shows its bottom bar.
#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "foundation/common/EuWeaponType.h"

namespace engine {
class GameObject;
}  // namespace engine

class CharacterReloading;

class DisplayRolerUI : public engine::Component {
  public:
    static DisplayRolerUI* GetInstance() { return _instance.Get(); }

    // Bare hands show empty hands; eu_null changes nothing.
    void ShiftEquip(EuWeaponType weapon);
    // `delta` in screen pixels of the drag.
    void OnBtnDrag(engine::GameObject* obj, engine::Vector2 delta);
    void OnBtnClick(engine::GameObject* obj);

    engine::GameObject* ManDisplay() const { return _objManDisplay.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Register();

  private:
    static inline engine::Handle<DisplayRolerUI> _instance;
    RESET_WITH_ENGINE(_instance);

    engine::Handle<engine::GameObject> _objManDisplay;
    engine::Handle<engine::GameObject> _objPlayer;
    engine::Handle<CharacterReloading> _oCharacterAnim;
};

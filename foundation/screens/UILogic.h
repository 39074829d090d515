#pragma once
// Base of every screen: buttons bound by sign, the top-screen filter for touches and the back key,
// currency refreshes, widget trees on and off, a label pop, sounds and rewarded videos.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Delegates.h"
#include "foundation/common/EuAudioType.h"
#include "foundation/screens/EuUIType.h"

namespace engine {
class GameObject;
class UILabel;
class TweenScale;
}  // namespace engine

enum class EuUIOfVideoAd : int;
class BaseButton;
class GameDataMgr;

class UILogic : public engine::Component {
  public:
    // Set by the screens that show currencies; null for the others.
    GameDataMgr* m_oGameData = nullptr;
    EuUIType m_euUIType = EuUIType::eu_default;
    // Becomes the top screen when this one is disabled.
    EuUIType m_euBackUI = EuUIType::eu_default;

    virtual void OnBtnClick(BaseButton* /*obj*/) {}
    // Every frame of a hold.
    virtual void OnBtnTouch(BaseButton* /*obj*/) {}
    virtual void OnBtnLeave(BaseButton* /*obj*/) {}
    // `delta` in UI units.
    virtual void OnBtnDrag(BaseButton* /*obj*/, engine::Vector2 /*delta*/) {}
    virtual void OnBtnBeginTouch(BaseButton* /*obj*/) {}
    // 1 dollars, 2 gold bars, 3 experience, 4 honor.
    virtual void UpdateCurrencyShow(int /*currencyUnit*/) {}

    // Makes the object a button of this screen (again: the same components, bound anew).
    BaseButton* InitBtnObject(engine::GameObject* button, int sign, bool bPlayTweenScale);
    void CommonSet(BaseButton* baseButton);
    // True without a screen manager in the scene, else only while this screen is the top.
    bool IsDealClickEvent() const;
    // The back key released this frame, for the screen that was top when the frame began; once a
    // frame.
    bool InputAndroidEscape();

    // The base enable and disable steps; screens with their own handling call them first.
    void OnEnable() override;
    void OnDisable() override;

    void UpdateCurrency(int currencyUnit);
    // A short pop of a label while the screen is shown.
    void LabValueChangeAnim(engine::UILabel* lab, engine::Vector3 initScale);
    void EndUIWithScaleAnim(engine::TweenScale* scale, ActionDelegate act);
    // Through the scene's audio registry; nothing in a scene without one.
    void PlayAudio(EuAudioType audioType);
    // Stops every playing sound of the type.
    void StopAudio(EuAudioType audioType);

    // Every widget under the object, its own included, drawn and touchable or not; the objects stay
    // active. A null object is ignored.
    static void ActiveUI(engine::GameObject* obj, bool bActive);
    static void InactiveUI(engine::GameObject* obj);
    // Asks for a rewarded video on behalf of a screen when one is ready; nothing otherwise.
    static void PlayVideoAd(EuUIOfVideoAd vidioAdUI);

    EuUIType GetUIType() const { return m_euUIType; }
    EuUIType GetBackUI() const { return m_euBackUI; }
    void SetBackUI(EuUIType value) { m_euBackUI = value; }

    static void Register();

  private:
    void SubscribeCurrency();
    void UnsubscribeCurrency();
    engine::Routine LabValueChangeRoutine(engine::Handle<engine::UILabel> lab, engine::Vector3 initScale);
    engine::Routine EndUIWithScaleRoutine(engine::Handle<engine::TweenScale> scale, ActionDelegate act);

    int m_iCurrencySubscription = 0;  // 0: not subscribed
};

#pragma once
// The touch button of the screens: carries a numeric sign and forwards press, hold, drag and release to
// its screen, each only while the screen's gate is open; optional press-scale feedback.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class TweenScale;
}  // namespace engine

class BaseButton : public engine::Component {
  public:
    using OperateButtonDelegate = std::function<void(BaseButton*)>;
    using IsTouchDelegate = std::function<bool()>;
    using VectorDelegate = std::function<void(BaseButton*, engine::Vector2)>;

    OperateButtonDelegate OnTouch;
    OperateButtonDelegate OnClick;
    OperateButtonDelegate OnLeave;
    OperateButtonDelegate OnBeginTouch;
    // Asked before every event; a button without a gate is always open.
    IsTouchDelegate IsTouch;
    int m_iSign = 0;
    bool m_bPress = false;
    engine::Handle<engine::GameObject> objButton;
    VectorDelegate OnDrag;
    engine::Handle<engine::TweenScale> m_oTweenScale;  // never set
    engine::Vector3 m_vtBtnDownScale{0.9f, 0.9f, 0.9f};
    engine::Vector3 m_vtBtnNormalScale{1, 1, 1};
    float m_fBtnDurationTime = 0.2f;  // seconds of each scale tween
    bool m_bPlayTweenScale = false;
    bool m_bForwardPlaying = false;  // scaled down and not yet back
    bool m_bCanClick = false;        // clicks and holds allowed

    // Takes over the object's event listener handlers.
    void Init();
    bool GetIsCanClick() const { return m_bCanClick; }
    void SetIsCanClick(bool value) { m_bCanClick = value; }
    void SetDownScale(float scale) { m_vtBtnDownScale = {scale, scale, scale}; }
    void SetDownScale(engine::Vector3 scale) { m_vtBtnDownScale = scale; }
    void SetNormalAndDownScale(engine::Vector3 normalScale, engine::Vector3 downScale);
    void SetDuration(float duration) { m_fBtnDurationTime = duration; }

    void ClickBtn(engine::GameObject* btn);
    void PressBtn(engine::GameObject* btn, bool state);
    void DragBtn(engine::GameObject* btn, engine::Vector2 delta);
    void LeaveBtn();
    void Update() override;

    static void Register();

  private:
    bool IsGateOpen() const { return !IsTouch || IsTouch(); }
    // Releasing a level item of level selection brings an interstitial and two banners.
    static void ShowLevelItemAds();
};

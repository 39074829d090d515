/*
 * Turns raw listener events into the button's callbacks. Init installs the handlers and must run
 * before the button reacts to them; a press sets m_bPress, and while that holds, Update sends
 * OnTouch each frame and starts the shrink tween, which LeaveBtn reverses. The IsTouch gate guards
 * the callbacks, while m_bCanClick limits only OnClick and the hold in Update.
 */
#include "foundation/screens/BaseButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIEventListener.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/AdsManager.h"

namespace {

// The level items of level selection.
bool IsLevelItemSign(int sign) {
    // Twelve consecutive signs count as level items: the base itself up to base + 11.
    return sign >= UISign::SELECT_LEVEL_UI_BTN_LEVEL_ITEM &&
           sign <= UISign::SELECT_LEVEL_UI_BTN_LEVEL_ITEM + 11;
}

}  // namespace

void BaseButton::Init() {
    engine::UIEventListener* listener = engine::UIEventListener::Get(gameObject());
    // The handlers capture a handle instead of this, so an event arriving after the button is gone
    // does nothing.
    engine::Handle<BaseButton> self(this);
    listener->onClick = [self](engine::GameObject* go) {
        if (BaseButton* b = self.Get()) b->ClickBtn(go);
    };
    listener->onPress = [self](engine::GameObject* go, bool state) {
        if (BaseButton* b = self.Get()) b->PressBtn(go, state);
    };
    listener->onDrag = [self](engine::GameObject* go, engine::Vector2 delta) {
        if (BaseButton* b = self.Get()) b->DragBtn(go, delta);
    };
    objButton = gameObject();
    m_bCanClick = true;
}

void BaseButton::SetNormalAndDownScale(engine::Vector3 normalScale, engine::Vector3 downScale) {
    m_vtBtnNormalScale = normalScale;
    m_vtBtnDownScale = downScale;
}

void BaseButton::ClickBtn(engine::GameObject* /*btn*/) {
    if (IsGateOpen() && m_bCanClick && OnClick) OnClick(this);
}

void BaseButton::PressBtn(engine::GameObject* /*btn*/, bool state) {
    if (!IsGateOpen()) {
        // The gate closed during a press. Clearing m_bPress ends the hold, so Update does not
        // resume it when the gate opens again.
        if (m_bPress) {
            LeaveBtn();
            m_bPress = false;
        }
        return;
    }
    if (state) {
        if (OnBeginTouch) OnBeginTouch(this);
        m_bPress = true;
    } else {
        LeaveBtn();
        m_bPress = false;
    }
}

void BaseButton::DragBtn(engine::GameObject* /*btn*/, engine::Vector2 delta) {
    if (IsGateOpen() && OnDrag) OnDrag(this, delta);
}

void BaseButton::LeaveBtn() {
    if (IsGateOpen()) {
        if (OnLeave) OnLeave(this);
        // Scales back only what Update has shrunk; a tap released before the next Update never set
        // m_bForwardPlaying and starts no tween.
        if (m_bPlayTweenScale && m_bForwardPlaying) {
            if (engine::GameObject* go = objButton.Get())
                engine::TweenScale::Begin(go, m_fBtnDurationTime, m_vtBtnNormalScale);
            m_bForwardPlaying = false;
        }
    }
    if (IsLevelItemSign(m_iSign)) ShowLevelItemAds();
}

void BaseButton::Update() {
    if (!m_bPress || !m_bCanClick || !IsGateOpen()) return;
    if (OnTouch) OnTouch(this);
    // The flag starts the tween once per hold; without it each frame would begin the tween anew.
    if (m_bPlayTweenScale && !m_bForwardPlaying) {
        if (engine::GameObject* go = objButton.Get())
            engine::TweenScale::Begin(go, m_fBtnDurationTime, m_vtBtnDownScale);
        m_bForwardPlaying = true;
    }
}

void BaseButton::ShowLevelItemAds() {
    AdsManager* ads = AdsManager::GetInstance();
    ads->ShowInterstitial();
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomRight();
}

void BaseButton::Register() {
    engine::TypeBuilder<BaseButton>("BaseButton")
        .Attr("m_iSign", &BaseButton::m_iSign)
        .Attr("m_bPlayTweenScale", &BaseButton::m_bPlayTweenScale);
}

/*
 * Gives screens their shared behaviour: buttons wired to virtual handlers, a claim on the top of
 * the screen stack, currency updates and small animations. Enabling a screen writes its type to
 * UIMgr's m_euTopUI and disabling it writes its back type; touches are then filtered by comparing
 * types. Currency updates are subscribed in OnEnable, so m_oGameData has to be set by then.
 */
#include "foundation/screens/UILogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "foundation/audio/BaseAudio.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "menus/rewards/EuUIOfVideoAd.h"
#include "menus/rewards/VideoAdRewardMgr.h"

BaseButton* UILogic::InitBtnObject(engine::GameObject* button, int sign, bool bPlayTweenScale) {
    if (!button) return nullptr;
    engine::UIEventListener::Get(button);
    BaseButton* baseButton = button->GetComponent<BaseButton>();
    if (!baseButton) baseButton = button->AddComponent<BaseButton>();
    baseButton->m_iSign = sign;
    baseButton->m_bPlayTweenScale = bPlayTweenScale;
    baseButton->Init();
    CommonSet(baseButton);
    return baseButton;
}

void UILogic::CommonSet(BaseButton* baseButton) {
    // The callbacks are stored in the button and may be called after the screen has gone; the
    // handle then resolves to null and the call is dropped, where a captured this would dangle.
    engine::Handle<UILogic> self(this);
    baseButton->OnBeginTouch = [self](BaseButton* b) {
        if (UILogic* s = self.Get()) s->OnBtnBeginTouch(b);
    };
    baseButton->OnClick = [self](BaseButton* b) {
        if (UILogic* s = self.Get()) s->OnBtnClick(b);
    };
    baseButton->OnLeave = [self](BaseButton* b) {
        if (UILogic* s = self.Get()) s->OnBtnLeave(b);
    };
    baseButton->OnTouch = [self](BaseButton* b) {
        if (UILogic* s = self.Get()) s->OnBtnTouch(b);
    };
    baseButton->OnDrag = [self](BaseButton* b, engine::Vector2 delta) {
        if (UILogic* s = self.Get()) s->OnBtnDrag(b, delta);
    };
    // A button whose screen is gone reports nothing.
    baseButton->IsTouch = [self] {
        UILogic* s = self.Get();
        return s && s->IsDealClickEvent();
    };
}

bool UILogic::IsDealClickEvent() const {
    UIMgr* mgr = UIMgr::GetInstance();
    // A screen under an open box differs in type from the top, so its buttons stay quiet until the
    // box closes and hands the top back.
    return !mgr || mgr->m_euTopUI == m_euUIType;
}

bool UILogic::InputAndroidEscape() {
    // With a manager, the key goes through its once-a-frame check; the raw key is read just in
    // scenes without one.
    if (UIMgr* mgr = UIMgr::GetInstance()) return mgr->TakeBackKey(m_euUIType);
    return engine::Input::GetKeyUp(engine::KeyCode::Escape);
}

void UILogic::OnEnable() {
    if (m_oGameData) SubscribeCurrency();
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->m_euTopUI = m_euUIType;
}

// The back type is written whatever the current top is. Close a screen before opening its
// successor, or this step takes the top away from the new one.
void UILogic::OnDisable() {
    if (m_oGameData) UnsubscribeCurrency();
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->m_euTopUI = m_euBackUI;
}

void UILogic::UpdateCurrency(int currencyUnit) {
    UpdateCurrencyShow(currencyUnit);
}

void UILogic::SubscribeCurrency() {
    // Dropping the old subscription first keeps it at one per screen, even when OnEnable runs
    // again with no disable between, as UIMgr::ActiveEquipUI makes it do.
    UnsubscribeCurrency();
    engine::Handle<UILogic> self(this);
    m_iCurrencySubscription = m_oGameData->AddUpdateCurrencyEvent(this, [self](int unit) {
        if (UILogic* s = self.Get()) s->UpdateCurrency(unit);
    });
}

void UILogic::UnsubscribeCurrency() {
    if (m_iCurrencySubscription == 0) return;
    // A store dropped since (a fresh one read from the preferences) took its subscriptions with it.
    if (m_oGameData == GameDataMgr::PeekInstance())
        m_oGameData->RemoveUpdateCurrencyEvent(m_iCurrencySubscription);
    m_iCurrencySubscription = 0;
}

void UILogic::LabValueChangeAnim(engine::UILabel* lab, engine::Vector3 initScale) {
    if (!lab || !gameObject()->activeInHierarchy()) return;
    StartCoroutine(LabValueChangeRoutine(lab, initScale));
}

engine::Routine UILogic::LabValueChangeRoutine(engine::Handle<engine::UILabel> lab,
                                               engine::Vector3 initScale) {
    engine::GameObject* go = lab->gameObject();
    auto* tween = go->GetComponent<engine::TweenScale>();
    // A tween already on the label keeps its own settings. A new one grows from initScale to 1.3
    // times that, so a scale of 1 peaks at 1.3 after 0.2 s.
    if (!tween) {
        tween = go->AddComponent<engine::TweenScale>();
        tween->from = initScale;
        tween->to = initScale * 1.3f;
        tween->SetDuration(0.2f);
        tween->SetStyle(engine::UITweener::Style::Once);
    }
    tween->ResetToBeginning();
    tween->PlayForward();
    co_await engine::WaitForSeconds(0.2f);
    // A new tween ends at its enlarged scale, so the normal one is put back by hand. The label is
    // resolved again because it may have gone during the wait.
    if (engine::UILabel* l = lab.Get()) l->transform()->SetLocalScale(initScale);
}

void UILogic::EndUIWithScaleAnim(engine::TweenScale* scale, ActionDelegate act) {
    StartCoroutine(EndUIWithScaleRoutine(scale, std::move(act)));
}

engine::Routine UILogic::EndUIWithScaleRoutine(engine::Handle<engine::TweenScale> scale, ActionDelegate act) {
    float duration = 0;
    if (engine::TweenScale* s = scale.Get()) {
        s->PlayReverse();
        duration = s->duration();
    }
    // If the tween is gone the wait is zero, and the action still runs, so a close step passed in
    // here is not lost.
    co_await engine::WaitForSeconds(duration);
    if (act) act();
}

void UILogic::PlayAudio(EuAudioType audioType) {
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Play(audioType);
}

void UILogic::StopAudio(EuAudioType audioType) {
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Stop(audioType);
}

void UILogic::ActiveUI(engine::GameObject* obj, bool bActive) {
    engine::UITools::SetWidgetsEnabled(obj, bActive);
}

void UILogic::InactiveUI(engine::GameObject* obj) {
    ActiveUI(obj, false);
}

void UILogic::PlayVideoAd(EuUIOfVideoAd vidioAdUI) {
    if (!Platform::g_bAdIsReady) return;
    // Set before PlayAd, so it already names the asking screen if the platform answers at once.
    VideoAdRewardMgr::m_euCurClickVideoAdBtnUI = vidioAdUI;
    Platform::PlayAd();
}

void UILogic::Register() {
    engine::TypeBuilder<UILogic>("UILogic");
}

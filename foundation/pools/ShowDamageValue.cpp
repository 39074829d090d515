/*
 * Animates one number and then gives the label back. Awake fetches the tweens and the text label
 * from _objLab, UpdateValue starts them and schedules HideSelf, and HideSelf queues the object in
 * HPWidget, from where it can be handed out for another UpdateValue.
 */
#include "foundation/pools/ShowDamageValue.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "foundation/pools/HPWidget.h"

void ShowDamageValue::Awake() {
    if (engine::GameObject* lab = _objLab.Get()) {
        m_oPositionAnim = lab->GetComponent<engine::TweenPosition>();
        m_oAlpha = lab->GetComponent<engine::TweenAlpha>();
        m_lab = lab->GetComponent<engine::UILabel>();
    }
    objParent = gameObject();
}

void ShowDamageValue::UpdateValue(const std::string& txt, const engine::Color& color) {
    if (engine::UILabel* lab = m_lab.Get()) {
        lab->SetText(txt);
        lab->SetColor(color);
    }
    engine::TweenPosition* rise = m_oPositionAnim.Get();
    engine::TweenAlpha* fade = m_oAlpha.Get();
    // A reused label's tweens have already played, so they are rewound first; the very first use
    // skips this.
    if (m_bResetToBegin) {
        if (rise) rise->ResetToBeginning();
        if (fade) fade->ResetToBeginning();
    }
    if (rise) rise->PlayForward();
    if (fade) fade->PlayForward();
    m_bResetToBegin = true;
    // A second value before the first faded moves the one hide back rather than adding another.
    CancelInvoke("HideSelf");
    // The fade alone sets the wait, not the rise. HideSelf is named by string here, in
    // CancelInvoke and in Register, so a rename must change them all.
    Invoke("HideSelf", fade ? fade->duration() : 0);
}

void ShowDamageValue::HideSelf() {
    if (HPWidget* widget = HPWidget::GetInstance()) widget->RebackInjureShowObject(this);
}

void ShowDamageValue::Register() {
    engine::TypeBuilder<ShowDamageValue>("ShowDamageValue")
        .Attr("_objLab", &ShowDamageValue::_objLab)
        .Method("HideSelf", &ShowDamageValue::HideSelf);
}

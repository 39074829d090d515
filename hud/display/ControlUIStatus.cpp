// The display's status: health, experience and level, the evil value, the message line and the alarm.
#include <algorithm>
#include <string>

#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/display/ControlUI.h"

// Finds the status widgets by name beneath the display's root and keeps handles to them, so
// renaming a child leaves its handle empty and the methods below skip that widget.
void ControlUI::BindStatus() {
    engine::Transform* root = transform();
    _spriteHP = DescendantComponent<engine::UISprite>(root, "SpriteHP");
    _labHP = DescendantComponent<engine::UILabel>(root, "LabelHP");
    _spriteEXP = DescendantComponent<engine::UISprite>(root, "SpriteEXP");
    _labExp = DescendantComponent<engine::UILabel>(root, "LabelExp");
    _labLevel = DescendantComponent<engine::UILabel>(root, "LabelLevel");
    _labRemainTime = DescendantComponent<engine::UILabel>(root, "LabelLeftTime");
    _labMessagePrompt = DescendantComponent<engine::UILabel>(root, "MessagePrompt");
    m_objMonitorAlarmWidget = Descendant(root, "MonitorAlarm");
    // The background under the health bar gives the full length for both bars: UpdateHealth,
    // ShowExp and UpdateExp all multiply a fraction by m_iBgWidth, which keeps its earlier value
    // when the background is not found.
    if (engine::Transform* hp = root->FindDeep("SpriteHP"))
        if (engine::Transform* bg = hp->FindDeep("Sprite"))
            if (auto* sprite = bg->gameObject()->GetComponent<engine::UISprite>())
                m_iBgWidth = sprite->width();
    if (engine::UILabel* lab = _labLevel.Get())
        if (GameDataMgr* data = GameDataMgr::GetInstance())
            lab->SetText("LV." + std::to_string(data->GetPlayerLevel()));
}

void ControlUI::HideStatusOnShow() {
    if (engine::GameObject* alarm = m_objMonitorAlarmWidget.Get()) alarm->SetActive(false);
    // Reopening wakes every child; a shield left up would swallow every tap on the display.
    InActiveOperateScreenWidget();
    if (engine::UILabel* lab = _labMessagePrompt.Get()) lab->gameObject()->SetActive(false);
    if (engine::GameObject* gains = _objDropParent.Get()) gains->SetActive(false);
    for (auto& prompt : _oPickupWidget)
        if (engine::GameObject* p = prompt.Get()) p->SetActive(false);
}

// The number changes at once while the bar eases after it, closing part of the remaining gap on
// each call. From 1 towards 0.5 with a frame of 0.05 s the step is a fifth of the gap, so
// curPercent becomes 0.9.
void ControlUI::UpdateHealth() {
    PlayerMgr* player = PlayerMgr::GetInstance();
    if (!player) return;
    // Truncated, not rounded: 0.6 health left already reads 0.
    if (engine::UILabel* lab = _labHP.Get())
        lab->SetText(std::to_string(engine::Mathf::TruncToInt(player->GetHP())));
    // Guards the division below; the label has been written by then and needs no maximum.
    if (player->m_fFullHP <= 0) return;
    const float target = engine::Mathf::Clamp01(player->GetHP() / player->m_fFullHP);
    // The cap makes a frame longer than a quarter of a second land on the target; without it the
    // bar would overshoot.
    curPercent = curPercent + (target - curPercent) * std::min(1.0f, engine::Time::deltaTime() * 4);
    if (engine::UISprite* bar = _spriteHP.Get()) {
        // Easing can linger just above zero, so below a thousandth the bar is switched off
        // altogether.
        bar->SetEnabled(curPercent >= 0.001f);
        bar->SetWidth(static_cast<int>(curPercent * m_iBgWidth));
    }
}

// The result is not clamped: 30 of 120 gives 0.25, but 150 of 120 gives 1.25, so callers clamp it
// before sizing the bar.
float ControlUI::ExpFraction(int curExp, int upNeedExp) {
    // Nothing more to gain counts as a full bar; whole numbers would truncate every gain to 0.
    if (upNeedExp <= 0) return 1;
    return static_cast<float>(curExp) / static_cast<float>(upNeedExp);
}

// Sets number and bar in one go, without animation; UpdateExp is the animated counterpart. With a
// full width of 200, 30 of 120 makes the bar 50 wide.
void ControlUI::ShowExp(int curExp, int upNeedExp) {
    if (engine::UILabel* lab = _labExp.Get()) lab->SetText(std::to_string(curExp));
    if (engine::UISprite* bar = _spriteEXP.Get())
        bar->SetWidth(static_cast<int>(engine::Mathf::Clamp01(ExpFraction(curExp, upNeedExp)) * m_iBgWidth));
}

void ControlUI::UpdateExp(int curExp, int upNeedExp) {
    // While the display is inactive neither the number nor the bar changes; ShowExp has no such
    // check.
    if (!gameObject()->activeInHierarchy()) return;
    if (engine::UILabel* lab = _labExp.Get()) lab->SetText(std::to_string(curExp));
    // Clamped as ShowExp does: a stored experience far past the need would not fit an int.
    StartCoroutine(
        ExpBarAnim(static_cast<int>(engine::Mathf::Clamp01(ExpFraction(curExp, upNeedExp)) * m_iBgWidth)));
}

// Moves the bar in a straight line from its present width to the target over one second of frame
// time. From 100 to 200, a quarter of a second in, p is 0.25 and the width is 75 + 50 = 125.
engine::Routine ControlUI::ExpBarAnim(int target) {
    engine::UISprite* bar = _spriteEXP.Get();
    if (!bar) co_return;
    const int w0 = bar->width();
    for (float p = 0;;) {
        co_await engine::NextFrame();
        // The handle is read again after each wait, so the raw pointer taken at the start is used
        // only while the handle still resolves.
        if (!_spriteEXP.Get()) co_return;
        p += engine::Time::deltaTime();
        if (p >= 1) break;
        bar->SetWidth(static_cast<int>((1 - p) * w0 + p * target));
    }
    // The loop breaks before drawing the last step, so the exact target is set here.
    bar->SetWidth(target);
}

void ControlUI::ShowUpgradeLevelEffect() {
    StartCoroutine(UpgradeLevelEffect());
}

// Runs two effects side by side: the message rises for 0.4 s and is hidden after both waits, about
// 0.5 s in, while the level label grows by half for 0.25 s and shrinks back for another 0.25 s.
engine::Routine ControlUI::UpgradeLevelEffect() {
    // The message line rises with whatever text it holds, for longer than the label's pop.
    if (engine::UILabel* message = _labMessagePrompt.Get()) {
        // The last run left the message at height 50; without this reset a second level-up would
        // show no rise.
        message->transform()->SetLocalPosition({0, 0, 0});
        message->gameObject()->SetActive(true);
        engine::TweenPosition::Begin(message->gameObject(), 0.4f, {0, 50, 0});
    }
    engine::Vector3 scale{1, 1, 1};
    if (engine::UILabel* level = _labLevel.Get()) {
        if (GameDataMgr* data = GameDataMgr::GetInstance())
            level->SetText("LV." + std::to_string(data->GetPlayerLevel()));
        scale = level->transform()->localScale();
        engine::TweenScale::Begin(level->gameObject(), 0.25f, scale * 1.5f);
    }
    co_await engine::WaitForSeconds(0.25f);
    // The label is looked up afresh because it may have gone during the wait.
    if (engine::UILabel* level = _labLevel.Get())
        engine::TweenScale::Begin(level->gameObject(), 0.25f, scale);
    co_await engine::WaitForSeconds(0.25f);
    if (engine::UILabel* message = _labMessagePrompt.Get()) message->gameObject()->SetActive(false);
}

// The evil value is written into the label that BindStatus finds as LabelLeftTime.
void ControlUI::UpdateSurviveModeEvilValue(int evilValue) {
    if (engine::UILabel* lab = _labRemainTime.Get()) lab->SetText(std::to_string(evilValue));
}

// Widget and warning sound go together, and HideMonitorAlarmWidget ends both. The sound plays even
// when the widget was not found.
void ControlUI::ActiveMonitorAlarm() {
    if (engine::GameObject* alarm = m_objMonitorAlarmWidget.Get()) {
        alarm->SetActive(true);
        if (auto* tween = alarm->GetComponent<engine::UITweener>()) {
            // Rewinds a tween that has already run, so a repeated alarm plays from its start.
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    PlayAudio(EuAudioType::eu_trigger_warning);
}

void ControlUI::HideMonitorAlarmWidget() {
    if (engine::GameObject* alarm = m_objMonitorAlarmWidget.Get()) alarm->SetActive(false);
    StopAudio(EuAudioType::eu_trigger_warning);
}

// Borrows the monitor alarm, sound included, and takes it down after t seconds.
void ControlUI::ShowErrorHint(float t) {
    ActiveMonitorAlarm();
    StartCoroutine(HideAlarmAfter(t));
}

engine::Routine ControlUI::HideAlarmAfter(float t) {
    co_await engine::WaitForSeconds(t);
    HideMonitorAlarmWidget();
}

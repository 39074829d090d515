/*
 * Runs the wire-cutting game with two coroutines, TopLight and DownLight, that move the lit bulbs
 * while OnBtnClick tries the cuts. They share the list of uncut wires, the time left and the lower
 * light's waiting time, which a tap resets. Awake builds the wires and picks the speeds by level;
 * Start sets up the tutorial before the coroutines, which hold still while it is active. The last
 * cut stops the clock and leads through WinAnim to Success.
 */
#include "levels/minigames/TrimThreadGame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UISign.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/TutorialUI.h"
#include "hud/display/ControlUI.h"
#include "levels/minigames/ThreadItem.h"
#include "menus/levelselect/SelectLevelUI.h"

namespace {

struct Wire {
    const char* thread;
    const char* cut;
};

// The index is the wire's place from the left, its slot in m_arrItems and its offset in the button
// signs.
constexpr Wire kWires[TrimThreadGame::THREAD_COUNT] = {{"HongXian", "hongXian_duan"},
                                                       {"HuangXian", "huangXian_duan"},
                                                       {"LanXian", "lanXian_duan"},
                                                       {"LvXian", "lvXian_duan"},
                                                       {"ChengXian", "chengXian_duan"}};

constexpr int kGuideWire = 2;

}  // namespace

void TrimThreadGame::InitInstance() {
    _instance = this;
}

ThreadItem* TrimThreadGame::Item(int index) const {
    return index >= 0 && index < static_cast<int>(m_arrItems.size()) ? m_arrItems[index].Get() : nullptr;
}

void TrimThreadGame::Awake() {
    InitFrame(EuUIType::eu_trimthread_game_ui, "LabelRemainTime");
    for (int i = 0; i < THREAD_COUNT; ++i) {
        engine::GameObject* go = engine::UITools::AddChild(gameObject(), "UI/ThreadItem");
        ThreadItem* item = go ? go->GetComponent<ThreadItem>() : nullptr;
        // A wire that could not be built still takes a slot, so index and wire number stay equal;
        // it stays out of m_listItemIndex, and IsTrimAllThead passes over it.
        m_arrItems.emplace_back(item);
        if (!item) continue;
        go->SetName("ThreadItem" + std::to_string(i));
        go->transform()->SetLocalPosition({-186.0f + 100.0f * i, 0, 0});
        item->SetSpriteName(kWires[i].cut, kWires[i].thread);
        m_listItemIndex.push_back(i);
        item->SetTopLightState(false);
        item->SetDownLightState(false);
        if (engine::UISprite* wire = item->_spriteConnectThread.Get())
            InitBtnObject(wire->gameObject(), UISign::TRIMTHREAD_GAME_TRIM_BTN + i, false);
    }
    if (engine::GameObject* go = Child("SpriteBGShell")) _spriteBg = go->GetComponent<engine::UISprite>();
    InitSkipBtn();
    int levelId = SelectLevelUI::g_iCurSelectedLevelId;
    // Higher levels move both lights faster: level 9 has steps of 1.5 s and jumps of 7.1 s, level
    // 10 has 1.0 and 5.1, level 20 and up 0.5 and 3.1.
    if (levelId < 10) {
        topLightFlickerTime = 1.5f;
        downLightFlickerTime = 7.1f;
    } else if (levelId < 20) {
        topLightFlickerTime = 1.0f;
        downLightFlickerTime = 5.1f;
    } else {
        topLightFlickerTime = 0.5f;
        downLightFlickerTime = 3.1f;
    }
}

void TrimThreadGame::Start() {
    StartFrame(false);
    // Fixed once from the starting time, so later mistakes cost the same: 90 seconds give 30, 112
    // give 37 by whole division.
    _iErrorConsumeTime = _iLeftTime / 3;
    // Has to come before the coroutines, which test the tutorial flag it sets as soon as they run.
    if (!GuideProgressMgr::GetInstance()->IsFinishedTrimthreadGuide()) DetectLightState();
    StartCoroutine(TopLight());
    StartCoroutine(DownLight());
}

void TrimThreadGame::Update() {
    UpdateWarningEffect();
}

bool TrimThreadGame::IsTrimAllThead() const {
    for (const auto& handle : m_arrItems)
        if (ThreadItem* item = handle.Get(); item && !item->m_bThreadTrimmed) return false;
    return true;
}

engine::Routine TrimThreadGame::TopLight() {
    while (m_bActiveTutorial) co_await engine::NextFrame();
    int current = 0;
    if (ThreadItem* item = Item(current)) item->SetTopLightState(true);
    co_await engine::WaitForSeconds(topLightFlickerTime);
    while (!IsTrimAllThead() && _iLeftTime > 0) {
        if (m_bActiveTutorial) {
            co_await engine::NextFrame();
            continue;
        }
        if (ThreadItem* item = Item(current)) item->SetTopLightState(false);
        // Looks for the next uncut wire to the right, wrapping round: from wire 3 with 4 and 0 cut
        // it tries 4, then 0, and stops at 1. The fifth step comes back to the start, so a lone
        // wire finds itself.
        for (int step = 1; step <= THREAD_COUNT; ++step) {
            int next = (current + step) % THREAD_COUNT;
            if (ThreadItem* item = Item(next); item && !item->m_bThreadTrimmed) {
                current = next;
                break;
            }
        }
        if (ThreadItem* item = Item(current)) item->SetTopLightState(true);
        PlayAudio(EuAudioType::eu_game_light);
        // One wire left: its upper bulb stays lit for good. DownLight ends the same way, so the
        // last wire can be cut at any moment after that.
        if (m_listItemIndex.size() == 1) co_return;
        co_await engine::WaitForSeconds(topLightFlickerTime);
    }
}

engine::Routine TrimThreadGame::DownLight() {
    int current = 0;
    while (!IsTrimAllThead() && _iLeftTime > 0) {
        // Counted by hand frame by frame instead of with one long wait, so that OnBtnClick can cut
        // the wait short by setting it to 0.
        _fDownLightSuspendTime -= engine::Time::deltaTime();
        if (_fDownLightSuspendTime >= 0 || m_bActiveTutorial || m_listItemIndex.empty()) {
            co_await engine::NextFrame();
            continue;
        }
        if (ThreadItem* item = Item(current)) item->SetDownLightState(false);
        const auto& list = m_listItemIndex;
        int size = static_cast<int>(list.size());
        int next;
        if (size == 1) {
            next = list[0];
        } else if (size == 2) {
            // If the current wire was just cut it is neither of the two, and the first is taken:
            // with 1 and 4 left, 1 goes to 4, 4 goes to 1 and a cut 2 goes to 1.
            next = current == list[0] ? list[1] : list[0];
        } else {
            int k = engine::Random::Range(0, size);
            // A draw of the current wire moves on to its neighbour in the list, so the light does
            // not stay put: with wires 0, 2, 3 and the light on 3, k = 2 gives index 3 % 3 = 0,
            // wire 0.
            next = list[k] == current ? list[(k + 1) % size] : list[k];
        }
        current = next;
        if (ThreadItem* item = Item(current)) item->SetDownLightState(true);
        PlayAudio(EuAudioType::eu_game_light);
        if (size == 1) co_return;
        // The jump itself does not yield; this new waiting time sends the next pass into the
        // branch that waits for a frame.
        _fDownLightSuspendTime = downLightFlickerTime;
    }
}

void TrimThreadGame::OnBtnClick(BaseButton* obj) {
    int sign = obj->m_iSign;
    if (DealFrameClick(sign)) return;
    int k = sign - UISign::TRIMTHREAD_GAME_TRIM_BTN;
    if (k < 0 || k >= THREAD_COUNT || m_bTrimAllThreads) return;
    ThreadItem* item = Item(k);
    bool cut = item && item->TrimThread();
    // The lower light draws from this list, so the cut wire must leave it before the next jump.
    // Removal keeps the rest in ascending order.
    if (cut)
        m_listItemIndex.erase(std::remove(m_listItemIndex.begin(), m_listItemIndex.end(), k),
                              m_listItemIndex.end());
    EndGuideClick();
    // The lower light jumps on its next pass after any attempt, good or bad.
    _fDownLightSuspendTime = 0;
    m_bTrimAllThreads = IsTrimAllThead();
    if (cut) {
        PlayAudio(EuAudioType::eu_hit_lock_chip_miss);
    } else {
        PlayAudio(EuAudioType::eu_game_wrong);
        if (ControlUI* hud = ControlUI::GetInstance()) hud->ShowErrorHint(1.5f);
        if (engine::UISprite* bg = _spriteBg.Get()) bg->SetAlpha(0);
        Invoke("ResetBlackBGAlpha", 1.5f);
        // A wrong cut with 90 seconds at the start takes 30. The result may fall below zero, which
        // is why both light loops test for more than 0.
        _iLeftTime -= _iErrorConsumeTime;
    }
    if (m_bTrimAllThreads) {
        m_bComplete = true;
        StopCountdown();
        StartCoroutine(WinAnim());
    }
}

void TrimThreadGame::ResetBlackBGAlpha() {
    if (engine::UISprite* bg = _spriteBg.Get()) engine::TweenAlpha::Begin(bg->gameObject(), 1, 1);
}

// All wires, cut ones included, flash twice: 2 rounds of 0.2 s on and 0.2 s off, so Success comes
// after about 0.8 s.
engine::Routine TrimThreadGame::WinAnim() {
    PlayAudio(EuAudioType::eu_game_pass);
    for (int i = 0; i < 2; ++i) {
        for (bool on : {true, false}) {
            for (const auto& handle : m_arrItems) {
                if (ThreadItem* item = handle.Get()) {
                    item->SetTopLightState(on);
                    item->SetDownLightState(on);
                }
            }
            co_await engine::WaitForSeconds(0.2f);
        }
    }
    Success();
}

void TrimThreadGame::DetectLightState() {
    m_bShowGuide = true;
    for (int i = 0; i < THREAD_COUNT; ++i) {
        if (ThreadItem* item = Item(i)) {
            // Both bulbs of the guided wire are lit, which is what TrimThread demands, so the
            // guided tap is a good cut.
            item->SetTopLightState(i == kGuideWire);
            item->SetDownLightState(i == kGuideWire);
        }
    }
    m_bActiveTutorial = true;
    if (TutorialUI* overlay = OpenTutorial()) {
        ThreadItem* item = Item(kGuideWire);
        engine::GameObject* wire = item ? item->gameObject() : nullptr;
        overlay->GuideTriggerClick(wire ? wire->transform()->localPosition() : engine::Vector3(), {wire});
        overlay->ActiveHint("When the two bulb on the same wire are lighted up, cut the wire.", {0, -50, 0});
    }
    m_bShowGuide = false;
}

void TrimThreadGame::EndGuideClick() {
    if (!m_bActiveTutorial) return;
    // Lets both light coroutines move again.
    m_bActiveTutorial = false;
    GuideProgressMgr::GetInstance()->SaveFinishedTrimthreadGuide();
    EndTutorial();
}

void TrimThreadGame::Register() {
    // Registered because OnBtnClick calls it by this name through Invoke.
    engine::TypeBuilder<TrimThreadGame>("TrimThreadGame")
        .Base<BaseSmallGame>()
        .Method("ResetBlackBGAlpha", &TrimThreadGame::ResetBlackBGAlpha);
}

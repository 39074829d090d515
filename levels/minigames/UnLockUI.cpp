/*
 * Builds the lock's pins for the current level and judges the needle's strikes. Update moves the
 * needle, a tap makes it strike, and UpHitChip decides which pin the strike opens. When no closed
 * pin is left, HitChipComplete is scheduled for the end of the last pin's rise; it slides the lock
 * open and schedules Success. In the tutorial DetectNeedlePos waits for the needle to reach the
 * first pin, and the needle then stands still until the guided tap.
 */
#include "levels/minigames/UnLockUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UISign.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/TutorialUI.h"
#include "levels/minigames/LockChip.h"
#include "levels/minigames/Needle.h"
#include "menus/levelselect/SelectLevelUI.h"

namespace {

engine::UISprite* AddSprite(engine::GameObject* parent, const std::shared_ptr<const engine::UIAtlas>& atlas,
                            const char* name, int width, int height, int depth, engine::Vector3 position) {
    auto* sprite = engine::UITools::AddWidget<engine::UISprite>(parent, depth, name);
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(name);
    sprite->SetDimensions(width, height);
    sprite->transform()->SetLocalPosition(position);
    return sprite;
}

}  // namespace

// The limits belong to the lower group: level 10 still has 5 pins, 11 has 6, 20 has 6 and 21 has
// 7.
int UnLockUI::PinCount(int levelId) {
    if (levelId <= 10) return 5;
    if (levelId <= 20) return 6;
    return 7;
}

// Five pins run from 28 + 46 - 126 = -52 to 132, six from -83 to 147, seven from -102 to 174.
float UnLockUI::PinX(int pinCount, int index) {
    int base = pinCount == 5 ? 28 : pinCount == 6 ? 20 : 24;
    return static_cast<float>(base + (7 - pinCount) * 23 - 126 + 46 * index);
}

void UnLockUI::InitInstance() {
    _instance = this;
}

void UnLockUI::Awake() {
    InitFrame(EuUIType::eu_needleunlock_game_ui, "LabelRemianTime");
    InitSkipBtn();
    if (engine::GameObject* area = Child("TriggerCollide"))
        InitBtnObject(area, UISign::UNLOCK_GAME_UI_TRIGGER_COLLIDE, false);
    _objLockLeftPart = Child("LockLeftPart");
    _objLockRightPart = Child("LockRightPart");
    engine::GameObject* right = _objLockRightPart.Get();
    // Needle and pins share the right part as parent, so their local x values can be compared
    // directly, and they slide away together when the lock opens.
    if (engine::GameObject* go = Child("LockRightPart/SpriteNeedle")) {
        m_oNeedle = go->GetComponent<Needle>();
        if (Needle* needle = m_oNeedle.Get()) needle->Init(this);
    }
    std::shared_ptr<const engine::UIAtlas> atlas;
    if (engine::GameObject* title = Child("SpriteTitleBg"))
        if (auto* sprite = title->GetComponent<engine::UISprite>()) atlas = sprite->atlas();
    if (!right) return;
    int n = PinCount(SelectLevelUI::g_iCurSelectedLevelId);
    for (int i = 0; i < n; ++i) {
        float x = PinX(n, i);
        // The lower depth, 7 against 8, puts this sprite behind the pin added next.
        AddSprite(right, atlas, "SuoXin_Di", 34, 66, 7, {x, 40, 0});
        engine::UISprite* pin = AddSprite(right, atlas, "SuoXin", 34, 74, 8, {x, 15, 0});
        _arrLockChip.emplace_back(pin->gameObject()->AddComponent<LockChip>());
    }
}

void UnLockUI::Start() {
    m_bComplete = false;
    StartFrame(false);
    if (!GuideProgressMgr::GetInstance()->IsFinishedNeedleUnlockGuide()) {
        m_bShowGuide = true;
        StartCoroutine(DetectNeedlePos());
    }
}

void UnLockUI::Update() {
    // The needle has to stay under the first pin until the guided tap, or that strike could miss.
    if (m_bActiveTutorial) return;
    if (Needle* needle = m_oNeedle.Get()) needle->MoveNeedle();
}

void UnLockUI::OnBtnClick(BaseButton* obj) {
    if (DealFrameClick(obj->m_iSign)) return;
    if (obj->m_iSign != UISign::UNLOCK_GAME_UI_TRIGGER_COLLIDE) return;
    // In a scene without the tutorial overlay, the tap that would land on it lands here.
    if (m_bActiveTutorial) {
        EndGuideStrike();
        return;
    }
    if (Needle* needle = m_oNeedle.Get()) needle->HitChip();
}

void UnLockUI::UpHitChip(float x) {
    bool hit = false;
    for (auto& handle : _arrLockChip) {
        LockChip* chip = handle.Get();
        if (!chip || chip->IsOpen()) continue;
        // Pins stand 46 apart and the window reaches less than 10 to either side, so at most one
        // pin fits. A pin at -52 opens for a strike at -60 but not at -62. Open pins are skipped
        // above, so striking under one counts as a miss.
        if (std::fabs(chip->transform()->localPosition().x - x) < _fDetectField) {
            chipMoveTime = chip->UpMove();
            hit = true;
            break;
        }
    }
    PlayAudio(hit ? EuAudioType::eu_hit_lock_chip_in : EuAudioType::eu_hit_lock_chip_miss);
    for (auto& handle : _arrLockChip)
        if (LockChip* chip = handle.Get(); chip && !chip->IsOpen()) return;
    // Once: a strike while the last pin still rises must not open the lock twice.
    if (!m_bComplete && !IsInvoking("HitChipComplete")) Invoke("HitChipComplete", chipMoveTime);
}

void UnLockUI::HitChipComplete() {
    if (Needle* needle = m_oNeedle.Get()) needle->StopMove();
    PlayAudio(EuAudioType::eu_game_pass);
    if (engine::GameObject* right = _objLockRightPart.Get())
        engine::TweenPosition::Begin(right, 1,
                                     right->transform()->localPosition() + engine::Vector3(55, 0, 0));
    // Keeps IsWinOnItsWay true now that the scheduled call it also looks for has run.
    m_bComplete = true;
    StopCountdown();
    // The slide takes 1 second, so the open lock stays in view for another half.
    Invoke("Success", 1.5f);
}

void UnLockUI::ResetLockChip() {
    for (auto& handle : _arrLockChip)
        if (LockChip* chip = handle.Get()) chip->Reset();
}

engine::Routine UnLockUI::DetectNeedlePos() {
    while (m_bShowGuide) {
        LockChip* first = _arrLockChip.empty() ? nullptr : _arrLockChip.front().Get();
        Needle* needle = m_oNeedle.Get();
        // Within 4 is tighter than the 10 a strike needs, so the needle is held well inside the
        // first pin's window. A missing pin or needle just keeps the watch waiting.
        if (first && needle &&
            std::fabs(first->transform()->localPosition().x - needle->NeedleNextPos()) < 4) {
            m_bShowGuide = false;
            m_bActiveTutorial = true;
            if (TutorialUI* overlay = OpenTutorial()) {
                // The overlay keeps a handle, not the bare pointer, and the callback tests it
                // before use.
                engine::Handle<UnLockUI> self(this);
                overlay->TriggerNeedleGuide(
                    [self] {
                        if (UnLockUI* s = self.Get()) s->EndGuideStrike();
                    },
                    needle->transform()->localPosition());
                overlay->ActiveHint("Click on any region to unlock!", {0, 0, 0});
            }
        }
        co_await engine::NextFrame();
    }
}

// Reached from the overlay's callback or from OnBtnClick. Clearing the flag first lets Update move
// the needle again.
void UnLockUI::EndGuideStrike() {
    m_bActiveTutorial = false;
    if (Needle* needle = m_oNeedle.Get()) needle->HitChip();
    GuideProgressMgr::GetInstance()->SaveFinishedNeedleUnlockGuide();
    EndTutorial();
}

void UnLockUI::Register() {
    // UpHitChip uses this name for both Invoke and IsInvoking, and the header's IsWinOnItsWay asks
    // for it too, so they must change together.
    engine::TypeBuilder<UnLockUI>("UnLockUI")
        .Base<BaseSmallGame>()
        .Method("HitChipComplete", &UnLockUI::HitChipComplete);
}

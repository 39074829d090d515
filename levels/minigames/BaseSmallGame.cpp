#include "levels/minigames/BaseSmallGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/UILabel.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/AdsManager.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/TutorialUI.h"
#include "menus/rewards/VideoAdRewardMgr.h"

namespace {
constexpr const char* kCountdown = "UpdateRemainTime";
constexpr int kWarningSeconds = 10;
}  // namespace

BaseSmallGame* BaseSmallGame::GetInstance() {
    BaseSmallGame* game = _instance.Get();
    return game && !game->gameObject()->destroyed() ? game : nullptr;
}

engine::GameObject* BaseSmallGame::Child(const std::string& path) const {
    if (engine::GameObject* go = ::Child(transform(), path)) return go;
    return DescendantDepthFirst(transform(), path);
}

void BaseSmallGame::InitFrame(EuUIType uiType, const char* timeLabel) {
    InitInstance();
    m_euUIType = uiType;
    m_euBackUI = EuUIType::eu_control_ui;
    _oSmallGameModel = std::make_unique<SmallGameModel>();
    if (engine::GameObject* go = Child(timeLabel)) _labRemainTime = go->GetComponent<engine::UILabel>();
    m_oGameData = GameDataMgr::GetInstance();
}

void BaseSmallGame::InitSkipBtn() {
    if (engine::GameObject* skip = Child("SpriteSkipBtn")) {
        InitBtnObject(skip, UISign::SMALL_GAME_SKIP, true);
        if (engine::Transform* count = skip->transform()->Find("LabelCount")) {
            _labSkipCost = count->gameObject()->GetComponent<engine::UILabel>();
            if (engine::UILabel* lab = _labSkipCost.Get())
                lab->SetText("x" + std::to_string(_oSmallGameModel->m_iSkipCost));
        }
    }
    if (engine::GameObject* video = Child("SpriteVideoAd")) {
        if (Platform::GetInstance()->IsShowVideoBtn()) {
            InitBtnObject(video, UISign::VIDEO_AD_BTN, true);
            VideoAdRewardMgr::GetInstance()->ChangeVideoBtnState(video, EuUIOfVideoAd::eu_mini_game_ui);
        } else {
            engine::Destroy(video);
        }
    }
}

void BaseSmallGame::StartFrame(bool firstTickAtOnce) {
    _iLeftTime = _oSmallGameModel->GetLeftTime();
    ShowLeftTime(_iLeftTime);
    InvokeRepeating(kCountdown, firstTickAtOnce ? 0.0f : 1.0f, 1.0f);
}

void BaseSmallGame::ShowLeftTime(int seconds) {
    if (engine::UILabel* lab = _labRemainTime.Get()) lab->SetText(std::to_string(seconds));
}

TutorialUI* BaseSmallGame::OpenTutorial() {
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->ActiveTutorialUI();
    return TutorialUI::GetInstance();
}

void BaseSmallGame::EndTutorial() {
    if (TutorialUI* overlay = TutorialUI::GetInstance()) overlay->EndClick();
}

void BaseSmallGame::StopCountdown() {
    CancelInvoke(kCountdown);
}

void BaseSmallGame::UpdateRemainTime() {
    if (m_bActiveTutorial || IsDecided()) return;
    --_iLeftTime;
    if (_iLeftTime < kWarningSeconds) {
        PlayAudio(EuAudioType::eu_countdown);
        if (!m_bEnableWarningEffect) {
            if (engine::UILabel* lab = _labRemainTime.Get()) lab->SetColor(engine::Color::red());
            m_bEnableWarningEffect = true;
        }
        fscale = 2;
    }
    if (_iLeftTime <= 0) {
        ShowLeftTime(0);
        StopCountdown();
        GameFailed();
    } else {
        ShowLeftTime(_iLeftTime);
    }
}

void BaseSmallGame::UpdateWarningEffect() {
    if (!m_bEnableWarningEffect) return;
    fscale -= 2 * engine::Time::deltaTime();
    if (fscale >= 1)
        if (engine::UILabel* lab = _labRemainTime.Get())
            lab->transform()->SetLocalScale({fscale, fscale, fscale});
}

bool BaseSmallGame::DealFrameClick(int sign) {
    if (sign == UISign::SMALL_GAME_SKIP) {
        if (IsDecided()) return true;
        GameDataMgr* data = GameDataMgr::GetInstance();
        if (data->GetDollar() < _oSmallGameModel->m_iSkipCost) {
            PlayAudio(EuAudioType::eu_buy_wrong);
            return true;
        }
        PlayAudio(EuAudioType::eu_click_btn);
        data->SetDollar(data->GetDollar() - _oSmallGameModel->m_iSkipCost);
        Success();
        return true;
    }
    if (sign == UISign::VIDEO_AD_BTN) {
        if (!IsDecided()) PlayVideoAd();
        return true;
    }
    return false;
}

void BaseSmallGame::PlayVideoAd() {
    AdsManager::GetInstance()->ShowRewardBasedVideo(1);
}

void BaseSmallGame::Success() {
    // A lost game may still be won (a revive reports it as won); a win is reported once.
    if (m_bWon || m_bHeld) return;
    m_bComplete = true;
    StopCountdown();
    ReportSuccess();
}

void BaseSmallGame::ReportSuccess() {
    if (m_bWon || m_bHeld) return;
    m_bWon = true;
    m_bDecided = true;
    _oSmallGameModel->Success();
}

void BaseSmallGame::GameFailed() {
    if (IsDecided() || m_bHeld) return;
    m_bDecided = true;
    StopCountdown();
    _oSmallGameModel->Failed();
}

void BaseSmallGame::HoldForLevelEnd() {
    if (m_bHeld) return;
    m_bHeld = true;
    // Every timed call: the countdown, and a win still on its way (the puzzle's, the needle lock's).
    CancelInvoke();
    StopAllCoroutines();
    // The lesson's overlay lies above every screen: it goes with its game.
    if (m_bActiveTutorial) EndTutorial();
}

void BaseSmallGame::WinOnRevive() {
    m_bHeld = false;
    Success();
}

void BaseSmallGame::Register() {
    engine::TypeBuilder<BaseSmallGame>("BaseSmallGame")
        .Base<UILogic>()
        .Method("UpdateRemainTime", &BaseSmallGame::UpdateRemainTime)
        .Method("Success", &BaseSmallGame::Success);
}

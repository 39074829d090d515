#pragma once
// The reward centre: four tabs (daily tasks, achievements, lucky draw, sign-in) with a hint mark on
// each tab button, the dollar and gold-bar counters that lead to the shop, a back button, the lucky
// draw's video button and the fly of a claimed reward to the top bar.
#include <array>
#include <functional>

#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "foundation/common/EnumNames.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class AchievementUI;
class DailyTaskUI;
class RaffleUI;
class SignInUI;

class RewardUI : public UILogic {
  public:
#define EU_TAB_TYPE_LIST(X) \
    X(eu_dailytask, 0) X(eu_achievement, 1) X(eu_luckydraw, 2) X(eu_signin, 3) X(eu_null, 4)
    CELLBLOCK_NESTED_ENUM(EuTabType, EU_TAB_TYPE_LIST)
#undef EU_TAB_TYPE_LIST

    static constexpr int TAB_COUNT = 4;
    static constexpr float twnDuration = 0.35f;  // seconds of each slide
    static inline const engine::Vector3 leftWidgetInitPos{-160, 0, 0};
    static inline const engine::Vector3 DownWidgetInitPos{0, -400, 0};
    static inline const engine::Vector3 leftWidgetEndPos{0, 0, 0};
    static inline const engine::Vector3 DownWidgetEndPos{0, 0, 0};
    static inline const engine::Vector3 hiddenTabPos{700, 0, 0};
    static inline const engine::Color g_BtnSelectedLabColor{1, 0.898039f, 0.623529f, 1};
    static inline const engine::Color g_BtnSelectedLabEffectColor{0.403922f, 0.243137f, 0.090196f, 1};
    static inline const engine::Color g_BtnNoSelectedLabColor{0.752941f, 0.674510f, 0.572549f, 1};
    static inline const engine::Color g_BtnNoSelectedLabEffectColor{0.243137f, 0.176471f, 0.141176f, 1};

    static RewardUI* GetInstance() {
        return _instance.Get();
    }

    EuTabType GetCurTabType() const {
        return m_euCurTabType;
    }
    void ShiftTab(EuTabType tab, bool isPlayAudio, bool isFadeShow);
    void UpdateHintFlag();
    void RefreshVideoAdBtnState(EuTabType tab);
    // The claimed row's icon flies to the top bar from (x, y, z), in the UI camera's local space.
    void ExecuteReclaim(engine::UISprite* icon, float x, float y, float z);
    void ActiveTopPanel(bool active);
    void UpdateCurrencyShow(int currencyUnit) override;
    void OnBtnClick(BaseButton* obj) override;
    void OnDealBack();
    void ShiftToShopUI(bool isShowDollarWidget);

    // The hint marks and tab screens, for the screens and tests that look at them.
    engine::UISprite* GetHintFlag(EuTabType tab) const;
    DailyTaskUI* GetDailyTaskUI() const;
    AchievementUI* GetAchievementUI() const;
    RaffleUI* GetRaffleUI() const;
    SignInUI* GetSignInUI() const;
    engine::GameObject* GetVideoAdButton() const {
        return _objVideoAd.Get();
    }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static void Register();

    bool m_bShowGuide = false;  // the sign-in guide shows

  private:
    bool IsRaffling() const;
    bool IsDollarRaffle() const;
    engine::Routine ShiftUI(std::function<void()> action);
    engine::Routine SlideInRoutine();
    engine::Routine ReclaimRoutine();

    static inline engine::Handle<RewardUI> _instance;
    RESET_WITH_ENGINE(_instance);
    std::array<engine::Handle<engine::GameObject>, TAB_COUNT> m_arrTrsTabWidget;
    std::array<engine::Handle<engine::UISprite>, TAB_COUNT> m_arrTabSprite;
    std::array<engine::Handle<engine::UILabel>, TAB_COUNT> m_arrTabTitle;
    std::array<engine::Handle<engine::UISprite>, TAB_COUNT> m_arrHintFlag;
    EuTabType m_euCurTabType = EuTabType::eu_null;
    engine::Handle<DailyTaskUI> m_oDailyTaskUI;
    engine::Handle<AchievementUI> m_oAchievementUI;
    engine::Handle<RaffleUI> m_oRaffleUI;
    engine::Handle<SignInUI> m_oSignInUI;
    engine::Handle<engine::GameObject> _objLeftWidget;
    engine::Handle<engine::GameObject> _objDownWidget;
    engine::Handle<engine::UILabel> _labCurrency;
    engine::Handle<engine::UILabel> _labDiamond;
    engine::Vector3 _vtCurrencyInitScale{1, 1, 1};
    engine::Vector3 _vtDiamondInitScale{1, 1, 1};
    engine::Handle<engine::GameObject> _topPanel;
    engine::Handle<engine::UISprite> _spriteEquipItem;
    engine::Handle<engine::GameObject> _objVideoAd;
    engine::Handle<engine::UISprite> _spriteVideoAd;
};

#pragma once
// Stands in for the reward centre until the menus issue builds it: its type, its instance and the
// current tab that ShiftTab switches.
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/common/EnumNames.h"
#include "foundation/screens/UILogic.h"

class RewardUI : public UILogic {
  public:
#define EU_TAB_TYPE_LIST(X) \
    X(eu_dailytask, 0) X(eu_achievement, 1) X(eu_luckydraw, 2) X(eu_signin, 3) X(eu_null, 4)
    CELLBLOCK_NESTED_ENUM(EuTabType, EU_TAB_TYPE_LIST)
#undef EU_TAB_TYPE_LIST

    static RewardUI* GetInstance() {
        return _instance.Get();
    }

    void Awake() override {
        _instance = this;
        m_euUIType = EuUIType::eu_reward_ui;
    }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }
    void ShiftTab(EuTabType tab, bool /*isPlayAudio*/, bool /*isFadeShow*/) {
        m_euCurTab = tab;
    }

    EuTabType m_euCurTab = EuTabType::eu_null;

    static void Register() {
        engine::TypeBuilder<RewardUI>("RewardUI").Base<UILogic>();
    }

  private:
    static inline engine::Handle<RewardUI> _instance;
};

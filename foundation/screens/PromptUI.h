#pragma once
// The general message box: title, text and OK with an optional action; a tap on the dimmed background
// counts as OK, the close button and the back key only close it.
#include <string>

#include "engine/core/Handle.h"
#include "foundation/common/Delegates.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class UILabel;
class TweenScale;
}  // namespace engine

class PromptUI : public UILogic {
  public:
    static PromptUI* GetInstance() { return _instance.Get(); }

    void SetContent(EuUIType backUI, const std::string& content, ActionDelegate act, const std::string& title,
                    int fontSize);
    void OnBtnClick(BaseButton* obj) override;
    // Closes the box with the click sound.
    void OnDealBack();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static void Register();

  private:
    static inline engine::Handle<PromptUI> _instance;
    engine::Handle<engine::UILabel> _labContent;
    engine::Handle<engine::TweenScale> twnScale;
    engine::Handle<engine::UILabel> _labTitle;
    ActionDelegate clickAct;
};

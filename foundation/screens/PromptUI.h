#pragma once
// The general message box: title, text and OK with an optional action; a tap on the dimmed background
// counts as OK, the close button and the back key only close it.
#include <string>

#include "engine/core/Handle.h"
#include "foundation/common/Delegates.h"
#include "foundation/screens/MessageBoxUI.h"

namespace engine {
class UILabel;
}  // namespace engine

class PromptUI : public ScaledMessageBoxUI<PromptUI> {
  public:
    void SetContent(EuUIType backUI, const std::string& content, ActionDelegate act, const std::string& title,
                    int fontSize);
    void OnBtnClick(BaseButton* obj) override;
    // Closes the box with the click sound.
    void OnDealBack();

    void Awake() override;

    static void Register();

  private:
    engine::Handle<engine::UILabel> _labContent;
    engine::Handle<engine::UILabel> _labTitle;
    ActionDelegate clickAct;
};

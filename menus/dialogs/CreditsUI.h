#pragma once
// The credits dialog over the settings; its text is part of its template.
#include "engine/core/Handle.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class TweenScale;
}

class CreditsUI : public UILogic {
  public:
    // Closes the dialog.
    void OnDealBack();

    void OnBtnClick(BaseButton* obj) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Register();

  private:
    engine::Handle<engine::TweenScale> twnScale;  // the dialog's pop-in
};

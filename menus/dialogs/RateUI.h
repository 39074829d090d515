#pragma once
// The rate dialog the success screen opens once: rate the game or close; it marks itself shown when
// it is made.
#include "foundation/screens/UILogic.h"

class RateUI : public UILogic {
  public:
    // Closes the dialog; the opener's close action runs.
    void OnDealBack();

    void OnBtnClick(BaseButton* obj) override;

    void Awake() override;
    void Update() override;

    static void Register();
};

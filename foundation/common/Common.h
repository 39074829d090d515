#pragma once
// The card table's one constant.

class Common {
  public:
    Common() = default;

    static constexpr float DEAL_CARD_INTERVAL_TIME = 0.35f;  // seconds between two dealt cards
};

#pragma once
// Stands in for the raffle table until the reward-centre issue builds it.

class RaffleDataTable {
  public:
    RaffleDataTable() = default;
};

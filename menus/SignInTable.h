#pragma once
// Stands in for the sign-in table until the reward-centre issue builds it.

class SignInTable {
  public:
    SignInTable() = default;
};

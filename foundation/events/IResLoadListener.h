#pragma once
// Told when a requested resource has loaded or could not be.
#include <any>

class IResLoadListener {
  public:
    virtual ~IResLoadListener() = default;
    virtual void Finish(const std::any& obj) = 0;
    virtual void Failure() = 0;
};

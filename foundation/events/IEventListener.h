#pragma once
// A listener of the prioritised event bus.
#include <any>

class IEventListener {
  public:
    virtual ~IEventListener() = default;
    // True: handled, the event goes no further.
    virtual bool HandleEvent(int id, const std::any& param1, const std::any& param2) = 0;
    // Higher first.
    virtual int EventPriority() = 0;
};

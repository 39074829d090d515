#pragma once
// A loaded resource with its keep flag and use count.
#include <memory>

class AssetInfo {
  public:
    std::shared_ptr<void> obj;
    bool m_bKeepInMemory = false;
    int m_iStackCount = 0;
};

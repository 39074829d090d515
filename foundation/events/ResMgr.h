#pragma once
// The resource-request layer on the event bus: the folder of each asset, from the text resource
// "res" (one "asset=folder" record a line).
#include <string>
#include <unordered_map>

#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "foundation/events/EventMgr.h"
#include "foundation/events/IEventListener.h"

class ResMgr : public EventMgr, public IEventListener {
  public:
    // Nothing in the game sets it.
    static inline engine::Handle<ResMgr> Instance;
    RESET_WITH_ENGINE(Instance);

    // The asset's folder, "/" and the name. Loads "res" while the map is empty. An unknown asset, or a
    // record without '=', logs and is left out ("" for the unknown asset); of two records for one asset
    // the first holds.
    std::string GetFileFullPath(const std::string& assetName);

    bool HandleEvent(int /*id*/, const std::any& /*param1*/, const std::any& /*param2*/) override {
        return false;
    }
    int EventPriority() override { return 0; }

    std::unordered_map<std::string, std::string> m_dictAssetPath;

    static void Register();

  private:
    void LoadAssetPaths();
};

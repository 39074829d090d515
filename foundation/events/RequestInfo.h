#pragma once
// A request for one asset by name, with the listeners to tell.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/events/IResLoadListener.h"
#include "foundation/events/ResMgr.h"

class RequestInfo {
  public:
    bool m_bKeepInMemory = false;
    std::vector<IResLoadListener*> m_listListener;
    std::string assetName;

    // Through ResMgr.Instance; "" (and a log line) while there is none.
    std::string GetAssetFullPath() const {
        ResMgr* mgr = ResMgr::Instance.Get();
        if (!mgr) {
            engine::Log::Error("no resource manager for asset " + assetName);
            return "";
        }
        return mgr->GetFileFullPath(assetName);
    }

    // A null listener is ignored, and one already present is not added again.
    void AddListener(IResLoadListener* listener) {
        if (!listener) return;
        if (std::find(m_listListener.begin(), m_listListener.end(), listener) != m_listListener.end()) return;
        m_listListener.push_back(listener);
    }

    // Loads the asset at once; null when it is missing.
    template <typename T>
    std::shared_ptr<T> LoadAsync() const {
        std::string path = GetAssetFullPath();
        if (path.empty()) return nullptr;
        return engine::Resources::Load<T>(path);
    }
};

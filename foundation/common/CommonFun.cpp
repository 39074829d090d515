/*
 * Copies a pose in two depth-first passes: the first gathers the source tree's local poses by
 * name, the second writes them to the same-named transforms of the target tree.
 */
#include "foundation/common/CommonFun.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {

// Depth first, the transform itself before its children.
void Walk(engine::Transform* trs, const std::function<void(engine::Transform*)>& visit) {
    visit(trs);
    for (engine::Transform* child : trs->children()) Walk(child, visit);
}

}  // namespace

void CommonFun::CopyTransformsRecurse(engine::Transform* src, engine::Transform* des) {
    if (!src || !des) return;
    std::unordered_map<std::string, TrsData> poses;
    Walk(src, [&](engine::Transform* trs) {
        // try_emplace keeps an entry that is already there, so of two source transforms sharing a
        // name the one reached first gives the pose.
        poses.try_emplace(trs->name(), TrsData{trs->localPosition(), trs->localEulerAngles()});
    });
    Walk(des, [&](engine::Transform* trs) {
        auto it = poses.find(trs->name());
        if (it == poses.end()) {
            engine::Log::Info("not find name : " + trs->name());
            return;
        }
        trs->SetLocalPosition(it->second._localPos);
        trs->SetLocalEulerAngles(it->second._localEuler);
    });
}

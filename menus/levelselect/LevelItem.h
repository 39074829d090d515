#pragma once
// One level of a chapter page of level selection: its number, its lock cover, the dollars and
// experience it pays and its scene picture.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class UILabel;
class UITexture;
}  // namespace engine

class SelectLevelUI;

class LevelItem : public engine::Component {
  public:
    engine::Handle<engine::UILabel> _labelID;
    engine::Handle<engine::GameObject> _objLockShell;
    engine::Handle<engine::UILabel> _labRewardDollarCount;
    engine::Handle<engine::UILabel> _labRewardExpCount;
    engine::Handle<engine::UITexture> _textureScene;

    // Shows level `id` (1-based) for a player whose highest won level is `unlockLevelId`.
    void RefreshUI(SelectLevelUI* owner, int id, int unlockLevelId);

    static void Register();
};

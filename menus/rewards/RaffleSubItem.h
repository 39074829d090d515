#pragma once
// One prize slot of the raffle: frame, icon and amount of the first reward pair of its row that the
// player can still use; also the icon of any reward pair for the task rows.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "menus/rewards/RaffleDataTable.h"

namespace engine {
class UIAtlas;
}  // namespace engine

class RaffleSubItem : public engine::Component {
  public:
    using AtlasRef = std::shared_ptr<const engine::UIAtlas>;

    // The icon of a reward pair and its atlas; false (the caller skips the pair) for a levelled item
    // the player owns.
    static bool SetRewardSpriteName(int rewardType, std::string& stringTypeName, AtlasRef& atlas);
    // The frame sprite of a frame id 1 to 4, else the empty name.
    static std::string GetFrameSpriteName(int frameId);

    void InitContent(const RaffleDataTable::RaffleItemData& row);
    int GetValidTypeIndex() const { return m_iCurUseRewardTypeIndex; }

    engine::UISprite* GetIcon() const { return _spriteIcon.Get(); }
    engine::UILabel* GetCountLabel() const { return _labCount.Get(); }

    // Looks the children up once; a copy made under an inactive parent is drawn before its Awake.
    void FindChildren();
    void Awake() override { FindChildren(); }
    static void Register();

    static inline AtlasRef gameuiAtlas;
    RESET_WITH_ENGINE(gameuiAtlas);
    static inline AtlasRef itemAtlas;
    RESET_WITH_ENGINE(itemAtlas);
    static inline bool _bInit = false;
    RESET_WITH_ENGINE(_bInit);

  private:
    static constexpr int ICON_MARGIN = 8;    // UI units the icon keeps from the frame's edges
    static constexpr int COUNT_HEIGHT = 22;  // UI units of the count under the icon
    void FitInsideFrame(engine::UISprite* icon) const;

    bool m_bFound = false;
    engine::Handle<engine::UISprite> _spriteBGFrame;
    engine::Handle<engine::UISprite> _spriteIcon;
    engine::Handle<engine::UILabel> _labCount;
    int m_iCurUseRewardTypeIndex = 0;
    std::string strOriBGName;
};

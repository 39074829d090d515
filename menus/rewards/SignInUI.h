#pragma once
// The sign-in tab of the reward centre: twenty day cells, today's claim and the sign-in guide; also the
// one grant of a reward pair (type 1 dollars, 2 gold bars, 3 experience, 4 honor, 5 nothing, else an
// equipment id) that every reward source of the game uses.
#include <vector>

#include "engine/core/Handle.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace engine

class RewardUI;
class SigninItem;

class SignInUI : public UILogic {
  public:
    static constexpr int SIGNIN_ITEM_COUNT = 20;  // day cells, whatever the month's length
    static constexpr int SIGNIN_ITEMS_PER_LINE = 5;

    // Grants one reward pair and flushes the store; `isSigninUI` only for the sign-in claim, which
    // records a levelled item as received by sign-in.
    static void SaveRewardData(int type, int count, bool isSigninUI);
    // The amount a cell shows after "x": items count in their per-buy units.
    static int GetTypeCount(int type, int count);

    void Refresh();
    void OnBtnClick(BaseButton* obj) override;
    void ActiveGuide();
    void EndGuide();
    void UpdateShow();
    void CreateSigninItem();

    // The cell of a day (0 to 19), or null before the cells are built.
    SigninItem* GetSigninItem(int index) const;
    // The marker of today's open cell.
    engine::UISprite* GetSelectedFlag() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    // The reward centre hands the top screen back, not its tabs.
    void OnDisable() override {}

    static void Register();

    engine::Handle<RewardUI> m_oRewardUI;

  private:
    void RedrawCells();
    // Puts the marker on an existing cell only; otherwise it stays hidden.
    void PlaceSelectedFlag(int cellIndex, bool visible);

    engine::Handle<engine::UIGrid> _oGrid;
    engine::Handle<engine::UIScrollView> _oScrollView;
    std::vector<engine::Handle<SigninItem>> _listSigninItems;
    engine::Handle<engine::UISprite> _spriteSelectedFlag;
    engine::Handle<engine::UILabel> _labCumulativeTimes;
    bool _bCreateFinish = false;
    bool _bSignFinish = false;
    int _iSignTimes = 0;
};

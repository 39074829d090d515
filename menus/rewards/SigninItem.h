#pragma once
// One day cell of the sign-in calendar: frame, reward icon and amount, claimed mark and the dark cover
// of days not yet open.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "menus/rewards/SignInTable.h"

class SigninItem : public engine::Component {
  public:
    void SetContent(const SignInTable::SignDataItem& dataItem, bool isSignFinish, bool isShowShell);
    // The icon of a reward pair; false for a levelled item the player owns that no sign-in of this
    // month gave.
    static bool SetRewardSpriteName(int rewardType, std::string& stringTypeName);
    // Copies the look of another cell (the tutorial overlay's copy of a day).
    void UpdateUI(const SigninItem& source);
    bool IsBackupData() const { return isBackupData; }

    engine::UISprite* GetTypeIcon() const { return _spriteTypeIcon.Get(); }
    engine::UISprite* GetClaimFlag() const { return _spriteClaimFlag.Get(); }
    engine::UISprite* GetBlackShell() const { return _spriteBlackShell.Get(); }
    engine::UILabel* GetCountLabel() const { return _labCount.Get(); }

    // Looks the children up once; a copy made under an inactive parent is drawn before its Awake.
    void FindChildren();
    void Awake() override { FindChildren(); }
    static void Register();

  private:
    bool m_bFound = false;
    engine::Handle<engine::UISprite> _spriteBGFrame;
    engine::Handle<engine::UISprite> _spriteTypeIcon;
    engine::Handle<engine::UILabel> _labCount;
    engine::Handle<engine::UISprite> _spriteClaimFlag;
    engine::Handle<engine::UISprite> _spriteBlackShell;
    bool isBackupData = false;
};

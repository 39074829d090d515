#pragma once
// One row of the daily-task and achievement lists: description, progress, reward and the claim
// button; also the label colours other screens share.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class DisplayData;

class AchievementItemInfo : public engine::Component {
  public:
    static inline const engine::Color lightColor{1, 0.968627f, 0.843137f, 1};
    static inline const engine::Color lightColorEffect{0.533333f, 0.317647f, 0.172549f, 1};
    static inline const engine::Color light2Color{1, 0.909804f, 0.843137f, 1};
    static inline const engine::Color light2ColorEffect{0.533333f, 0.282353f, 0.172549f, 1};
    static inline const engine::Color grayColor{0.239216f, 0.239216f, 0.239216f, 1};
    static inline const engine::Color grayColorEffect{0.556863f, 0.556863f, 0.556863f, 1};

    // Draws a row: a claimed row hides its claim button, an incomplete one greys it out and takes no
    // taps.
    void Init(const DisplayData& record, const std::string& describle, int rewardCount, int rewardType);

    engine::GameObject* GetClaimButton() const;
    engine::UISprite* GetRewardIcon() const { return _spriteRewardIcon.Get(); }
    engine::UILabel* GetProcessLabel() const { return _labProcess.Get(); }
    engine::UILabel* GetDescLabel() const { return _labDesc.Get(); }

    // Looks the children up once; a copy made under an inactive parent is drawn before its Awake.
    void FindChildren();
    void Awake() override { FindChildren(); }
    static void Register();

  private:
    bool m_bFound = false;
    engine::Handle<engine::UILabel> _labProcess;
    engine::Handle<engine::UILabel> _labDesc;
    engine::Handle<engine::UILabel> _labRewardCount;
    engine::Handle<engine::UISprite> _spriteRewardIcon;
    engine::Handle<engine::UISprite> _spriteBtnClaim;
    engine::Handle<engine::UISprite> _spriteCleaimedFlag;
    engine::Handle<engine::UILabel> _labBtnClaim;
};

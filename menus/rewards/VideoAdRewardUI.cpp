/*
 * Runs the bonus dialog from binding to payout. Awake finds the child widgets by name and ties
 * both buttons to one close sign; each enable asks the reward manager to refresh the dialog, and
 * closing asks it to grant the bonus before the dialog is hidden.
 */
#include "menus/rewards/VideoAdRewardUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "menus/rewards/VideoAdRewardMgr.h"

void VideoAdRewardUI::Awake() {
    BindInstance();
    m_euUIType = EuUIType::eu_video_ad_ui;
    // The loop runs over a copy of the child list, so a change to the children during binding
    // cannot invalidate it.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children())) {
        engine::GameObject* go = child->gameObject();
        const std::string& name = go->name();
        if (name == "SpriteIcon") {
            _spriteIcon = go->GetComponent<engine::UISprite>();
        } else if (name == "LabelContent") {
            _labCount = go->GetComponent<engine::UILabel>();
        } else if (name == "SpriteOK") {
            // Both buttons share this sign, so OK and close alike end in OnDealBack and its grant.
            InitBtnObject(go, UISign::VIDEO_AD_UI_CLOSE, true);
        } else if (name == "SpriteClose") {
            InitBtnObject(go, UISign::VIDEO_AD_UI_CLOSE, false);
        }
    }
}

void VideoAdRewardUI::OnEnable() {
    UILogic::OnEnable();
    if (VideoAdRewardMgr* mgr = VideoAdRewardMgr::GetInstance()) mgr->RefreshReciveAdUI(*this);
}

void VideoAdRewardUI::SetReward(const std::string& iconName, int count, EuUIType backUI) {
    if (engine::UISprite* icon = _spriteIcon.Get()) {
        icon->SetSpriteName(iconName);
        // Comes after the name, since the natural size is that of the new sprite.
        icon->MakePixelPerfect();
    }
    if (engine::UILabel* lab = _labCount.Get()) lab->SetText("+" + std::to_string(count));
    m_euBackUI = backUI;
}

void VideoAdRewardUI::OnBtnClick(BaseButton* obj) {
    if (obj->m_iSign == UISign::VIDEO_AD_UI_CLOSE) OnDealBack();
}

void VideoAdRewardUI::OnDealBack() {
    // Without a manager nothing is granted, yet the dialog still closes below.
    if (VideoAdRewardMgr* mgr = VideoAdRewardMgr::GetInstance()) mgr->GainReciveAdEnd();
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveVideoAdUI();
}

void VideoAdRewardUI::Register() {
    engine::TypeBuilder<VideoAdRewardUI>("VideoAdRewardUI").Base<UILogic>();
}

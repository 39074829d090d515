/*
 * Runs the shop screen, whose dollar and gold-bar pages share one place and swap by a flip about
 * the x axis. Awake finds the widgets and turns the gold-bar page edge-on; SetShowWidgetUI then
 * stores the screen to return to and picks the page through RefreshUI, which the page buttons use
 * as well. m_bExecuteDraw is set while a flip runs and holds off both another flip and Close. The
 * video button pays for the page in view, so RefreshUI updates it too. Closing slides the widgets
 * out before the stored screen is reopened.
 */
#include "menus/equip/ShopUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/common/CommonData.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/MenuScreenOpen.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/AdsManager.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "menus/equip/BuyUpgradeUI.h"
#include "menus/rewards/EuUIOfVideoAd.h"
#include "menus/rewards/VideoAdRewardMgr.h"

namespace {

// A page edge-on (90 degrees about x) is invisible.
const engine::Quaternion showRotation = engine::Quaternion::Euler(0, 0, 0);
const engine::Quaternion noShowRotation = engine::Quaternion::Euler(90, 0, 0);

}  // namespace

void ShopUI::Awake() {
    instance = this;
    m_euUIType = EuUIType::eu_shop_ui;
    m_oGameData = GameDataMgr::GetInstance();
    engine::GameObject* self = gameObject();
    _objLeftWidget = Child(self, "ContainerLeft");
    _objRightWidget = Child(self, "ContainerRight");
    m_oSlide.Add(_objLeftWidget.Get(), {-560, 0, 0}, {-400, 0, 0});
    m_oSlide.Add(_objRightWidget.Get(), {0, -400, 0}, {0, 0, 0});
    if (engine::GameObject* go = Child(self, "ContainerDiamond")) {
        InitBtnObject(go, UISign::SHOP_UI_DIAMOND_BTN, true);
        _labDiamond = ChildComponent<engine::UILabel>(go, "Label");
    }
    if (engine::GameObject* go = Child(self, "ContainerBanknote")) {
        InitBtnObject(go, UISign::SHOP_UI_DOLLAR_BTN, true);
        _labCurrency = ChildComponent<engine::UILabel>(go, "Label");
    }
    _spriteBG = ChildComponent<engine::UISprite>(self, "SpriteBG");
    engine::GameObject* left = _objLeftWidget.Get();
    if (engine::GameObject* back = Child(left, "ContainerBackBtn"))
        InitBtnObject(back, UISign::SHOP_UI_BACK_BTN, true);
    if (engine::GameObject* video = Child(left, "SpriteVideoAd")) {
        // Where video is not offered the button is destroyed and _objVideoAd stays empty, which
        // makes RefreshUI skip its video part.
        if (Platform::GetInstance()->IsShowVideoBtn()) {
            _objVideoAd = video;
            _spriteVideoAd = video->GetComponent<engine::UISprite>();
            InitBtnObject(video, UISign::VIDEO_AD_BTN, true);
        } else {
            engine::Destroy(video);
        }
    }
    engine::GameObject* right = _objRightWidget.Get();
    m_objDollarWidget = Child(right, "DollarWidget");
    m_objDiamondWidget = Child(right, "DiamondWidget");
    if (engine::GameObject* page = m_objDollarWidget.Get()) {
        page->transform()->SetLocalPosition({-42, 0, 0});
        // The starting rotations have to agree with the initial value of m_bShowDollarWidget,
        // because RefreshUI flips only when the requested page differs from that field.
        page->transform()->SetLocalRotation(showRotation);
    }
    if (engine::GameObject* page = m_objDiamondWidget.Get()) {
        page->transform()->SetLocalPosition({-42, 0, 0});
        page->transform()->SetLocalRotation(noShowRotation);
        // Edge-on pages draw nothing and take no touches.
        InactiveUI(page);
    }
    // Over the menus the background is see-through; inside a level it hides the level.
    engine::Scene* scene = engine::SceneManager::activeScene();
    if (engine::UISprite* bg = _spriteBG.Get(); bg && scene && scene->name() == CommonData::UI_SCENE)
        bg->SetAlpha(0);
}

// The slide plays each time the screen is enabled, which brings back the widgets that
// SlideOutRoutine moved away on the last close.
void ShopUI::OnEnable() {
    UILogic::OnEnable();
    m_oSlide.SlideIn();
}

void ShopUI::Update() {
    if (InputAndroidEscape()) Close();
}

// The instance is cleared only if it still points here, so destroying an old shop does not unhook
// a newer one.
void ShopUI::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void ShopUI::SetShowWidgetUI(EuUIType backUI, bool isShowDollarWidget) {
    m_euBackUI = backUI;
    RefreshUI(isShowDollarWidget, false);
}

// Updates the video button, then flips if the page changes. The button comes first so that asking
// for the page already in view still refreshes it. A request made during a flip is dropped, not
// queued, though its sound still plays.
void ShopUI::RefreshUI(bool bShowDollarWidget, bool isPlayAudio) {
    if (isPlayAudio) PlayAudio(EuAudioType::eu_page);
    if (m_bExecuteDraw) return;
    if (engine::GameObject* button = _objVideoAd.Get()) {
        // The gold-bar video pays a limited number of times a day; the dollar one always.
        VideoAdRewardMgr* video = VideoAdRewardMgr::GetInstance();
        engine::UISprite* sprite = _spriteVideoAd.Get();
        if (bShowDollarWidget) {
            if (sprite) sprite->SetEnabled(true);
            if (video) {
                video->RemoveBtn(EuUIOfVideoAd::eu_diamond_ui);
                video->ChangeVideoBtnState(button, EuUIOfVideoAd::eu_dollar_ui);
            }
        } else if (video && video->IsShowDiamondRewardBtn()) {
            if (sprite) sprite->SetEnabled(true);
            video->RemoveBtn(EuUIOfVideoAd::eu_dollar_ui);
            video->ChangeVideoBtnState(button, EuUIOfVideoAd::eu_diamond_ui);
        } else if (sprite) {
            // Only the sprite is switched off and the button itself stays, so OnBtnClick makes the
            // same test again before playing anything.
            sprite->SetEnabled(false);
        }
    }
    if (bShowDollarWidget == m_bShowDollarWidget) return;
    // Both fields are set before the coroutine starts, so a second request right after this one
    // already finds the flip under way.
    m_bShowDollarWidget = bShowDollarWidget;
    m_bExecuteDraw = true;
    StartCoroutine(DrawRoutine(bShowDollarWidget));
}

// Turns the old page edge-on in the first half, swaps the active page while neither can be seen,
// and turns the new one to face the player in the second half.
engine::Routine ShopUI::DrawRoutine(bool bShowDollarWidget) {
    engine::GameObject* outgoing = (bShowDollarWidget ? m_objDiamondWidget : m_objDollarWidget).Get();
    engine::GameObject* incoming = (bShowDollarWidget ? m_objDollarWidget : m_objDiamondWidget).Get();
    if (outgoing) engine::TweenRotation::Begin(outgoing, FLIP_HALF_DURATION, noShowRotation);
    // The incoming page is set edge-on before it is activated, otherwise it could appear flat for
    // a moment.
    if (incoming) incoming->transform()->SetLocalRotation(noShowRotation);
    co_await engine::WaitForSeconds(FLIP_HALF_DURATION);
    // Both pages are fetched from their handles again after the wait, as either may have been
    // destroyed.
    InactiveUI((bShowDollarWidget ? m_objDiamondWidget : m_objDollarWidget).Get());
    incoming = (bShowDollarWidget ? m_objDollarWidget : m_objDiamondWidget).Get();
    if (incoming) {
        ActiveUI(incoming, true);
        engine::TweenRotation::Begin(incoming, FLIP_HALF_DURATION, showRotation);
    }
    co_await engine::WaitForSeconds(FLIP_HALF_DURATION);
    m_bExecuteDraw = false;
}

void ShopUI::ShiftUI(ActionDelegate act) {
    StartCoroutine(SlideOutRoutine(std::move(act)));
}

// The action is held by value, so it outlives the caller during the wait. An empty action is
// allowed and just slides the widgets out.
engine::Routine ShopUI::SlideOutRoutine(ActionDelegate act) {
    m_oSlide.SlideOut();
    co_await engine::WaitForSeconds(MenuSlide::twnDuration);
    if (act) act();
}

// Serves the back button and the escape key alike. It is ignored during a flip, so the player has
// to press again once the page has settled.
void ShopUI::Close() {
    if (m_bExecuteDraw) return;
    PlayAudio(EuAudioType::eu_back_btn);
    // The slide takes time and the shop may be destroyed before it ends; the handle then turns the
    // callback into nothing.
    engine::Handle<ShopUI> self(this);
    ShiftUI([self] {
        if (ShopUI* shop = self.Get()) shop->ReopenBackUI();
    });
}

void ShopUI::ReopenBackUI() {
    UIMgr* mgr = UIMgr::GetInstance();
    if (!mgr) return;
    mgr->InactiveShopUI();
    if (m_euBackUI == EuUIType::eu_buyupgrade_ui) {
        BuyUpgradeUI* popup = BuyUpgradeUI::GetInstance();
        // If the popup was opened from the equipment screen, the character panel and that screen
        // are brought back first, and the popup is activated last.
        if (popup && popup->GetBackUI() == EuUIType::eu_equip_ui) {
            mgr->ActiveDisplayRolerPanel();
            mgr->ActiveEquipUI();
        }
        mgr->ActiveBuyUpgradeUI();
        return;
    }
    // Any other screen beneath (the revive screen inside a level) is still open.
    OpenMenuScreen(*mgr, m_euBackUI);
}

// The page buttons play their own click, so they pass false to keep RefreshUI from adding the page
// sound.
void ShopUI::OnBtnClick(BaseButton* obj) {
    switch (obj->m_iSign) {
        case UISign::SHOP_UI_DIAMOND_BTN:
            PlayAudio(EuAudioType::eu_click_btn);
            RefreshUI(false, false);
            break;
        case UISign::SHOP_UI_DOLLAR_BTN:
            PlayAudio(EuAudioType::eu_click_btn);
            RefreshUI(true, false);
            break;
        case UISign::SHOP_UI_BACK_BTN:
            Close();
            break;
        case UISign::VIDEO_AD_BTN:
            if (m_bShowDollarWidget) {
                PlayVideoAd(EuUIOfVideoAd::eu_dollar_ui);
            } else {
                VideoAdRewardMgr* video = VideoAdRewardMgr::GetInstance();
                // Leaves the switch, not just this branch, so the call below that shows the video
                // is skipped as well when no gold-bar reward is left.
                if (!video || !video->IsShowDiamondRewardBtn()) break;
                PlayVideoAd(EuUIOfVideoAd::eu_diamond_ui);
            }
            AdsManager::GetInstance()->ShowRewardBasedVideo(0);
            break;
        default:
            break;
    }
}

// The unit is ignored and both balances are read afresh, so the caller need not know which one
// changed.
void ShopUI::UpdateCurrencyShow(int /*currencyUnit*/) {
    if (engine::UILabel* lab = _labCurrency.Get()) lab->SetText(std::to_string(m_oGameData->GetDollar()));
    if (engine::UILabel* lab = _labDiamond.Get()) lab->SetText(std::to_string(m_oGameData->GetGoldBar()));
}

void ShopUI::Register() {
    engine::TypeBuilder<ShopUI>("ShopUI").Base<UILogic>();
}

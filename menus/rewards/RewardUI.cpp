/*
 * Runs the reward centre: the side and bottom bars, the two currency labels, four tabs and the
 * video button of the draw tab. Awake binds the child objects by name and gives each tab a handle
 * back to this screen; OnEnable then refreshes the content and slides the bars in. Presses arrive
 * in OnBtnClick, which switches tabs through ShiftTab and refreshes the one opened, or leaves
 * through ShiftUI, which slides the bars out before it runs the action that changes screens. While
 * a draw is spinning, both presses and the back key are ignored.
 */
#include "menus/rewards/RewardUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouchCollider.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/AdsManager.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "menus/equip/ShopUI.h"
#include "menus/rewards/AchievementProgress.h"
#include "menus/rewards/AchievementUI.h"
#include "menus/rewards/DailyTaskProgressMgr.h"
#include "menus/rewards/DailyTaskUI.h"
#include "menus/rewards/RaffleUI.h"
#include "menus/rewards/SignInUI.h"
#include "menus/rewards/VideoAdRewardMgr.h"

namespace {

using Tab = RewardUI::EuTabType;

// Drives both the move and the fade of an opening tab, so they end together.
constexpr float TAB_FADE_TIME = 0.2f;
// Shared by the shrink and move tweens and by the wait in ReclaimRoutine; a shorter wait would
// hide the icon in mid-flight.
constexpr float RECLAIM_TIME = 0.3f;
const engine::Vector3 RECLAIM_TARGET{-16, 216, 0};

// Returns a copy of the child list, so Awake can destroy a child while it walks the result. A null
// parent gives an empty list, which lets Awake pass a bar that was not found.
std::vector<engine::GameObject*> ChildrenOf(engine::GameObject* go) {
    std::vector<engine::GameObject*> out;
    if (!go) return out;
    for (engine::Transform* child : go->transform()->children()) out.push_back(child->gameObject());
    return out;
}

// Hidden without leaving its object: the screen manager reactivates whole trees when it reopens one.
void ShowVideoSprite(engine::UISprite* sprite, bool show) {
    if (!sprite) return;
    // The collider follows the sprite, or the invisible button would still take touches.
    sprite->SetEnabled(show);
    if (auto* collider = sprite->gameObject()->GetComponent<engine::UITouchCollider>())
        collider->SetEnabled(show);
}

}  // namespace

// Binding goes by object name, so renaming a child in the layout leaves its handle empty; the
// methods below check their handles for that reason.
void RewardUI::Awake() {
    _instance = this;
    m_euUIType = EuUIType::eu_reward_ui;
    m_euBackUI = EuUIType::eu_first_ui;
    m_oGameData = GameDataMgr::GetInstance();
    // The two bars are only noted in this pass; their own children are bound in the loops further
    // down.
    engine::GameObject* left = nullptr;
    engine::GameObject* down = nullptr;
    for (engine::GameObject* go : ChildrenOf(gameObject())) {
        const std::string& name = go->name();
        if (name == "ContainerLeft") {
            left = go;
        } else if (name == "ContainerDown") {
            down = go;
        } else if (name == "ContainerBanknote") {
            InitBtnObject(go, UISign::REWARD_UI_BTN_CURRENCY, true);
            if (engine::GameObject* lab = Child(go, "Label")) {
                _labCurrency = lab->GetComponent<engine::UILabel>();
                // The scale as laid out is kept as the base for the value-change animation and for
                // the reset in OnEnable.
                _vtCurrencyInitScale = lab->transform()->localScale();
            }
        } else if (name == "ContainerDiamond") {
            InitBtnObject(go, UISign::REWARD_UI_BTN_DIAMOND, true);
            if (engine::GameObject* lab = Child(go, "Label")) {
                _labDiamond = lab->GetComponent<engine::UILabel>();
                _vtDiamondInitScale = lab->transform()->localScale();
            }
        }
    }
    _objLeftWidget = left;
    _objDownWidget = down;
    for (engine::GameObject* go : ChildrenOf(left)) {
        if (go->name() == "ContainerBackBtn") {
            InitBtnObject(go, UISign::REWARD_UI_UI_BTN_BACK, true);
        } else if (go->name() == "SpriteVideoAd") {
            // Without video support the button is destroyed and its handles stay empty, which
            // makes RefreshVideoAdBtnState return at once.
            if (Platform::GetInstance()->IsShowVideoBtn()) {
                InitBtnObject(go, UISign::VIDEO_AD_BTN, true);
                _objVideoAd = go;
                _spriteVideoAd = go->GetComponent<engine::UISprite>();
            } else {
                engine::Destroy(go);
            }
        }
    }
    // The enum value of a tab is its index in the sprite, title and hint arrays. It has to agree
    // with the fixed widget indices below (0 daily task, 1 achievement, 2 lucky draw, 3 sign-in),
    // because ShiftTab uses one index for all of them.
    struct TabButton {
        const char* name;
        int sign;
        Tab tab;
    };
    static constexpr TabButton TAB_BUTTONS[] = {
        {"SpriteDailyTask", UISign::REWARD_UI_BTN_DAILYTASK, Tab::eu_dailytask},
        {"SpriteAchievement", UISign::REWARD_UI_BTN_ACHIEVEMENT, Tab::eu_achievement},
        {"SpriteLuckyDraw", UISign::REWARD_UI_BTN_LUCKYDRAW, Tab::eu_luckydraw},
        {"SpriteSignin", UISign::REWARD_UI_BTN_SIGNIN, Tab::eu_signin},
    };
    for (engine::GameObject* go : ChildrenOf(down)) {
        const std::string& name = go->name();
        for (const TabButton& b : TAB_BUTTONS) {
            if (name != b.name) continue;
            const int i = static_cast<int>(b.tab);
            InitBtnObject(go, b.sign, true);
            m_arrTabSprite[i] = go->GetComponent<engine::UISprite>();
            if (engine::GameObject* lab = Child(go, "Label"))
                m_arrTabTitle[i] = lab->GetComponent<engine::UILabel>();
            if (engine::GameObject* hint = Child(go, "SpriteHintFlag"))
                m_arrHintFlag[i] = hint->GetComponent<engine::UISprite>();
        }
        if (name == "DailyTaskWidget") {
            m_arrTrsTabWidget[0] = go;
            m_oDailyTaskUI = go->GetComponent<DailyTaskUI>();
            // The handle back to this screen is set before ShiftTab runs at the end of Awake.
            if (DailyTaskUI* tab = m_oDailyTaskUI.Get()) tab->m_oRewardUI = this;
        } else if (name == "ContainerAchievement") {
            m_arrTrsTabWidget[1] = go;
            m_oAchievementUI = go->GetComponent<AchievementUI>();
            if (AchievementUI* tab = m_oAchievementUI.Get()) tab->m_oRewardUI = this;
        } else if (name == "RaffleWidget") {
            m_arrTrsTabWidget[2] = go;
            m_oRaffleUI = go->GetComponent<RaffleUI>();
            if (RaffleUI* tab = m_oRaffleUI.Get()) tab->m_oRewardUI = this;
        } else if (name == "SignInWidget") {
            m_arrTrsTabWidget[3] = go;
            m_oSignInUI = go->GetComponent<SignInUI>();
            if (SignInUI* tab = m_oSignInUI.Get()) tab->m_oRewardUI = this;
        } else if (name == "TopPanel") {
            _topPanel = go;
            if (engine::GameObject* sprite = Child(go, "EquipItemSprite"))
                _spriteEquipItem = sprite->GetComponent<engine::UISprite>();
        }
    }
    // With no current tab, the call below gets past ShiftTab's same-tab test and really places all
    // widgets. It has to come after the loops, since it works on the arrays they fill.
    m_euCurTabType = Tab::eu_null;
    ShiftTab(Tab::eu_achievement, false, false);
}

void RewardUI::OnEnable() {
    UILogic::OnEnable();
    // An animation cut short by closing the screen could leave a label at an odd size, so both
    // start again from the stored scale.
    if (engine::UILabel* lab = _labCurrency.Get()) lab->transform()->SetLocalScale(_vtCurrencyInitScale);
    if (engine::UILabel* lab = _labDiamond.Get()) lab->transform()->SetLocalScale(_vtDiamondInitScale);
    UpdateHintFlag();
    // The two task lists are refreshed on each opening, whichever tab is in front; the draw and
    // sign-in tabs are brought up to date when their buttons are pressed.
    if (AchievementUI* tab = m_oAchievementUI.Get()) tab->Refresh();
    if (DailyTaskUI* tab = m_oDailyTaskUI.Get()) tab->Refresh();
    ActiveTopPanel(false);
    StartCoroutine(SlideInRoutine());
}

engine::Routine RewardUI::SlideInRoutine() {
    if (engine::GameObject* left = _objLeftWidget.Get()) {
        // The bars are put at their outer position first, so the slide starts there whatever place
        // they were left in.
        left->transform()->SetLocalPosition(leftWidgetInitPos);
        engine::TweenPosition::Begin(left, twnDuration, leftWidgetEndPos);
    }
    if (engine::GameObject* down = _objDownWidget.Get()) {
        down->transform()->SetLocalPosition(DownWidgetInitPos);
        engine::TweenPosition::Begin(down, twnDuration, DownWidgetEndPos);
    }
    co_await engine::WaitForSeconds(twnDuration);
    // The toolkit lays widgets out every frame, so the current tab needs no re-layout here.
}

void RewardUI::Update() {
    // The escape key takes the same path as the back button, including its checks for the guide
    // and a running draw.
    if (InputAndroidEscape()) OnDealBack();
}

void RewardUI::OnDestroy() {
    // The pointer is cleared only if it still refers to this object, so a newer screen that has
    // already registered itself in Awake is kept.
    if (_instance.Get() == this) _instance.Reset();
}

bool RewardUI::IsRaffling() const {
    const RaffleUI* raffle = m_oRaffleUI.Get();
    return raffle && raffle->m_bRaffling;
}

// Without a raffle tab the answer is dollar mode, the same as RaffleUI's own starting value.
bool RewardUI::IsDollarRaffle() const {
    const RaffleUI* raffle = m_oRaffleUI.Get();
    return !raffle || raffle->m_bUseDollarRaffle;
}

// Parks the other tabs, brings the chosen one to the centre and recolours the tab buttons.
// Refreshing the tab's content is left to the caller.
void RewardUI::ShiftTab(EuTabType tab, bool isPlayAudio, bool isFadeShow) {
    // Comes before the same-tab return on purpose: the draw tab can change between dollars and
    // gold bars without a tab change, and the video button depends on that mode.
    RefreshVideoAdBtnState(tab);
    if (tab == m_euCurTabType) return;
    if (isPlayAudio) PlayAudio(EuAudioType::eu_page);
    m_euCurTabType = tab;
    for (int i = 0; i < TAB_COUNT; ++i) {
        engine::GameObject* widget = m_arrTrsTabWidget[i].Get();
        engine::UISprite* button = m_arrTabSprite[i].Get();
        engine::UILabel* title = m_arrTabTitle[i].Get();
        const bool chosen = i == static_cast<int>(tab);
        if (widget) {
            auto* w = widget->GetComponent<engine::UIWidget>();
            if (!chosen) {
                // The tab is moved away and not deactivated, so its object stays active while
                // another tab is in front.
                widget->transform()->SetLocalPosition(hiddenTabPos);
                // A wide screen shows past the parking place: the parked tab is also see-through,
                // so it neither shows nor takes touches there.
                if (auto* fade = widget->GetComponent<engine::TweenAlpha>()) fade->SetEnabled(false);
                // Set after the fade is switched off, since a fade still running towards 1 would
                // overwrite the 0.
                if (w) w->SetAlpha(0);
            } else if (isFadeShow) {
                engine::TweenPosition::Begin(widget, TAB_FADE_TIME, {0, 0, 0});
                // The fade has to begin from fully transparent; otherwise a tab that was still
                // visible would show no fade-in.
                if (w) w->SetAlpha(0);
                engine::TweenAlpha::Begin(widget, TAB_FADE_TIME, 1);
            } else {
                widget->transform()->SetLocalPosition({0, 0, 0});
                // A parked tab was left at alpha 0, so moving it back alone would not make it
                // visible.
                if (w) w->SetAlpha(1);
            }
        }
        if (button) button->SetSpriteName(chosen ? "yeQianA" : "yeQianB");
        if (title) {
            title->SetColor(chosen ? g_BtnSelectedLabColor : g_BtnNoSelectedLabColor);
            title->SetEffectColor(chosen ? g_BtnSelectedLabEffectColor : g_BtnNoSelectedLabEffectColor);
        }
    }
}

engine::UISprite* RewardUI::GetHintFlag(EuTabType tab) const {
    const int i = static_cast<int>(tab);
    // A value that is no real tab, such as eu_null, must not index the array; it gives null, as
    // does a tab whose flag was not found.
    return i >= 0 && i < TAB_COUNT ? m_arrHintFlag[i].Get() : nullptr;
}

DailyTaskUI* RewardUI::GetDailyTaskUI() const {
    return m_oDailyTaskUI.Get();
}
AchievementUI* RewardUI::GetAchievementUI() const {
    return m_oAchievementUI.Get();
}
RaffleUI* RewardUI::GetRaffleUI() const {
    return m_oRaffleUI.Get();
}
SignInUI* RewardUI::GetSignInUI() const {
    return m_oSignInUI.Get();
}

// Sets the four flags from the game data: something to claim for achievements and daily tasks, a
// free dollar draw left, and a sign-in not yet complete.
void RewardUI::UpdateHintFlag() {
    GameDataMgr* data = GameDataMgr::GetInstance();
    auto show = [this](Tab tab, bool on) {
        if (engine::UISprite* flag = GetHintFlag(tab)) flag->gameObject()->SetActive(on);
    };
    // Progress data that does not exist counts as nothing to claim, so the flag goes off.
    show(Tab::eu_achievement, data->m_oAchievementProgress && data->m_oAchievementProgress->IsCouldCaim());
    show(Tab::eu_dailytask, data->m_oDailyTaskMgr && data->m_oDailyTaskMgr->IsCouldCaim());
    show(Tab::eu_luckydraw, data->GetUseDollarFreeRaffleTimes() > 0);
    show(Tab::eu_signin, !data->IsSignComplete());
}

// One button object serves both draw modes. It is shown on the lucky-draw tab alone: in dollar
// mode whenever the video manager exists, in gold-bar mode only while the manager offers that
// reward.
void RewardUI::RefreshVideoAdBtnState(EuTabType tab) {
    engine::GameObject* button = _objVideoAd.Get();
    engine::UISprite* sprite = _spriteVideoAd.Get();
    if (!button || !sprite) return;
    VideoAdRewardMgr* videos = VideoAdRewardMgr::GetInstance();
    if (tab != Tab::eu_luckydraw || !videos) {
        ShowVideoSprite(sprite, false);
        return;
    }
    if (IsDollarRaffle()) {
        ShowVideoSprite(sprite, true);
        // The other mode's entry is removed before the button is handed over for this one, because
        // both modes use the same object.
        videos->RemoveBtn(EuUIOfVideoAd::eu_diamond_raffle_ui);
        videos->ChangeVideoBtnState(button, EuUIOfVideoAd::eu_dollar_raffle_ui);
    } else if (videos->IsShowDiamondRewardBtn()) {
        ShowVideoSprite(sprite, true);
        videos->RemoveBtn(EuUIOfVideoAd::eu_dollar_raffle_ui);
        videos->ChangeVideoBtnState(button, EuUIOfVideoAd::eu_diamond_raffle_ui);
    } else {
        ShowVideoSprite(sprite, false);
    }
}

void RewardUI::OnBtnClick(BaseButton* obj) {
    // Blocks tab changes and leaving until the spin is over, as both would take the draw out of
    // view.
    if (IsRaffling()) return;
    switch (obj->m_iSign) {
        case UISign::REWARD_UI_BTN_CURRENCY:
            // The shop opens only after the bars have slid out, so the change of screen is passed
            // along as an action.
            StartCoroutine(ShiftUI([this] { ShiftToShopUI(true); }));
            break;
        case UISign::REWARD_UI_BTN_DIAMOND:
            StartCoroutine(ShiftUI([this] { ShiftToShopUI(false); }));
            break;
        case UISign::REWARD_UI_UI_BTN_BACK:
            OnDealBack();
            break;
        case UISign::REWARD_UI_BTN_ACHIEVEMENT:
            // The tab is switched first and refreshed after. Pressing the tab already open skips
            // the switch but still refreshes the list.
            ShiftTab(Tab::eu_achievement, true, true);
            if (AchievementUI* tab = m_oAchievementUI.Get()) tab->Refresh();
            break;
        case UISign::REWARD_UI_BTN_DAILYTASK:
            ShiftTab(Tab::eu_dailytask, true, true);
            if (DailyTaskUI* tab = m_oDailyTaskUI.Get()) tab->Refresh();
            break;
        case UISign::REWARD_UI_BTN_LUCKYDRAW:
            ShiftTab(Tab::eu_luckydraw, true, true);
            if (RaffleUI* tab = m_oRaffleUI.Get()) tab->ChangeBtnState(false, true);
            break;
        case UISign::REWARD_UI_BTN_SIGNIN:
            ShiftTab(Tab::eu_signin, true, true);
            if (SignInUI* tab = m_oSignInUI.Get()) tab->Refresh();
            break;
        case UISign::VIDEO_AD_BTN: {
            VideoAdRewardMgr* videos = VideoAdRewardMgr::GetInstance();
            if (IsDollarRaffle()) {
                PlayVideoAd(EuUIOfVideoAd::eu_dollar_raffle_ui);
                // The mode is read at the press, not when the button was drawn. In gold-bar mode
                // the offer is checked again too, so a press after it has lapsed starts no video.
                AdsManager::GetInstance()->ShowRewardBasedVideo(0);
            } else if (videos && videos->IsShowDiamondRewardBtn()) {
                PlayVideoAd(EuUIOfVideoAd::eu_diamond_raffle_ui);
                AdsManager::GetInstance()->ShowRewardBasedVideo(0);
            }
            break;
        }
        default:
            break;
    }
}

void RewardUI::OnDealBack() {
    // Both the back button and the escape key end up here, so this check has to repeat the one in
    // OnBtnClick.
    if (m_bShowGuide || IsRaffling()) return;
    PlayAudio(EuAudioType::eu_back_btn);
    StartCoroutine(ShiftUI([] {
        if (UIMgr* mgr = UIMgr::GetInstance()) {
            mgr->InactiveRewardUI();
            mgr->ActiveDisplayRolerPanel();
            mgr->ActiveFirstUI();
        }
    }));
}

// The action is taken by value so that the coroutine owns it during the wait; a reference to the
// caller's temporary lambda would dangle by the time it runs.
engine::Routine RewardUI::ShiftUI(std::function<void()> action) {
    if (engine::GameObject* left = _objLeftWidget.Get())
        engine::TweenPosition::Begin(left, twnDuration, leftWidgetInitPos);
    if (engine::GameObject* down = _objDownWidget.Get())
        engine::TweenPosition::Begin(down, twnDuration, DownWidgetInitPos);
    co_await engine::WaitForSeconds(twnDuration);
    if (action) action();
}

void RewardUI::ShiftToShopUI(bool isShowDollarWidget) {
    PlayAudio(EuAudioType::eu_click_btn);
    UIMgr* mgr = UIMgr::GetInstance();
    if (!mgr) return;
    mgr->InactiveRewardUI();
    mgr->ActiveShopUI();
    // The shop is looked up after ActiveShopUI, since it may not exist before that call. Without
    // it the widget choice is skipped, but the reward centre is already closed.
    if (ShopUI* shop = ShopUI::GetInstance())
        shop->SetShowWidgetUI(EuUIType::eu_reward_ui, isShowDollarWidget);
}

// Both amounts are rewritten on each call; the argument only picks the label to animate. 1 means
// dollars, 2 gold bars, and another value updates the texts without animation.
void RewardUI::UpdateCurrencyShow(int currencyUnit) {
    GameDataMgr* data = GameDataMgr::GetInstance();
    engine::UILabel* dollar = _labCurrency.Get();
    engine::UILabel* diamond = _labDiamond.Get();
    if (dollar) dollar->SetText(std::to_string(data->GetDollar()));
    if (diamond) diamond->SetText(std::to_string(data->GetGoldBar()));
    if (currencyUnit == 1) LabValueChangeAnim(dollar, _vtCurrencyInitScale);
    if (currencyUnit == 2) LabValueChangeAnim(diamond, _vtDiamondInitScale);
}

void RewardUI::ActiveTopPanel(bool active) {
    if (engine::GameObject* top = _topPanel.Get()) top->SetActive(active);
}

// Flies a copy of the icon to a fixed target while the original stays in its row. The start
// position must be in this screen's local space, which is what FlyRewardIcon converts to.
void RewardUI::ExecuteReclaim(engine::UISprite* icon, float x, float y, float z) {
    engine::UISprite* fly = _spriteEquipItem.Get();
    if (!fly || !icon) return;
    // The flying sprite belongs to the top panel, so the panel is switched on before the tweens
    // start.
    ActiveTopPanel(true);
    fly->SetAtlas(icon->atlas());
    fly->SetSpriteName(icon->spriteName());
    fly->SetDimensions(icon->width(), icon->height());
    fly->transform()->SetLocalPosition({x, y, z});
    // The last flight may have ended at half size, and the shrink has to start from full scale: an
    // icon 80 wide goes from 80 to 40.
    fly->transform()->SetLocalScale({1, 1, 1});
    engine::TweenScale::Begin(fly->gameObject(), RECLAIM_TIME, {0.5f, 0.5f, 0.5f});
    engine::TweenPosition::Begin(fly->gameObject(), RECLAIM_TIME, RECLAIM_TARGET);
    StartCoroutine(ReclaimRoutine());
}

// Hides the panel when the tweens are due to end and puts the sprite back to full scale for the
// next flight.
engine::Routine RewardUI::ReclaimRoutine() {
    co_await engine::WaitForSeconds(RECLAIM_TIME);
    ActiveTopPanel(false);
    if (engine::UISprite* fly = _spriteEquipItem.Get()) fly->transform()->SetLocalScale({1, 1, 1});
}

void RewardUI::Register() {
    engine::TypeBuilder<RewardUI>("RewardUI").Base<UILogic>();
}

/*
 * Runs the equipment screen: its tabs, item grid, loadout slots, statistics and tutorial steps.
 * Awake binds the widgets and gives each button a sign, and OnBtnClick later turns that sign back
 * into an action. A tab or sub-tab choice puts catalogue row indexes into _listCurIndex, and
 * RefillGrid is called after each such change. The loadout is kept in three index arrays, read
 * from GameDataMgr at the start and saved when the statistics refresh or the screen is left.
 * Leaving goes through ShiftUI, which slides the containers out before the next screen is opened.
 * While a tutorial step is open, m_bShowGuide holds back the device's back key.
 */
#include "menus/equip/EquipUI.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/AdsManager.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "hud/TutorialUI.h"
#include "menus/FirstUI.h"
#include "menus/dialogs/StatisticUI.h"
#include "menus/equip/BuyUpgradeUI.h"
#include "menus/equip/ShopUI.h"
#include "menus/rewards/EuUIOfVideoAd.h"
#include "menus/rewards/RewardUI.h"
#include "menus/rewards/VideoAdRewardMgr.h"

namespace {

struct IconSize {
    int width;
    int height;
};

// Base sizes in widget pixels; names match exactly.
const std::unordered_map<std::string, IconSize>& IconSizes() {
    // Built on the first call and shared by the later ones, so the returned reference stays valid.
    static const std::unordered_map<std::string, IconSize> sizes = {
        {"Assault SMG", {166, 48}},
        {"Assault2 SMG", {166, 48}},
        {"Balaclava", {90, 80}},
        {"Ballistic Vest", {82, 71}},
        {"Baton", {164, 28}},
        {"Bullets-A1", {95, 48}},
        {"Bullets-A2", {84, 60}},
        {"Bullets-B1", {83, 72}},
        {"Bullets-B2", {83, 71}},
        {"Bullets-C", {101, 61}},
        {"Cap", {72, 68}},
        {"Combat SMG", {167, 53}},
        {"Combat2 SMG", {167, 53}},
        {"Crossbow", {147, 52}},
        {"EMP", {114, 65}},
        {"Fedora", {84, 71}},
        {"Fire Axe", {152, 59}},
        {"Grenade", {44, 67}},
        {"Grenade2", {35, 74}},
        {"Healthpack", {110, 73}},
        {"Heavy Pistol", {98, 54}},
        {"Inmate Outfit", {58, 75}},
        {"Military Knife", {152, 35}},
        {"Modified Pistol", {138, 72}},
        {"Molotov Cocktail", {32, 81}},
        {"Parkour Shoes", {107, 38}},
        {"Parkour Shoes2", {97, 59}},
        {"Parkour Shoes3", {90, 55}},
        {"Parkour Shoes4", {81, 73}},
        {"Pipe Wrench", {145, 38}},
        {"Pistol", {111, 56}},
        {"Plated Inmate Outfit", {68, 73}},
        {"Riot Gear", {72, 72}},
        {"Self-Made Pistol", {93, 55}},
        {"Self-Made Shotgun", {166, 35}},
        {"Sunglasses", {118, 49}},
        // Currencies and rewards.
        {"huoBi_meiYuan", {77, 42}},
        {"huoBi_zuanShi", {61, 50}},
        {"huoBi_EXP", {85, 34}},
        {"huoBi_rongYu", {75, 42}},
    };
    return sizes;
}

// Used for a sprite name that the table does not list, so a new icon still gets a usable size.
constexpr IconSize UNLISTED_SIZE{75, 65};

// The reward-centre and success screens show icons smaller than the equipment screen does; the
// currency icons shrink less than the item icons there.
float IconFactor(const std::string& name, EuUIType uiType) {
    using T = EuUIType;
    // These names return from their own switch, so the item factors at the end do not apply to
    // them. On the success screen, for instance, they keep their full size while an item shrinks
    // to 0.75.
    if (name == "huoBi_zuanShi" || name == "huoBi_EXP" || name == "huoBi_rongYu") {
        switch (uiType) {
            case T::eu_signin_ui:
                return 0.85f;
            case T::eu_achievementui:
                return 0.8f;
            case T::eu_raffle_ui:
                return 0.9f;
            default:
                return 1;
        }
    }
    // Kept apart from the other currencies because its factors differ: 0.9 on the sign-in screen,
    // and full size on the raffle screen, which has no case here.
    if (name == "huoBi_meiYuan") {
        switch (uiType) {
            case T::eu_signin_ui:
                return 0.9f;
            case T::eu_achievementui:
                return 0.8f;
            default:
                return 1;
        }
    }
    switch (uiType) {
        case T::eu_success_ui:
            return 0.75f;
        case T::eu_signin_ui:
            return 0.6f;
        case T::eu_achievementui:
            return 0.5f;
        case T::eu_raffle_ui:
            return 0.8f;
        default:
            return 1;
    }
}

}  // namespace

void EquipUI::SetSpriteDimensions(engine::UISprite* spriteIcon, EuUIType uiType) {
    if (!spriteIcon) return;
    const std::string& name = spriteIcon->spriteName();
    auto it = IconSizes().find(name);
    // The size comes from the sprite's current name, so callers set the name first. Fractions are
    // cut off: "Grenade" is 44 x 67, and on the sign-in screen 0.6 gives 26.4 x 40.2, thus 26 x
    // 40. An unlisted item on the achievement screen gets 75 x 65 at 0.5, thus 37 x 32.
    const IconSize base = it != IconSizes().end() ? it->second : UNLISTED_SIZE;
    const float factor = IconFactor(name, uiType);
    const float width = static_cast<float>(base.width) * factor;
    const float height = static_cast<float>(base.height) * factor;
    spriteIcon->SetDimensions(static_cast<int>(width), static_cast<int>(height));
}

namespace {

// Each pair holds the start and the resting place of one container. Sliding in runs from Init to
// End, sliding out goes back to Init, and the bottom bar also uses its pair when a tap hides or
// shows it.
const engine::Vector3 leftWidgetInitPos{-350, 0, 0};
const engine::Vector3 leftWidgetEndPos{-200, 0, 0};
const engine::Vector3 RightWidgetInitPos{580, 0, 0};
const engine::Vector3 RightWidgetEndPos{200, 0, 0};
const engine::Vector3 DownWidgetInitPos{0, -226, 0};
const engine::Vector3 DownWidgetEndPos{0, -120, 0};

// Place jumps and Tween glides to a local position. Both skip a missing object, so the slide
// routines need no checks of their own.
void Place(engine::GameObject* go, engine::Vector3 p) {
    if (go) go->transform()->SetLocalPosition(p);
}

void Tween(engine::GameObject* go, engine::Vector3 p, float duration) {
    if (go) engine::TweenPosition::Begin(go, duration, p);
}

void Colour(engine::UILabel* lab, bool selected) {
    if (!lab) return;
    lab->SetColor(selected ? EquipUI::g_BtnSelectedLabColor : EquipUI::g_BtnNoSelectedLabColor);
    lab->SetEffectColor(selected ? EquipUI::g_BtnSelectedLabEffectColor
                                 : EquipUI::g_BtnNoSelectedLabEffectColor);
}

}  // namespace

void EquipUI::Awake() {
    _instance = this;
    // Set before the binding starts, because the tables, the loadout and the first tab further
    // down are all read through it.
    m_oGameData = GameDataMgr::GetInstance();
    m_euUIType = EuUIType::eu_equip_ui;
    m_euBackUI = EuUIType::eu_first_ui;
    engine::GameObject* self = gameObject();
    if (engine::GameObject* go = Child(self, "ContainerBanknote")) {
        InitBtnObject(go, UISign::EQUIP_UI_BTN_CURRENCY, true);
        _labCurrency = ChildComponent<engine::UILabel>(go, "Label");
        // The label's scale is kept before any animation runs. UpdateCurrencyShow passes it to the
        // value animation, and OnEnable puts it back.
        if (_labCurrency.Get()) _vtCurrencyInitScale = _labCurrency->transform()->localScale();
    }
    if (engine::GameObject* go = Child(self, "ContainerDiamond")) {
        InitBtnObject(go, UISign::EQUIP_UI_BTN_DIAMOND, true);
        _labDiamond = ChildComponent<engine::UILabel>(go, "Label");
        if (_labDiamond.Get()) _vtDiamondInitScale = _labDiamond->transform()->localScale();
    }
    if (engine::GameObject* top = Child(self, "TopPanel")) {
        _topPanel = top;
        _spriteEquipItem = ChildComponent<engine::UISprite>(top, "EquipItemSprite");
        _spriteUpgradeGuide = ChildComponent<engine::UISprite>(top, "SpriteUpdateGuide");
    }
    _objleftWidget = Child(self, "ContainerLeft");
    _objRightWidget = Child(self, "ContainerRight");
    _objDownWidget = Child(self, "ContainerDown");
    if (engine::GameObject* left = _objleftWidget.Get()) {
        if (engine::GameObject* video = Child(left, "SpriteVideoAd")) {
            // Where the platform shows no video button, the object is removed altogether, so no
            // empty button stays in the left container.
            if (Platform::GetInstance()->IsShowVideoBtn()) {
                InitBtnObject(video, UISign::VIDEO_AD_BTN, true);
                if (VideoAdRewardMgr* mgr = VideoAdRewardMgr::GetInstance())
                    mgr->ChangeVideoBtnState(video, EuUIOfVideoAd::eu_equip_ui);
            } else {
                engine::Destroy(video);
            }
        }
        if (engine::GameObject* back = Child(left, "ContainerBtnBack")) {
            m_objBackBtn = back;
            InitBtnObject(back, UISign::EQUIP_UI_BTN_BACK, true);
        }
    }
    if (engine::GameObject* right = _objRightWidget.Get()) {
        if (engine::GameObject* stats = Child(right, "ContainerStats")) {
            _objStatsWidget = stats;
            m_oStatisticUI = stats->GetComponent<StatisticUI>();
        }
        _objEquipWidget = Child(right, "ContainerEquip");
    }
    if (engine::GameObject* equip = _objEquipWidget.Get()) {
        static constexpr const char* names[4] = {"SpriteBtnAll", "SpriteBtnMelee", "SpriteBtnGun",
                                                 "SpriteBtnBullet"};
        // The sign is the first sub-tab sign plus i, and OnBtnClick subtracts the same base again.
        // The four signs therefore have to stay consecutive and in the order of the names.
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* go = Child(equip, names[i]);
            if (!go) continue;
            InitBtnObject(go, UISign::EQUIP_UI_BTN_SEC_TAB1 + i, false);
            arrSecTabBtns[i] = go->GetComponent<engine::UISprite>();
            arrSecTabTitle[i] = ChildComponent<engine::UILabel>(go, "Label");
            // The first button has no icon to look up, so arrSecIcon[0] is not set here.
            if (i > 0) {
                arrSecIcon[i] = ChildComponent<engine::UISprite>(go, "Sprite");
                // Only the first button shows a title; the others show icons.
                if (arrSecTabTitle[i].Get()) arrSecTabTitle[i]->SetEnabled(false);
            }
        }
        _oUILeftGrid = equip->GetComponentInChildren<engine::UIGrid>(true);
        oScrollView = equip->GetComponentInChildren<engine::UIScrollView>(true);
    }
    BindBottomBar(_objDownWidget.Get());
    for (auto& lab : _arrLabelEquippedItemCount)
        if (lab.Get()) lab->SetText("");
    // The row is the tab number minus 1 and the column is the button's place. Armors are tab 2, so
    // their third button reads row 1, column 2: "ARMOR". This has to be filled before the first
    // RefreshDisplayItem below, which copies the names to the buttons.
    arrSecTabName = {{{"ALL", "MELEE", "GUNS", "BULLETS"},
                      {"ALL", "HELMET", "ARMOR", "SHOES"},
                      {"ALL", "GRENADE", "HEAL", "DISTURB"}}};
    // Both tables are borrowed: m_oGameData goes on owning them, so they must not be freed through
    // these members.
    _oEquipInfoTable = m_oGameData->m_oEquipInfoDataTable.get();
    _oEquipDataTable = m_oGameData->m_oEquipAttackDataTable.get();
    BuildGrid();
    _arrEquippedWeaponIndex = m_oGameData->GetSelectedWeaponIndex();
    _arrEquippedItemsIndex = m_oGameData->GetSelectedItemsIndex();
    _arrEquippedArmorsIndex = m_oGameData->GetSelectedArmorsIndex();
    // Opens the first tab without slide or sound. RefreshDisplayItem returns early for the tab
    // already selected, so m_euCurSelectedTab has to start with another value for this call to
    // fill the screen.
    RefreshDisplayItem(EuTabType::eu_weapon, false, false);
    if (_spriteUpgradeGuide.Get()) _spriteUpgradeGuide->SetEnabled(false);
}

void EquipUI::BindBottomBar(engine::GameObject* bar) {
    if (!bar) return;
    static constexpr const char* tabs[4] = {"SpriteWeapons", "SpriteArmors", "SpriteItems", "SpriteStats"};
    // Names, signs and the handle arrays run in the same order, and i + 1 equals the EuTabType
    // value. RestyleTabBar counts on this when it picks the selected button.
    static constexpr int signs[4] = {UISign::EQUIP_UI_BTN_WEAPON, UISign::EQUIP_UI_BTN_ARMORS,
                                     UISign::EQUIP_UI_BTN_ITEMS, UISign::EQUIP_UI_BTN_STATS};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* go = Child(bar, tabs[i]);
        if (!go) continue;
        InitBtnObject(go, signs[i], false);
        arrSpriteTabBtns[i] = go->GetComponent<engine::UISprite>();
        arrTabTitle[i] = ChildComponent<engine::UILabel>(go, "Label");
    }
    if (engine::GameObject* stats = Child(bar, "StatsWidget")) {
        _objStatsSlotWidget = stats;
        _spriteExpPreground = ChildComponent<engine::UISprite>(stats, "SpriteExpPreground");
        _labExpPercent = ChildComponent<engine::UILabel>(stats, "LabExpPercent");
        _labExpData = ChildComponent<engine::UILabel>(stats, "LabelExpData");
        _labHonorData = ChildComponent<engine::UILabel>(stats, "LabelHonorData");
        _spriteLevelOne = ChildComponent<engine::UISprite>(stats, "SpriteLevelOne");
        _spriteLevelTen = ChildComponent<engine::UISprite>(stats, "SpriteLevelTen");
    }
    // The frame may be missing from the bar; BindSlotFrame then returns and its handles stay
    // empty.
    BindSlotFrame(Child(bar, "EquipSlotFramWidget"));
}

void EquipUI::BindSlotFrame(engine::GameObject* frame) {
    if (!frame) return;
    _objEquipSlotFrameWidget = frame;
    for (int i = 0; i < 3; ++i) {
        // Object names count from 1 while arrays and signs count from 0: i = 0 binds "Slot1Widget"
        // to EQUIP_UI_BTN_SLOT_ONE, and a click on it reaches DealSlotClick as 0.
        std::string n = std::to_string(i + 1);
        engine::GameObject* slot = Child(frame, "Slot" + n + "Widget");
        if (!slot) continue;
        InitBtnObject(slot, UISign::EQUIP_UI_BTN_SLOT_ONE + i, true);
        _arrSpriteSlotEquipped[i] = ChildComponent<engine::UISprite>(slot, "SpriteSlot" + n + "Equipped");
        _arrLabelEquippedItemCount[i] = ChildComponent<engine::UILabel>(slot, "Label");
        _arrSpriteSlotBg[i] = ChildComponent<engine::UISprite>(slot, "SpriteSlotBG");
    }
}

void EquipUI::OnDestroy() {
    // A later screen may have replaced the instance already; only its current holder clears it.
    if (_instance.Get() == this) _instance.Reset();
}

void EquipUI::OnEnable() {
    UILogic::OnEnable();
    // The pointer's panel starts hidden each time the screen opens. ActiveGuide turns it on again
    // after the slide if the upgrade hint is still due.
    if (engine::GameObject* top = _topPanel.Get()) top->SetActive(false);
    if (engine::UISprite* icon = _spriteEquipItem.Get()) icon->gameObject()->SetActive(false);
    StartCoroutine(SlideInRoutine());
    if (engine::UILabel* lab = _labCurrency.Get()) lab->transform()->SetLocalScale(_vtCurrencyInitScale);
    if (engine::UILabel* lab = _labDiamond.Get()) lab->transform()->SetLocalScale(_vtDiamondInitScale);
    // Level, price or stock may have changed while the screen was closed, so the part that belongs
    // to the selected tab is brought up to date on each opening.
    if (m_euCurSelectedTab == EuTabType::eu_stats) {
        StatisticsRefresh();
    } else {
        for (int w = 0; w < DISPLAY_ITEM_COUNT; ++w) UpdateAchieveItem(w, w);
    }
    UpdateEquipSlot();
}

engine::Routine EquipUI::SlideInRoutine() {
    Place(_objleftWidget.Get(), leftWidgetInitPos);
    Place(_objRightWidget.Get(), RightWidgetInitPos);
    Place(_objDownWidget.Get(), DownWidgetInitPos);
    // The containers spend one frame at their start places before the tweens begin, so the slide
    // starts from there and not from where the screen was last left.
    co_await engine::NextFrame();
    Tween(_objleftWidget.Get(), leftWidgetEndPos, twnDuration);
    Tween(_objRightWidget.Get(), RightWidgetEndPos, twnDuration);
    Tween(_objDownWidget.Get(), DownWidgetEndPos, twnDuration);
    // The guide waits for the end of the slide because it adds the bottom bar's current position
    // to its pointer. Begun earlier, it would point below the armor tab.
    co_await engine::WaitForSeconds(twnDuration);
    ActiveGuide();
}

// Starts the slide and returns at once; act runs after twnDuration. Callers put the screen change
// into act, since closing this screen straight away would hide the slide.
void EquipUI::ShiftUI(ActionDelegate act) {
    StartCoroutine(SlideOutRoutine(std::move(act)));
}

engine::Routine EquipUI::SlideOutRoutine(ActionDelegate act) {
    Tween(_objleftWidget.Get(), leftWidgetInitPos, twnDuration);
    Tween(_objRightWidget.Get(), RightWidgetInitPos, twnDuration);
    Tween(_objDownWidget.Get(), DownWidgetInitPos, twnDuration);
    co_await engine::WaitForSeconds(twnDuration);
    if (act) act();
}

void EquipUI::Update() {
    // While a tutorial step is open the back key is ignored, so the player cannot leave the step
    // half done.
    if (m_bShowGuide) return;
    if (InputAndroidEscape()) Back();
}

void EquipUI::RefreshDisplayItem(EuTabType tab, bool bPlayTwnAnimOfRightWidget, bool bPlayAudio) {
    if (bPlayAudio) PlayAudio(EuAudioType::eu_page);
    // The page sound comes before this test, so a tap on the open tab is heard but changes
    // nothing, and the chosen sub-tab and its list stay.
    if (tab == m_euCurSelectedTab) return;
    m_euCurSelectedTab = tab;
    RestyleTabBar(tab);
    if (tab == EuTabType::eu_stats) {
        // The statistics and the item grid change places instead of being switched off: the one in
        // use sits near x = 0, the other is set aside at x = 553. The two widgets in the bottom
        // bar, by contrast, are switched through ActiveUI.
        Place(_objStatsWidget.Get(), {3, -5, 0});
        Place(_objEquipWidget.Get(), {553, 0, 0});
        if (_objStatsSlotWidget.Get()) ActiveUI(_objStatsSlotWidget.Get(), true);
        if (_objEquipSlotFrameWidget.Get()) ActiveUI(_objEquipSlotFrameWidget.Get(), false);
        StatisticsRefresh();
    } else {
        if (_objStatsSlotWidget.Get()) ActiveUI(_objStatsSlotWidget.Get(), false);
        if (_objEquipSlotFrameWidget.Get()) ActiveUI(_objEquipSlotFrameWidget.Get(), true);
        Place(_objStatsWidget.Get(), {553, -5, 0});
        Place(_objEquipWidget.Get(), {2, 0, 0});
        // A new tab starts with its first sub-tab lit, which matches the full list taken over
        // below.
        HighlightSecTab(0);
        if (tab == EuTabType::eu_weapon)
            _listCurIndex = _listWeaponIndex;
        else if (tab == EuTabType::eu_armors)
            _listCurIndex = _listArmorIndex;
        else if (tab == EuTabType::eu_item)
            _listCurIndex = _listItemIndex;
        RefillGrid();
    }
    StartCoroutine(RightWidgetRoutine(bPlayTwnAnimOfRightWidget));
}

engine::Routine EquipUI::RightWidgetRoutine(bool bPlay) {
    // Without the animation the container stays where it is. That matters for the call from Awake,
    // where SlideInRoutine moves the container later.
    if (!bPlay) co_return;
    Place(_objRightWidget.Get(), RightWidgetInitPos);
    Tween(_objRightWidget.Get(), RightWidgetEndPos, twnDuration);
    co_await engine::NextFrame();
    // The scroll panel is marked dirty one frame after the container has jumped and begun to
    // glide, so the panel is renewed with the container on its way.
    if (engine::UIScrollView* scroll = oScrollView.Get())
        if (engine::UIPanel* panel = scroll->panel()) panel->SetDirty();
}

void EquipUI::RestyleTabBar(EuTabType tab) {
    // x walks along the row and makes room for the larger selected button: 98 after it, 76.44 = 98
    // * 0.78 after a small one. With weapons selected the buttons stand at -378, -280, -203.56 and
    // -127.12; with statistics selected at -378, -301.56, -225.12 and -148.68.
    float x = -378;
    for (int i = 0; i < 4; ++i) {
        engine::UISprite* btn = arrSpriteTabBtns[i].Get();
        bool selected = i + 1 == static_cast<int>(tab);
        if (btn) {
            btn->SetSpriteName("beiBao_di");
            btn->transform()->SetLocalPosition({x, -15, 0});
            float s = selected ? 1.0f : 0.78f;
            btn->transform()->SetLocalScale({s, s, s});
        }
        Colour(arrTabTitle[i].Get(), selected);
        x += selected ? 98.0f : 76.44f;
    }
    SetSlotBackgrounds(tab);
    int t = static_cast<int>(tab);
    if (t >= 1 && t <= 3) {
        // The loop above gave all four buttons the plain sprite, so only the selected one has to
        // be changed here.
        if (engine::UISprite* btn = arrSpriteTabBtns[t - 1].Get()) btn->SetSpriteName("beiBao_shang");
        for (int i = 0; i < 4; ++i)
            if (engine::UILabel* lab = arrSecTabTitle[i].Get()) lab->SetText(arrSecTabName[t - 1][i]);
        SetSlotIcons(tab);
    } else if (tab == EuTabType::eu_stats) {
        if (engine::UISprite* btn = arrSpriteTabBtns[3].Get()) btn->SetSpriteName("beiBao_shang");
    }
}

void EquipUI::HighlightSecTab(int index) {
    // The index counts from 0; one outside 0 to 3 leaves all four buttons unlit.
    for (int i = 0; i < 4; ++i) {
        if (engine::UISprite* btn = arrSecTabBtns[i].Get())
            btn->SetSpriteName(i == index ? "yeQianA" : "yeQianB");
        Colour(arrSecTabTitle[i].Get(), i == index);
    }
}

EquipUI::EuSecTabType EquipUI::InitSecTab(EuSecTabType n) {
    // The argument is a button's place from 1 to 4, although it has the filter's type. The first
    // button means no filter, and the others are shifted down by one, so button 3 on the armor tab
    // becomes eu_sec_tab2. On the statistics tab the value passes through unchanged.
    int i = static_cast<int>(n);
    HighlightSecTab(i - 1);
    int t = static_cast<int>(m_euCurSelectedTab);
    if (t < 1 || t > 3) return n;
    switch (i) {
        case 1:
            return EuSecTabType::eu_all;
        case 2:
            return EuSecTabType::eu_sec_tab1;
        case 3:
            return EuSecTabType::eu_sec_tab2;
        case 4:
            return EuSecTabType::eu_sec_tab3;
        default:
            return n;
    }
}

void EquipUI::SecTabClick(int n) {
    // The fourth button of the item tab is ignored before sound, scrolling or highlight, so a tap
    // on it leaves no trace.
    if (m_euCurSelectedTab == EuTabType::eu_item && n == 4) return;
    PlayAudio(EuAudioType::eu_page);
    // The scroll goes back to its start before the list changes, as a shorter list might not reach
    // the old position.
    if (engine::UIScrollView* scroll = oScrollView.Get()) scroll->ResetPosition();
    m_euSubTab = InitSecTab(static_cast<EuSecTabType>(n));
    // Points at the tab's complete list, which is read and left as it is, so each sub-tab filters
    // from all rows and not from the previous result. On the statistics tab it stays null and the
    // new list is empty.
    const std::vector<int>* full = nullptr;
    if (m_euCurSelectedTab == EuTabType::eu_weapon)
        full = &_listWeaponIndex;
    else if (m_euCurSelectedTab == EuTabType::eu_armors)
        full = &_listArmorIndex;
    else if (m_euCurSelectedTab == EuTabType::eu_item)
        full = &_listItemIndex;
    // The lists hold catalogue rows, and _listEquipItemUIData is indexed by the same number. Rows
    // keep their order; a row passes if its own sub-tab equals the filter or the filter is eu_all.
    std::vector<int> list;
    if (full)
        for (int row : *full)
            if (m_euSubTab == EuSecTabType::eu_all || _listEquipItemUIData[row]->m_euSecTabType == m_euSubTab)
                list.push_back(row);
    _listCurIndex = std::move(list);
    RefillGrid();
}

void EquipUI::UpdateCurrencyShow(int currencyUnit) {
    if (engine::UILabel* lab = _labCurrency.Get()) lab->SetText(std::to_string(m_oGameData->GetDollar()));
    if (engine::UILabel* lab = _labDiamond.Get()) lab->SetText(std::to_string(m_oGameData->GetGoldBar()));
    FirstUI::SetLevel(m_oGameData->GetPlayerLevel(), _spriteLevelOne.Get(), _spriteLevelTen.Get());
    // Unit 1 animates the dollar label and unit 2 the diamond label. With another value the texts
    // are renewed without animation.
    if (currencyUnit == 1) LabValueChangeAnim(_labCurrency.Get(), _vtCurrencyInitScale);
    if (currencyUnit == 2) LabValueChangeAnim(_labDiamond.Get(), _vtDiamondInitScale);
}

void EquipUI::StatisticsRefresh() {
    int up = m_oGameData->GetUpExp();
    int exp = m_oGameData->GetPlayerExp();
    // A needed amount of 0 gives an empty bar instead of a division by zero. Both results are cut
    // off, not rounded: 50 of 120 points give 0.4167, thus 41% and a bar 57 wide out of 138.
    float ratio = up > 0 ? static_cast<float>(exp) / static_cast<float>(up) : 0.0f;
    if (engine::UILabel* lab = _labExpPercent.Get())
        lab->SetText(std::to_string(engine::Mathf::TruncToInt(ratio * 100)) + "%");
    if (engine::UISprite* bar = _spriteExpPreground.Get())
        bar->SetWidth(engine::Mathf::TruncToInt(ratio * 138));
    if (engine::UILabel* lab = _labExpData.Get())
        lab->SetText(std::to_string(exp) + "/" + std::to_string(up));
    if (engine::UILabel* lab = _labHonorData.Get())
        lab->SetText(std::to_string(m_oGameData->GetPlayerHonor()));
    // The loadout is saved before the statistics panel is updated. The arguments go weapons,
    // armors, items, which is not the order in which Awake loads them.
    m_oGameData->SaveSelectedWeapon(_arrEquippedWeaponIndex, _arrEquippedArmorsIndex, _arrEquippedItemsIndex);
    if (StatisticUI* stats = m_oStatisticUI.Get()) stats->UpdateData(this);
}

const QDX_DATA_TABLE::EquipInfo* EquipUI::SelectionItem() const {
    // A negative selection means that nothing is chosen; the answer is then null, as it is without
    // a table, and callers have to check for it.
    return _oEquipInfoTable && _oCurSelectionItem >= 0 ? _oEquipInfoTable->Item(_oCurSelectionItem) : nullptr;
}

void EquipUI::OpenBuyPopup(int equipIndex) {
    PlayAudio(EuAudioType::eu_click_btn);
    // The popup's screen is activated before its instance is asked for, and InitUI then gets both
    // the catalogue row and that row's cell.
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->ActiveBuyUpgradeUI();
    if (BuyUpgradeUI* popup = BuyUpgradeUI::GetInstance())
        popup->InitUI(equipIndex, GetEquipItemInfo(equipIndex));
}

void EquipUI::OnBtnClick(BaseButton* obj) {
    const int sign = obj->m_iSign;
    const int rows = _oEquipInfoTable ? _oEquipInfoTable->GetCount() : 0;
    const int cells = DISPLAY_ITEM_COUNT * 2;
    // Cell buttons carry a base sign plus the cell's number, not the catalogue row. The number is
    // checked against the cell count before m_arrWrapIndexMapRealIndex turns it into the row,
    // because the range test above it allows as many signs as the catalogue has rows.
    if (sign >= UISign::EQUIP_UI_BTN_EQUIP_ITEMS && sign < UISign::EQUIP_UI_BTN_EQUIP_ITEMS + rows) {
        int p = sign - UISign::EQUIP_UI_BTN_EQUIP_ITEMS;
        if (p < cells) ClickEquipItem(m_arrWrapIndexMapRealIndex[p]);
    } else if (sign >= UISign::EQUIP_UI_BTN_ITEM_UPGRADE && sign < UISign::EQUIP_UI_BTN_ITEM_UPGRADE + rows) {
        int p = sign - UISign::EQUIP_UI_BTN_ITEM_UPGRADE;
        if (p < cells) {
            _oCurSelectionItem = m_arrWrapIndexMapRealIndex[p];
            OpenBuyPopup(_oCurSelectionItem);
        }
    }
    // A click on any button ends the upgrade hint, a cell click included, since control runs on
    // from the block above. Saving it keeps the hint from coming back at the next opening.
    if (m_bActiveUpgradeGuide) {
        if (engine::UISprite* guide = _spriteUpgradeGuide.Get()) guide->SetEnabled(false);
        if (engine::GameObject* top = _topPanel.Get()) top->SetActive(false);
        m_bActiveUpgradeGuide = false;
        GuideProgressMgr::GetInstance()->SaveUpgradeGuide();
    }
    // The callbacks below run after the slide, when the screen may be gone, so they go through a
    // handle and test it.
    engine::Handle<EquipUI> self(this);
    switch (sign) {
        case UISign::EQUIP_UI_BTN_ARMORS:
            // The open step is finished first, then the tab changes, and ActiveGuide looks up the
            // current step last. In another order the new step would be closed at once, or placed
            // before the armor tab is shown.
            EndClickTutorial();
            RefreshDisplayItem(EuTabType::eu_armors, true, true);
            ActiveGuide();
            break;
        case UISign::EQUIP_UI_BTN_ITEMS:
            RefreshDisplayItem(EuTabType::eu_item, true, true);
            break;
        case UISign::EQUIP_UI_BTN_STATS:
            RefreshDisplayItem(EuTabType::eu_stats, true, true);
            break;
        case UISign::EQUIP_UI_BTN_WEAPON:
            RefreshDisplayItem(EuTabType::eu_weapon, true, true);
            break;
        case UISign::EQUIP_UI_BTN_BACK:
            EndClickTutorial();
            Back();
            break;
        case UISign::EQUIP_UI_BTN_DIAMOND:
            ShiftUI([self] {
                // The flag chooses the shop's section: false for diamonds, true for dollars.
                if (EquipUI* ui = self.Get()) ui->ShiftToShopUI(false);
                Platform::FlurryOpenGemUI();
            });
            break;
        case UISign::EQUIP_UI_BTN_CURRENCY:
            ShiftUI([self] {
                if (EquipUI* ui = self.Get()) ui->ShiftToShopUI(true);
                Platform::FlurryOpenDollarUI();
            });
            break;
        case UISign::EQUIP_UI_BTN_SEC_TAB1:
        case UISign::EQUIP_UI_BTN_SEC_TAB2:
        case UISign::EQUIP_UI_BTN_SEC_TAB3:
        case UISign::EQUIP_UI_BTN_SEC_TAB4:
            // Turns the sign into a place from 1 to 4, which is what SecTabClick and InitSecTab
            // expect.
            SecTabClick(sign - UISign::EQUIP_UI_BTN_SEC_TAB1 + 1);
            break;
        case UISign::EQUIP_UI_BTN_SLOT_ONE:
        case UISign::EQUIP_UI_BTN_SLOT_TWO:
        case UISign::EQUIP_UI_BTN_SLOT_THREE:
            DealSlotClick(sign - UISign::EQUIP_UI_BTN_SLOT_ONE);
            break;
        case UISign::VIDEO_AD_BTN:
            PlayVideoAd(EuUIOfVideoAd::eu_equip_ui);
            AdsManager::GetInstance()->ShowRewardBasedVideo(0);
            break;
        default:
            break;
    }
}

void EquipUI::ShiftToShopUI(bool isShowDollarWidget) {
    PlayAudio(EuAudioType::eu_click_btn);
    UIMgr* mgr = UIMgr::GetInstance();
    if (!mgr) return;
    // The figure's panel is separate from this screen and has to be closed on its own before the
    // shop opens.
    mgr->InactiveDisplayRolerPanel();
    mgr->InactiveEquipUI();
    mgr->ActiveShopUI();
    if (ShopUI* shop = ShopUI::GetInstance())
        shop->SetShowWidgetUI(EuUIType::eu_equip_ui, isShowDollarWidget);
}

void EquipUI::Back() {
    PlayAudio(EuAudioType::eu_back_btn);
    // Saved before the slide starts, so the loadout is kept even if the callback below finds the
    // screen gone.
    m_oGameData->SaveSelectedWeapon(_arrEquippedWeaponIndex, _arrEquippedArmorsIndex, _arrEquippedItemsIndex);
    engine::Handle<EquipUI> self(this);
    ShiftUI([self] {
        EquipUI* ui = self.Get();
        UIMgr* mgr = UIMgr::GetInstance();
        if (!ui || !mgr) return;
        // The reward screen is chosen only if a tutorial step in the grid has set the flag, the
        // network is reachable and the sign-in is not complete. The flag is cleared on that way,
        // so the next Back leads to the first screen.
        if (ui->m_bActiveSigninGuide && Platform::CheckNetworkAccess() &&
            !ui->m_oGameData->IsSignComplete()) {
            mgr->InactiveDisplayRolerPanel();
            ui->m_euBackUI = EuUIType::eu_reward_ui;
            mgr->InactiveEquipUI();
            ui->m_bActiveSigninGuide = false;
            mgr->ActiveRewardUI();
            if (RewardUI* reward = RewardUI::GetInstance())
                reward->ShiftTab(RewardUI::EuTabType::eu_signin, false, true);
        } else {
            // The figure's panel is left open on this way, unlike on the way to the reward screen.
            ui->m_euBackUI = EuUIType::eu_first_ui;
            mgr->InactiveEquipUI();
            mgr->ActiveFirstUI();
        }
    });
}

void EquipUI::ChangeMenuBar() {
    // DisplayRolerUI calls this on each tap. Taps during the slide are dropped, as a second
    // routine would read m_bShowMenuBar before the first has flipped it.
    if (m_bMenuBarMoving) return;
    m_bMenuBarMoving = true;
    StartCoroutine(MenuBarRoutine());
}

engine::Routine EquipUI::MenuBarRoutine() {
    // The flag still tells the state before the tap: true slides the bar down from y = -120 to
    // -226, false brings it back. It is flipped when the slide has ended.
    Tween(_objDownWidget.Get(), m_bShowMenuBar ? DownWidgetInitPos : DownWidgetEndPos, twnDuration);
    co_await engine::WaitForSeconds(twnDuration);
    m_bShowMenuBar = !m_bShowMenuBar;
    m_bMenuBarMoving = false;
}

void EquipUI::ActiveGuide() {
    m_bShowGuide = false;
    GuideProgressMgr* guide = GuideProgressMgr::GetInstance();
    // After the tutorial only the upgrade hint remains. It leaves m_bShowGuide false, so the back
    // key still works and the next click, wherever it lands, dismisses the hint through
    // m_bActiveUpgradeGuide.
    if (m_oGameData->IsFinishedTutorial()) {
        if (!guide->IsFinishUpgradeGuide() && m_euCurSelectedTab != EuTabType::eu_stats) {
            if (engine::UISprite* pointer = _spriteUpgradeGuide.Get()) {
                pointer->SetEnabled(true);
                if (auto* tween = pointer->gameObject()->GetComponent<engine::TweenPosition>())
                    tween->SetEnabled(true);
            }
            if (engine::GameObject* top = _topPanel.Get()) top->SetActive(true);
            m_bActiveUpgradeGuide = true;
        }
        return;
    }
    using G = GuideProgressMgr::EuGudie;
    G step = guide->GetCurGuide();
    UIMgr* mgr = UIMgr::GetInstance();
    if (step == G::eu_tab_armor) {
        engine::UISprite* btn = arrSpriteTabBtns[1].Get();
        if (!btn || !mgr) return;
        // The button's position is relative to the bar, so the bar's own is added. With weapons
        // selected the armor button is at (-280, -15); plus 45 in x and a bar at y = -120, this
        // gives (-235, -135).
        engine::Vector3 pos = btn->transform()->localPosition() + engine::Vector3{45, 0, 0};
        if (engine::GameObject* bar = _objDownWidget.Get()) pos = pos + bar->transform()->localPosition();
        m_bShowGuide = true;
        mgr->ActiveTutorialUI();
        if (TutorialUI* overlay = TutorialUI::GetInstance())
            overlay->GuideTriggerClick(pos, {btn->gameObject()});
    } else if (step == G::eu_equip_knife_equip_ui || step == G::eu_buy_armor || step == G::eu_equip_armor) {
        // The pointer below uses a fixed place, so the list is scrolled back to its start to bring
        // the cell under it.
        if (step == G::eu_equip_knife_equip_ui)
            if (engine::UIScrollView* scroll = oScrollView.Get()) scroll->ResetPosition();
        // Despite its name this cell serves all three steps, the two armor steps as well. Without
        // it no step is opened and the back key stays free.
        EquipItemInfo* knife = m_oEquipKnifeUI.Get();
        if (!knife || !mgr) return;
        m_bShowGuide = true;
        // Remembered past the end of the step, so that Back can lead on to the sign-in page.
        m_bActiveSigninGuide = true;
        mgr->ActiveTutorialUI();
        TutorialUI* overlay = TutorialUI::GetInstance();
        if (!overlay) return;
        engine::Handle<EquipUI> self(this);
        engine::Handle<BaseButton> button = m_oBaseBtnKnife;
        // A tap on the overlay is handed to OnBtnClick with the cell's own button, so the guided
        // tap takes the same path as a normal one. Screen and button are both tested, as either
        // may be gone by then.
        overlay->TriggerClickInEquipUIGrid({115, 110, 0}, knife->transform()->localScale(), knife,
                                           [self, button] {
                                               EquipUI* ui = self.Get();
                                               if (ui && button.Get()) ui->OnBtnClick(button.Get());
                                           });
        overlay->ActiveHint("Tap to equip.", {-122, 106, 0});
    }
}

void EquipUI::EndClickTutorial() {
    // Without an open step nothing is saved, so the armor tab and the back button can call this on
    // every click.
    if (!m_bShowGuide) return;
    if (TutorialUI* overlay = TutorialUI::GetInstance()) overlay->EndClick();
    m_bShowGuide = false;
    GuideProgressMgr* guide = GuideProgressMgr::GetInstance();
    // The step is read before SaveCurGuide, while it is still the one on display. The armor button
    // gets back y = -15, the height RestyleTabBar gives the row, and keeps its x.
    if (guide->GetCurGuide() == GuideProgressMgr::EuGudie::eu_tab_armor)
        if (engine::UISprite* btn = arrSpriteTabBtns[1].Get()) {
            engine::Vector3 p = btn->transform()->localPosition();
            btn->transform()->SetLocalPosition({p.x, -15, p.z});
        }
    guide->SaveCurGuide();
}

void EquipUI::Register() {
    engine::TypeBuilder<EquipUI>("EquipUI").Base<UILogic>();
}

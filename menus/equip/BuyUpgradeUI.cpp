#include "menus/equip/BuyUpgradeUI.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITouchCollider.h"
#include "engine/ui/UIWidget.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/Saturating.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "foundation/tables/SkillInfoTable.h"
#include "hud/TutorialUI.h"
#include "menus/equip/EquipItemInfo.h"
#include "menus/equip/EquipItemUIData.h"
#include "menus/equip/EquipUI.h"
#include "menus/equip/ShopUI.h"

namespace {

void Widgets(engine::GameObject* go, bool on) {
    if (go) engine::UITools::SetWidgetsEnabled(go, on);
}

void Widgets(engine::Component* c, bool on) {
    if (c) engine::UITools::SetWidgetsEnabled(c->gameObject(), on);
}

// General format, at most seven significant digits.
std::string General(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

constexpr int GUIDE_ROW = 19;
const engine::Vector3 GAIN_RISE{0, 10, 0};

}  // namespace

BuyUpgradeUI::BarValues BuyUpgradeUI::ComputeBar(const std::string& name,
                                                 const QDX_DATA_TABLE::EquipDataTable::EquipData& cur,
                                                 const QDX_DATA_TABLE::EquipDataTable::EquipData* next) {
    BarValues v;
    if (name == "Attack") {
        v.c = cur.m_fMaxATK;
        v.d = v.c / 2000;
        v.g = next ? v.c - next->m_fMaxATK : 0;
    } else if (name == "Health") {
        v.c = cur.m_fHP;
        v.d = v.c / 6000;
        v.g = next ? v.c - next->m_fHP : 0;
    } else if (name == "Defense") {
        v.c = cur.m_fDefense;
        v.d = v.c / 1500;
        v.g = next ? v.c - next->m_fDefense : 0;
    } else if (name == "Dodge") {
        v.c = cur.m_fExtraAvoidPercent;
        v.d = v.c / 35;
        v.g = next ? v.c - next->m_fExtraAvoidPercent : 0;
    } else if (name == "Critical Rate") {
        v.c = cur.m_fExtraCriticalPercent;
        v.d = v.c / 30;
        v.g = next ? v.c - next->m_fExtraCriticalPercent : 0;
    } else if (name == "Accuracy") {
        v.c = std::fabs(cur.m_fExtraHitPercent);
        v.d = v.c / 30;
        v.g = next ? cur.m_fExtraHitPercent - next->m_fExtraHitPercent : 0;
    } else if (name == "Penetration") {
        v.c = cur.m_fSunder;
        v.d = v.c / 200;
        v.g = next ? v.c - next->m_fSunder : 0;
    } else if (name == "Attack Speed") {
        v.c = 1 / cur.m_fMinAttackInternal;
        v.d = 0.15f / cur.m_fMinAttackInternal;
        v.g = next ? cur.m_fMinAttackInternal - next->m_fMinAttackInternal : 0;
    } else if (name == "CD SPD") {
        v.c = 10 / cur.m_fMinAttackInternal;
        v.d = 1 / cur.m_fMinAttackInternal;
    } else if (name == "Healing") {
        v.c = cur.m_fMaxATK;
        v.d = v.c / 1000;
    } else {
        engine::Log::Error("NOT DEAL BAR " + name);
    }
    return v;
}

void BuyUpgradeUI::Awake() {
    _instance = this;
    m_oGameData = GameDataMgr::GetInstance();
    m_euUIType = EuUIType::eu_buyupgrade_ui;
    Bind();
}

void BuyUpgradeUI::Bind() {
    engine::Transform* root = trsWidget.Get() ? trsWidget.Get() : transform();
    _labEquipName = ChildComponent<engine::UILabel>(root, "LabelTitle");
    _spriteItemIcon = ChildComponent<engine::UISprite>(root, "SpriteItemIcon");
    _labProperty = ChildComponent<engine::UILabel>(root, "LabelProperty");
    for (int i = 0; i < 5; ++i)
        arrSpriteStars[i] = ChildComponent<engine::UISprite>(root, "SpriteStar" + std::to_string(i + 1));
    if (engine::GameObject* unit = Child(root, "SpriteCurrencyUnit")) {
        _spriteCurrencyUnit = unit->GetComponent<engine::UISprite>();
        _labCurrencyCount = ChildComponent<engine::UILabel>(unit->transform(), "LabelCount");
    }
    _labFullLevelDesc = ChildComponent<engine::UILabel>(root, "LabelMaxLevelDesc");
    if (engine::GameObject* bg = Child(root, "SpriteBuyBG")) {
        _objBuyBtnBG = bg;
        _spriteBtnBG = bg->GetComponent<engine::UISprite>();
    }
    if (engine::GameObject* buy = Child(root, "SpriteBuy")) {
        _objBuyBtn = buy;
        _labBtnTitle = ChildComponent<engine::UILabel>(buy->transform(), "Label");
        InitBtnObject(buy, UISign::BUY_UPGRADE_UI_BTN_BUY, true);
    }
    if (engine::GameObject* equip = Child(root, "SpriteEquipBtn")) {
        _objRemoveEquipBtn = equip;
        _labWeaponState = ChildComponent<engine::UILabel>(equip->transform(), "Label");
        InitBtnObject(equip, UISign::BUY_UPGRADE_UI_BTN_REMOVE_EQUIP, true);
    }
    if (engine::GameObject* close = Child(root, "SpriteClose"))
        InitBtnObject(close, UISign::BUY_UPGRADE_UI_BTN_CLOSE, true);
    _labRemainTitle = ChildComponent<engine::UILabel>(root, "LabelOwnTitle");
    _labRemainCount = ChildComponent<engine::UILabel>(root, "LabelOwnCount");
    _labBuyCount = ChildComponent<engine::UILabel>(root, "LabelBuyCount");
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* bar = Child(root, "SpriteProperty" + std::to_string(i + 1));
        ItemProperty& p = m_arrProperty[i];
        p.obj = bar;
        if (!bar) continue;
        p.spritePercent = bar->GetComponent<engine::UISprite>();
        p.labName = DescendantComponent<engine::UILabel>(bar, "LabelName");
        p.labMax = DescendantComponent<engine::UILabel>(bar, "LabelMax");
        p.labBuff = DescendantComponent<engine::UILabel>(bar, "LabelBuff");
        if (engine::Transform* buff = bar->transform()->FindDeep("BuffWidget"))
            p.buffWidget = buff->gameObject();
    }
    _twenScale = root->gameObject()->GetComponent<engine::TweenScale>();
}

void BuyUpgradeUI::OnEnable() {
    UILogic::OnEnable();
    if (engine::TweenScale* tween = _twenScale.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void BuyUpgradeUI::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void BuyUpgradeUI::Update() {
    if (InputAndroidEscape()) Close();
}

void BuyUpgradeUI::InitUI(int index, EquipItemInfo* itemInfo) {
    if (!itemInfo) engine::Log::Info(std::to_string(index));
    m_oItemInfo = itemInfo;
    m_bBusy = false;
    SetBuyCollider(true);
    InitUI(index, EuUIType::eu_equip_ui);
    if (index == GUIDE_ROW && !m_oGameData->IsUnlockEquip(index)) Invoke("ActiveGuide", 0.4f);
}

void BuyUpgradeUI::InitUI(int index, EuUIType euBackUI) {
    m_euBackUI = euBackUI;
    m_iEquipIndex = index;
    EquipUI* equip = EquipUI::GetInstance();
    bool offer = false;
    if (m_oGameData->IsUnlockEquip(index) && equip) {
        m_bEquipped = equip->HasAlreadyEquipped(index);
        const bool unmatchedBullet = m_oGameData->IsBullet(index) && !equip->IsMatchGunAndBullet(index);
        const bool equippedProp = m_bEquipped && m_oGameData->IsProp(index);
        offer = !unmatchedBullet && !equippedProp;
    }
    if (offer) UpdateRemoveAndEquipBtnState();
    Widgets(_objRemoveEquipBtn.Get(), offer && euBackUI != EuUIType::eu_control_ui);

    const QDX_DATA_TABLE::EquipInfo* info = m_oGameData->m_oEquipInfoDataTable->Item(index);
    if (!info) {
        engine::Log::Info("equip info is null " + std::to_string(index));
        return;
    }
    if (engine::UILabel* lab = _labEquipName.Get()) lab->SetText(info->m_strName);
    if (engine::UISprite* icon = _spriteItemIcon.Get()) {
        icon->SetSpriteName(info->m_strIconName);
        EquipUI::SetSpriteDimensions(icon, EuUIType::eu_equip_ui);
    }
    if (engine::UILabel* lab = _labProperty.Get()) lab->SetText(info->m_strDescrible);
    const int level = m_oGameData->GetEquipLevel(index);
    const bool stackable = info->m_iMaxLevel == 0;
    m_bBuyItem = m_bIsBuyConsumeItem = stackable;
    Widgets(_labBuyCount.Get(), stackable);
    Widgets(_labRemainTitle.Get(), stackable);
    Widgets(_labRemainCount.Get(), stackable);
    m_iResOff = info->m_iCountPerBuy;
    if (stackable) {
        if (engine::UILabel* lab = _labRemainCount.Get())
            lab->SetText(std::to_string(m_oGameData->GetEquipItemCount(index)));
        if (engine::UILabel* lab = _labBuyCount.Get())
            lab->SetText("x" + std::to_string(info->m_iCountPerBuy));
    }
    Widgets(_labCurrencyCount.Get(), true);
    Widgets(_spriteCurrencyUnit.Get(), true);
    // The unit icon's own widget only: the price label is its child and was set just above.
    if (engine::UISprite* unit = _spriteCurrencyUnit.Get()) unit->SetEnabled(true);
    bool atMax = false;
    auto showPrice = [this](int price, int unit) {
        m_iCostCount = price;
        m_iUnit = unit;
        if (engine::UILabel* lab = _labCurrencyCount.Get()) lab->SetText(std::to_string(price));
        if (engine::UISprite* sprite = _spriteCurrencyUnit.Get())
            sprite->SetSpriteName(CommonData::GetUnitSpriteName(unit));
    };
    if (stackable || level < 0) {
        if (engine::UILabel* lab = _labBtnTitle.Get()) lab->SetText("BUY");
        m_bUpgradeEquip = false;
        showPrice(info->m_iSellPrice, info->m_iSellUnit);
        for (auto& star : arrSpriteStars)
            if (star.Get()) star->SetEnabled(false);
    } else {
        if (level >= info->m_iMaxLevel) {
            atMax = true;
            m_bUpgradeEquip = false;
            if (const auto* skill =
                    m_oGameData->m_oSkillInfoTable->GetSkillItemByID(info->m_iFullStarSkillID))
                if (engine::UILabel* lab = _labFullLevelDesc.Get()) lab->SetText(skill->m_strDesc);
            Widgets(_labCurrencyCount.Get(), false);
            Widgets(_spriteCurrencyUnit.Get(), false);
        } else {
            if (engine::UILabel* lab = _labBtnTitle.Get()) lab->SetText("UPGRADE");
            showPrice(info->GetUpgradeCost(level + 1), info->m_iUpgradeUnit);
            m_bUpgradeEquip = true;
        }
        for (int i = 0; i < 5; ++i)
            if (engine::UISprite* star = arrSpriteStars[i].Get()) {
                star->SetEnabled(true);
                star->SetSpriteName(i < level ? "zhuangBeiXingXing" : "zhuangBeiXingXingDi");
            }
    }
    if (atMax) {
        Widgets(_objBuyBtnBG.Get(), true);
        if (engine::UISprite* bg = _spriteBtnBG.Get()) bg->SetDepth(3);
        Widgets(_labFullLevelDesc.Get(), true);
        Widgets(_objBuyBtn.Get(), false);
    } else {
        Widgets(_objBuyBtnBG.Get(), false);
        if (engine::UISprite* bg = _spriteBtnBG.Get()) bg->SetDepth(1);
        Widgets(_labFullLevelDesc.Get(), false);
        Widgets(_objBuyBtn.Get(), true);
    }
    const QDX_DATA_TABLE::EquipDataTable& table = *m_oGameData->m_oEquipAttackDataTable;
    const auto* current = table.GetEquipData(info->m_iID, level);
    const auto* next = info->m_iMaxLevel < level + 1 ? nullptr : table.GetEquipData(info->m_iID, level + 1);
    m_iShowBarCount = current ? static_cast<int>(current->m_arrCapacityBar.size()) : 0;
    for (int i = 0; i < 3; ++i) {
        ItemProperty& bar = m_arrProperty[i];
        if (i < m_iShowBarCount) {
            Widgets(bar.obj.Get(), true);
            const std::string& name = current->m_arrCapacityBar[i];
            const BarValues v = ComputeBar(name, *current, next);
            const float gain = std::fabs(v.g);
            Widgets(bar.buffWidget.Get(), gain > 0.001f);
            if (engine::UILabel* lab = bar.labBuff.Get()) lab->SetText("[87e300]" + General(gain) + "[-]");
            if (engine::UILabel* lab = bar.labMax.Get()) lab->SetText(std::to_string(static_cast<int>(v.c)));
            if (engine::UILabel* lab = bar.labName.Get()) lab->SetText(name);
            if (engine::UISprite* fill = bar.spritePercent.Get())
                fill->SetWidth(static_cast<int>(std::min(std::max(v.d, 0.0f), 1.0f) * 180));
        } else {
            Widgets(bar.obj.Get(), false);
        }
        if (engine::GameObject* buff = bar.buffWidget.Get())
            if (auto* w = buff->GetComponent<engine::UIWidget>()) w->SetAlpha(m_bUpgradeEquip ? 1.0f : 0.0f);
    }
    engine::UITools::MarkParentAsChanged(gameObject());
}

void BuyUpgradeUI::UpdateRemoveAndEquipBtnState() {
    if (engine::UILabel* lab = _labWeaponState.Get()) lab->SetText(m_bEquipped ? "REMOVE" : "EQUIP");
}

void BuyUpgradeUI::SetBuyCollider(bool on) {
    if (engine::GameObject* buy = _objBuyBtn.Get())
        if (auto* collider = buy->GetComponent<engine::UITouchCollider>()) collider->SetEnabled(on);
}

void BuyUpgradeUI::OnBtnClick(BaseButton* obj) {
    switch (obj->m_iSign) {
        case UISign::BUY_UPGRADE_UI_BTN_REMOVE_EQUIP:
            PlayAudio(EuAudioType::eu_click_btn);
            m_bEquipped = !m_bEquipped;
            UpdateRemoveAndEquipBtnState();
            if (EquipUI* equip = EquipUI::GetInstance()) equip->RemoveOrEquipItem(m_iEquipIndex);
            Close();
            break;
        case UISign::BUY_UPGRADE_UI_BTN_CLOSE:
            Close();
            break;
        case UISign::BUY_UPGRADE_UI_BTN_BUY:
            BuyOrUpgrade();
            break;
        default:
            break;
    }
}

void BuyUpgradeUI::BuyOrUpgrade() {
    if (m_bBusy) return;
    EndClickTutorial();
    if (m_iUnit == 1) {
        if (m_oGameData->GetDollar() < m_iCostCount) {
            Platform::FlurryPopDollarNoEnough();
            OfferShop(true);
            return;
        }
    } else if (m_oGameData->GetGoldBar() < m_iCostCount) {
        Platform::FlurryPopGemNoEnough();
        OfferShop(false);
        return;
    }
    const bool newItem = !m_bUpgradeEquip && !m_bIsBuyConsumeItem;
    PlayAudio(newItem ? EuAudioType::eu_equip_buy : EuAudioType::eu_click_btn);
    m_bBusy = true;
    SetBuyCollider(false);
    const QDX_DATA_TABLE::EquipInfo* info = m_oGameData->m_oEquipInfoDataTable->Item(m_iEquipIndex);
    if (!info || !m_oGameData->IsBuyOrUpgradeEquipComplete(m_iUnit, m_iCostCount, m_iResOff, m_iEquipIndex)) {
        // Refused by the store: nothing was paid, and the button works again.
        m_bBusy = false;
        SetBuyCollider(true);
        InitUI(m_iEquipIndex, m_euBackUI);
        return;
    }
    if (EquipUI* equip = EquipUI::GetInstance()) equip->UpdateEquipSlot();
    bool closeAfter = false;
    if (m_bUpgradeEquip) {
        m_oGameData->SetEquipUpgradeTimes(AddSaturating(m_oGameData->GetEquipUpgradeTimes(), 1));
        if (m_oGameData->IsFirstUpgradeEquip()) {
            m_oGameData->SaveFirstUpgradeEquip();
            Platform::FlurryFirstUpgradeEquip();
        }
        Platform::FlurryUpgradeEquip(info->m_iID, m_oGameData->GetEquipLevel(m_iEquipIndex));
    } else if (m_bIsBuyConsumeItem) {
        Platform::FlurryBuyItem(info->m_iID);
    } else {
        PlayAudio(EuAudioType::eu_equip_unlock);
        Platform::FlurryBuyItem(info->m_iID);
        closeAfter = true;
    }
    StartCoroutine(CompletionRoutine(m_bIsBuyConsumeItem, closeAfter));
}

engine::Routine BuyUpgradeUI::CompletionRoutine(bool stackable, bool closeAfter) {
    const bool upgrade = m_bUpgradeEquip;
    if (!stackable) {
        std::array<engine::Vector3, 3> starts{};
        for (int i = 0; i < m_iShowBarCount && i < 3; ++i) {
            engine::GameObject* buff = m_arrProperty[i].buffWidget.Get();
            if (!buff) continue;
            if (auto* w = buff->GetComponent<engine::UIWidget>()) w->SetAlpha(1);
            starts[i] = buff->transform()->localPosition();
            engine::TweenPosition::Begin(buff, 0.4f, starts[i] + GAIN_RISE);
            engine::TweenAlpha::Begin(buff, 0.4f, 0.1f);
        }
        co_await engine::WaitForSeconds(0.4f);
        for (int i = 0; i < m_iShowBarCount && i < 3; ++i)
            if (engine::GameObject* buff = m_arrProperty[i].buffWidget.Get())
                buff->transform()->SetLocalPosition(starts[i]);
    }
    if (upgrade) PlayAudio(EuAudioType::eu_equip_star);
    const int row = m_iEquipIndex;
    InitUI(row, m_euBackUI);
    if (EquipItemInfo* cell = m_oItemInfo.Get()) {
        const QDX_DATA_TABLE::EquipInfo* info = m_oGameData->m_oEquipInfoDataTable->Item(row);
        if (info) {
            const bool owned = m_oGameData->IsUnlockEquip(row);
            const int level = m_oGameData->GetEquipLevel(row);
            int price = info->m_iSellPrice;
            int unit = info->m_iSellUnit;
            if (owned && info->m_iMaxLevel > 0) {
                price = info->GetUpgradeCost(level + 1);
                unit = info->m_iUpgradeUnit;
            }
            const int ownCount = info->m_iMaxLevel == 0 ? m_oGameData->GetEquipItemCount(row) : 0;
            cell->UpdateUIState(info->m_iMaxLevel, !owned, level, m_oGameData->IsMaxLevelOfEquip(row),
                                CommonData::GetUnitSpriteName(unit), price, ownCount);
        }
        if (EquipUI* equip = EquipUI::GetInstance()) {
            equip->UpdateItemStateData(row);
            equip->ActiveGuide();
        }
    } else if (EquipUI* equip = EquipUI::GetInstance()) {
        // Opened from a slot or for a level: the row's record is made anew, and its cell when the
        // grid shows it, so neither keeps the old count or level.
        EquipItemUIData* data = equip->UpdateItemStateData(row);
        EquipItemInfo* shown = equip->GetEquipItemInfo(row);
        if (data && shown) shown->UpdateUIState(*data);
    }
    m_bBusy = false;
    SetBuyCollider(true);
    if (closeAfter) Close();
}

void BuyUpgradeUI::OfferShop(bool isDollar) {
    UIMgr* mgr = UIMgr::GetInstance();
    if (!mgr) return;
    mgr->ActiveHintUI(EuUIType::eu_buyupgrade_ui, isDollar, [isDollar] {
        UIMgr* m = UIMgr::GetInstance();
        if (!m) return;
        m->InactiveBuyUpgradeUI();
        m->InactiveEquipUI();
        m->InactiveDisplayRolerPanel();
        m->ActiveShopUI();
        if (ShopUI* shop = ShopUI::GetInstance()) shop->SetShowWidgetUI(EuUIType::eu_buyupgrade_ui, isDollar);
    });
}

void BuyUpgradeUI::Close() {
    if (CloseEvent) {
        ActionDelegate act = std::move(CloseEvent);
        CloseEvent = nullptr;
        act();
    }
    PlayAudio(EuAudioType::eu_back_btn);
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveBuyUpgradeUI();
}

void BuyUpgradeUI::ActiveGuide() {
    m_bShowGuide = false;
    GuideProgressMgr* guide = GuideProgressMgr::GetInstance();
    if (m_oGameData->IsFinishedTutorial() ||
        guide->GetCurGuide() != GuideProgressMgr::EuGudie::eu_buy_upgradebuy_ui)
        return;
    engine::GameObject* buy = _objBuyBtn.Get();
    UIMgr* mgr = UIMgr::GetInstance();
    if (!buy || !mgr) return;
    m_bShowGuide = true;
    mgr->ActiveTutorialUI();
    if (TutorialUI* overlay = TutorialUI::GetInstance())
        overlay->GuideTriggerClick(buy->transform()->localPosition(), {buy});
}

void BuyUpgradeUI::EndClickTutorial() {
    if (!m_bShowGuide) return;
    if (TutorialUI* overlay = TutorialUI::GetInstance()) overlay->EndClick();
    m_bShowGuide = false;
    GuideProgressMgr::GetInstance()->SaveCurGuide();
}

void BuyUpgradeUI::Register() {
    engine::TypeBuilder<BuyUpgradeUI>("BuyUpgradeUI")
        .Base<UILogic>()
        .Attr("trsWidget", &BuyUpgradeUI::trsWidget)
        .Method("ActiveGuide", &BuyUpgradeUI::ActiveGuide);
}

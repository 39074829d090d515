/*
 * Draws one equipment cell in three ways: in full from a display record, in part after a buy or
 * upgrade, and as a copy of another cell's widgets. All three share the rule that price and stars
 * exclude each other for levelled items: an item not owned shows its price and lock, an owned one
 * its stars. Stackable items have no levels and show an owned count instead. Each widget is
 * checked before use, so a template may leave some out.
 */
#include "menus/equip/EquipItemInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"
#include "foundation/screens/EuUIType.h"
#include "menus/equip/EquipItemUIData.h"
#include "menus/equip/EquipUI.h"

namespace {

// Takes any component and switches the widgets of its object, so the lock and the equipped mark
// can share it although their handle types differ.
void WidgetsOf(engine::Component* c, bool enabled) {
    if (c) engine::UITools::SetWidgetsEnabled(c->gameObject(), enabled);
}

void SetText(engine::UILabel* lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

}  // namespace

void EquipItemInfo::Awake() {
    // A root widget set in the template wins; the object's own widget is only the fallback.
    if (!_parentWidget.Get()) _parentWidget = gameObject()->GetComponent<engine::UIWidget>();
}

void EquipItemInfo::SetStars(bool bShow, int level) {
    // Star i is lit when i < level: level 3 lights stars 0, 1 and 2 and gives the rest the empty
    // sprite. A level of 0 or -1 lights none. Hidden stars keep their old sprite, which is
    // replaced when they are shown again.
    for (size_t i = 0; i < _arrStarSprite.size(); ++i) {
        engine::UISprite* star = _arrStarSprite[i].Get();
        if (!star) continue;
        star->SetEnabled(bShow);
        if (bShow)
            star->SetSpriteName(static_cast<int>(i) < level ? "zhuangBeiXingXing" : "zhuangBeiXingXingDi");
    }
}

void EquipItemInfo::SetEquippedMark(bool bActive) {
    WidgetsOf(_spriteEquipped.Get(), bActive);
}

void EquipItemInfo::UpdateUIState(const EquipItemUIData& data) {
    SetText(_labName.Get(), data.m_strEquipName);
    if (engine::UISprite* unit = _spriteCurrencyUnit.Get()) unit->SetSpriteName(data.m_strUnitSpriteName);
    SetText(_labCurrencyCount.Get(), "x" + std::to_string(data.m_iPrice));
    if (engine::UISprite* icon = _spriteIcon.Get()) {
        // The name has to be set first, because SetSpriteDimensions looks the size up by the
        // sprite's current name.
        icon->SetSpriteName(data.m_strIconName);
        EquipUI::SetSpriteDimensions(icon, EuUIType::eu_equip_ui);
    }
    // An owned levelled item shows its stars instead of a price.
    if (engine::UISprite* unit = _spriteCurrencyUnit.Get()) unit->SetEnabled(!data.m_bUpgrade);
    // Hidden and shown together with the currency icon, so no number is left without its unit.
    if (engine::UILabel* price = _labCurrencyCount.Get()) price->SetEnabled(!data.m_bUpgrade);
    SetStars(data.m_bUpgrade, data.m_iStarCount);
    SetEquippedMark(data.m_bEquipped);
    WidgetsOf(_spriteLock.Get(), data.m_bUnlock);
    // The maximum is tested first, since an item at its maximum is also an owned one and would
    // otherwise read UPGRADE.
    SetText(_labBtnTitle.Get(), data.m_bMaxLevel ? "MAX" : data.m_bUpgrade ? "UPGRADE" : "BUY");
    if (engine::UILabel* own = _labOwnCount.Get()) {
        own->SetEnabled(data.m_bShowOwnCount);
        // A count of 0 or less gets a colour tag in front of the number, so an empty stock shows
        // in red.
        own->SetText(data.m_iOwnCount <= 0 ? "Owned: [ff0000]" + std::to_string(data.m_iOwnCount)
                                           : "Owned: " + std::to_string(data.m_iOwnCount));
    }
}

void EquipItemInfo::UpdateUIState(int maxLevel, bool bBuy, int level, bool bMaxLevel,
                                  const std::string& currencyUnitSpriteName, int currencyCount,
                                  int ownCount) {
    // A maxLevel of 0 marks an item without levels, and only such an item shows its count. Name,
    // icon and equipped mark are left alone here, as a buy or upgrade does not change them.
    if (engine::UILabel* own = _labOwnCount.Get()) {
        own->SetEnabled(maxLevel == 0);
        own->SetText("Owned:" + std::to_string(ownCount));
    }
    if (maxLevel != 0) {
        // bBuy means that the levelled item is not owned yet: price and lock show, stars do not.
        // Once it is owned, all of this flips.
        if (engine::UISprite* unit = _spriteCurrencyUnit.Get()) unit->SetEnabled(bBuy);
        if (engine::UILabel* price = _labCurrencyCount.Get()) price->SetEnabled(bBuy);
        SetStars(!bBuy, level);
        WidgetsOf(_spriteLock.Get(), bBuy);
        SetText(_labBtnTitle.Get(), bMaxLevel ? "MAX" : bBuy ? "BUY" : "UPGRADE");
    } else {
        // An item without levels has no stars and no lock, and can be bought again, so its button
        // stays at BUY.
        SetStars(false, 0);
        WidgetsOf(_spriteLock.Get(), false);
        SetText(_labBtnTitle.Get(), "BUY");
    }
    if (engine::UISprite* unit = _spriteCurrencyUnit.Get()) unit->SetSpriteName(currencyUnitSpriteName);
    // The price text is written even while its label is hidden, so it is current when the label is
    // shown again.
    SetText(_labCurrencyCount.Get(), "x" + std::to_string(currencyCount));
}

void EquipItemInfo::UpdateUIState(const EquipItemInfo& source) {
    // Copies up to the shorter star list, as the two cells may come from templates with different
    // numbers of stars.
    for (size_t i = 0; i < _arrStarSprite.size() && i < source._arrStarSprite.size(); ++i) {
        engine::UISprite* to = _arrStarSprite[i].Get();
        const engine::UISprite* from = source._arrStarSprite[i].Get();
        if (to && from) {
            to->SetEnabled(from->enabled());
            to->SetSpriteName(from->spriteName());
        }
    }
    // Each part is copied only if both cells have it; a part missing from the source leaves this
    // cell's own unchanged.
    if (_spriteEquipped.Get() && source._spriteEquipped.Get())
        SetEquippedMark(source._spriteEquipped->enabled());
    if (_labBtnTitle.Get() && source._labBtnTitle.Get()) _labBtnTitle->SetText(source._labBtnTitle->text());
    if (_labName.Get() && source._labName.Get()) _labName->SetText(source._labName->text());
    if (_spriteIcon.Get() && source._spriteIcon.Get()) {
        _spriteIcon->SetSpriteName(source._spriteIcon->spriteName());
        // Takes the finished size from the source instead of looking it up again, so the copy
        // matches even a size set in another way.
        _spriteIcon->SetDimensions(source._spriteIcon->width(), source._spriteIcon->height());
    }
    if (_spriteCurrencyUnit.Get() && source._spriteCurrencyUnit.Get()) {
        _spriteCurrencyUnit->SetEnabled(source._spriteCurrencyUnit->enabled());
        _spriteCurrencyUnit->SetSpriteName(source._spriteCurrencyUnit->spriteName());
    }
    if (_labCurrencyCount.Get() && source._labCurrencyCount.Get()) {
        _labCurrencyCount->SetEnabled(source._labCurrencyCount->enabled());
        _labCurrencyCount->SetText(source._labCurrencyCount->text());
    }
    if (_spriteLock.Get() && source._spriteLock.Get())
        WidgetsOf(_spriteLock.Get(), source._spriteLock->enabled());
    if (_labOwnCount.Get() && source._labOwnCount.Get()) {
        _labOwnCount->SetEnabled(source._labOwnCount->enabled());
        _labOwnCount->SetText(source._labOwnCount->text());
    }
}

void EquipItemInfo::Register() {
    // These names tie the handles to the cell template, so renaming one here needs the same change
    // in the template.
    engine::TypeBuilder<EquipItemInfo>("EquipItemInfo")
        .Attr("_parentWidget", &EquipItemInfo::_parentWidget)
        .Attr("_arrStarSprite", &EquipItemInfo::_arrStarSprite)
        .Attr("_spriteEquipped", &EquipItemInfo::_spriteEquipped)
        .Attr("_objBtnBuy", &EquipItemInfo::_objBtnBuy)
        .Attr("_labBtnTitle", &EquipItemInfo::_labBtnTitle)
        .Attr("_labName", &EquipItemInfo::_labName)
        .Attr("_spriteIcon", &EquipItemInfo::_spriteIcon)
        .Attr("_labCurrencyCount", &EquipItemInfo::_labCurrencyCount)
        .Attr("_spriteCurrencyUnit", &EquipItemInfo::_spriteCurrencyUnit)
        .Attr("_spriteLock", &EquipItemInfo::_spriteLock)
        .Attr("_labOwnCount", &EquipItemInfo::_labOwnCount);
}

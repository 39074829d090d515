/*
 * Fills one level widget from the player's progress and the level table. SelectLevelUI calls it
 * while building a page and again whenever a page is given another chapter. The number and lock
 * cover need progress alone, while the rewards and the picture also need the table row, and the
 * texture is looked up through the owner.
 */
#include "menus/levelselect/LevelItem.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "foundation/screens/UILogic.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/LevelInfoDataTable.h"
#include "foundation/tables/TablePath.h"
#include "menus/levelselect/SelectLevelUI.h"

void LevelItem::RefreshUI(SelectLevelUI* owner, int id, int unlockLevelId) {
    if (engine::UILabel* lab = _labelID.Get()) lab->SetText("[ffae51]" + std::to_string(id) + "[-]");
    // With 3 as the highest won level, level 4 is open (3 > 3 is false) and level 5 is covered (4
    // > 3).
    UILogic::ActiveUI(_objLockShell.Get(), id - 1 > unlockLevelId);
    const QDX_DATA_TABLE::LevelInfoDataTable* table = GameDataMgr::GetInstance()->m_oLevelInfoTable.get();
    const QDX_DATA_TABLE::LevelInfoDataTable::LevelData* row = table ? table->Item(id) : nullptr;
    if (!row) {
        engine::Log::Info("no level information for level " + std::to_string(id) + " in " +
                          QDX_DATA_TABLE::TablePath(QDX_DATA_TABLE::LevelInfoDataTable::TABLE_NAME));
        // The number and the lock are already up to date here; the rewards and the picture keep
        // what they showed before.
        return;
    }
    // A level not yet won pays its first-win rewards.
    const bool firstWin = id > unlockLevelId;
    // With 3 levels won, level 3 shows its repeat reward and level 4 its first-win reward.
    const int dollars = firstWin ? row->m_iFirstWinRewardBanknoteCount : row->m_iRepeatRewardBanknoteCount;
    const int exp = firstWin ? row->m_iFirstWinRewardExp : row->m_iRepeatRewardExp;
    if (engine::UILabel* lab = _labRewardDollarCount.Get()) lab->SetText(std::to_string(dollars));
    if (engine::UILabel* lab = _labRewardExpCount.Get()) lab->SetText(std::to_string(exp));
    if (engine::UITexture* picture = _textureScene.Get()) {
        // Without an owner, or with an id outside its loaded textures, there is no texture whose
        // name could be used.
        std::shared_ptr<engine::Texture> texture =
            owner ? owner->GetSceneTexture(row->m_iSceneTextureId) : nullptr;
        picture->SetTexturePath(texture ? SelectLevelUI::SCENE_TEXTURE_FOLDER + texture->name() : "");
    }
}

void LevelItem::Register() {
    engine::TypeBuilder<LevelItem>("LevelItem")
        .Attr("_labelID", &LevelItem::_labelID)
        .Attr("_objLockShell", &LevelItem::_objLockShell)
        .Attr("_labRewardDollarCount", &LevelItem::_labRewardDollarCount)
        .Attr("_labRewardExpCount", &LevelItem::_labRewardExpCount)
        .Attr("_textureScene", &LevelItem::_textureScene);
}

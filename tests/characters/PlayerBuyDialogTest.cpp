// Out of the own bullets or of a prop, the press pauses the level and offers the buy dialog instead;
// the bow never runs out, and closing the dialog resumes the level with the store's count.
#include "PlayerFightFixture.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "menus/equip/BuyUpgradeUI.h"

namespace {

class PlayerBuyDialogTest : public PlayerFightTest {
  protected:
    void SetUp() override {
        PlayerFightTest::SetUp();
        Store()->m_iTutorialCompleteFlag = 1;
        MakeUIRoot();
        ui = engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>();
        ui->ActiveControlUI();
        Frame();
    }
    bool DialogOnTop() const { return ui->m_euTopUI == EuUIType::eu_buyupgrade_ui; }
    UIMgr* ui = nullptr;
};

TEST_F(PlayerBuyDialogTest, AnEmptyOwnMagazineOffersBulletsAndTheBowNeverRunsOut) {
    Equip(0, 201, 301, 0);
    player->ShiftWeapon();
    EXPECT_FLOAT_EQ(player->Attack(), 0);
    EXPECT_TRUE(DialogOnTop());
    EXPECT_EQ(GameMgr::GetInstance()->m_euGameState, EuGameState::eu_pause);
    // Bullets bought meanwhile load on the way out.
    Store()->SetBulletsCount(EuBullet::eu_pistol_1, 7);
    BuyUpgradeUI* dialog = BuyUpgradeUI::GetInstance();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->CloseEvent);
    dialog->CloseEvent();
    EXPECT_EQ(player->GetRemainBulletCount(), 7);
    EXPECT_EQ(GameMgr::GetInstance()->m_euGameState, EuGameState::eu_running);

    ui->InactiveBuyUpgradeUI();
    Equip(0, 210, 0);
    player->ShiftWeapon();
    EXPECT_GT(player->Attack(), 0);
    EXPECT_FALSE(DialogOnTop());
}

TEST_F(PlayerBuyDialogTest, APropSlotWithNoneLeftOffersTheProp) {
    Store()->SetPropCount(EuProp::eu_grenade, 0);
    EXPECT_FLOAT_EQ(player->UseProp(0), 0);
    EXPECT_TRUE(DialogOnTop());
    EXPECT_EQ(GameMgr::GetInstance()->m_euGameState, EuGameState::eu_pause);
    EXPECT_EQ(State(), K::eu_melee_attack) << "nothing thrown";
}

}  // namespace

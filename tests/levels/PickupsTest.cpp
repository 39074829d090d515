// Pick-ups from the level's pools: each kind gives its gain when the player walks over it while the
// game runs, goes back to its pool with its sparkle and is marked picked in a story level; weapon
// and prop holders give the item and are destroyed, handing a pooled grenade back first.
#include <functional>
#include <memory>

#include "WorldFixture.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/pools/CachePool.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/SurviveModeLevel.h"
#include "levels/pickups/BaseDropItem.h"
#include "levels/pickups/DropEquip.h"
#include "levels/pickups/DropHealPack.h"

namespace {

// The two points lie ten units apart along x, so a player who enters at the second touches no drop
// until a test walks him to the first.
const engine::Vector3 kSpot{0, 0, 0};
const engine::Vector3 kAwayFromPickups{-10, 0, 0};

// Each test calls Enter first, since Drop and the pool checks go through the spawner it sets. A
// pick-up is then a walk to kSpot, after which the test reads the gain, the pools and the level's
// picked list.
class PickupsTest : public WorldTest {
  protected:
    // The mode and its level object are set before the scene loads. The new Spawner brings pools
    // of its own, which is why a test that calls Enter in a loop can expect exactly one cached
    // object on every pass.
    void Enter(bool story) {
        GameDataMgr::m_euLevelMode = story ? EuLevelMode::eu_normal_level : EuLevelMode::eu_survive_level;
        if (story)
            GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
        else
            GameDataMgr::GetInstance()->m_oSurviveModeLevel = std::make_unique<SurviveModeLevel>(0, 1);
        EnterScene("cj_zouLang01", kAwayFromPickups);
        GameMgr::GetInstance()->m_oSpawner = std::make_unique<Spawner>();
        spawner = GameMgr::GetInstance()->m_oSpawner.get();
    }
    // The item gets its place and data before the frame runs, so by the time Drop returns its
    // sparkle can be checked. A picked item goes back to its pool and is not destroyed, so the
    // returned pointer can still be read after the pick-up. It is null if nothing spawned.
    BaseDropItem* Drop(EuSpawnType kind, int id, int type, int count) {
        engine::GameObject* go = spawner->Spawn(kind);
        EXPECT_NE(go, nullptr) << EnumName(kind);
        if (!go) return nullptr;
        go->transform()->SetPosition(kSpot);
        auto* item = go->GetComponent<BaseDropItem>();
        item->SetDropItemData(id, type, count);
        Frame();
        return item;
    }
    // Null when no story level has been made: Enter(false) neither creates nor clears it.
    static NormalModeLevel* Level() { return GameDataMgr::GetInstance()->m_oNormalModeLevel.get(); }
    static GameDataMgr* Store() { return GameDataMgr::GetInstance(); }

    Spawner* spawner = nullptr;
};

TEST_F(PickupsTest, EachKindGivesItsGainAndGoesBackToItsPool) {
    struct Case {
        EuSpawnType kind;
        int type, count;
        // Read once before and once after the walk. The lambda looks the store or level up at each
        // call, so it reads the level that Enter made for this pass.
        std::function<int()> gained;
        // 0 means that the value only has to rise, by whatever amount. The last two cases use it,
        // where the type is also the item id in the preference's key.
        int expected;
    };
    const Case cases[] = {
        {EuSpawnType::eu_dollar, 1, 50, [] { return Store()->GetDollar(); }, 50},
        {EuSpawnType::eu_diamond, 2, 3, [] { return Store()->GetGoldBar(); }, 3},
        {EuSpawnType::eu_hornor, 4, 10, [] { return Store()->GetPlayerHonor(); }, 10},
        {EuSpawnType::eu_key, 1, 1, [] { return Level()->GetKeyCount(); }, 1},
        {EuSpawnType::eu_accesscard, 2, 1, [] { return Level()->GetAccessCardCount(); }, 1},
        {EuSpawnType::eu_mappaper, 3, 1, [] { return Level()->GetMappaperCount(); }, 1},
        {EuSpawnType::eu_medkit, 521, 2, [] { return engine::Prefs::GetInt("EquipItemLevel521"); }, 0},
        {EuSpawnType::eu_a_box_bullet, 303, 1, [] { return engine::Prefs::GetInt("EquipItemLevel303"); }, 0},
    };
    for (const Case& c : cases) {
        Enter(true);
        // Taken after Enter, which replaces the level and its counters, and compared as a
        // difference because the store may carry gains over from earlier cases.
        int before = c.gained();
        BaseDropItem* item = Drop(c.kind, 105, c.type, c.count);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->_objParticle.Get(), nullptr) << "no sparkle on a normal device";
        // Forgets what sounded during entry and the drop, so the count of 1 below belongs to this
        // pick-up alone.
        ear->heard.clear();
        WalkPlayer(kSpot);
        if (c.expected) {
            EXPECT_EQ(c.gained() - before, c.expected) << EnumName(c.kind);
        } else {
            EXPECT_GT(c.gained(), before) << EnumName(c.kind);
        }
        EXPECT_FALSE(item->gameObject()->activeSelf()) << EnumName(c.kind);
        EXPECT_EQ(spawner->GetPool(c.kind)->GetCacheCount(), 1) << EnumName(c.kind);
        EXPECT_EQ(spawner->GetPool(EuSpawnType::eu_drop_particle)->GetCacheCount(), 1) << EnumName(c.kind);
        EXPECT_EQ(ear->Count(EuAudioType::eu_pick_item), 1);
        // The level is new on each pass, so the list must hold this one id once; a pick-up handled
        // twice would show as a second 105.
        EXPECT_EQ(Level()->m_listPickedItem, std::vector<int>{105}) << EnumName(c.kind);
    }
}

// A count at an int's limit, as a damaged level file may give it: the honour gained stops at the limit,
// as the kill rewards do, and never turns the purse negative.
TEST_F(PickupsTest, AnHonourCountAtAnIntsLimitGivesHonourUpToTheLimit) {
    Enter(true);
    // The expected total doesn't depend on the honour held before: from 0 the sum lands on the
    // limit, and from 5 it would pass it by 5 and has to be capped.
    ASSERT_NE(Drop(EuSpawnType::eu_hornor, 108, 4, 2147483647), nullptr);
    WalkPlayer(kSpot);
    EXPECT_EQ(Store()->GetPlayerHonor(), 2147483647);
}

TEST_F(PickupsTest, AHealthPackHealsUpToFullHealth) {
    Enter(true);
    auto* pack = static_cast<DropHealPack*>(Drop(EuSpawnType::eu_healpack, 106, 0, 0));
    // The amount healed comes from here and not from Drop, whose type and count are 0, so it must
    // be set before the player reaches the pack.
    pack->SetData(106, 15);
    WalkPlayer(kSpot);
    EXPECT_FLOAT_EQ(player->m_fHp, 95);
    // He steps off first; otherwise the second pack would appear under him and could be picked
    // during Drop's frame, before it has its 15.
    WalkPlayer(kAwayFromPickups);
    pack = static_cast<DropHealPack*>(Drop(EuSpawnType::eu_healpack, 107, 0, 0));
    pack->SetData(107, 15);
    WalkPlayer(kSpot);
    // The first pack took him from 80 to 95; the second would make 110 and stops at 100.
    EXPECT_FLOAT_EQ(player->m_fHp, 100);
}

TEST_F(PickupsTest, OnlyThePlayerPicksUpAndOnlyWhileTheGameRuns) {
    Enter(true);
    int dollars = Store()->GetDollar();
    BaseDropItem* item = Drop(EuSpawnType::eu_dollar, -1, 1, 50);
    GameMgr::GetInstance()->m_euGameState = EuGameState::eu_pause;
    WalkPlayer(kSpot);
    // He leaves while the game is still paused, so that resuming doesn't find him standing on the
    // item.
    WalkPlayer(kAwayFromPickups);
    GameMgr::GetInstance()->m_euGameState = EuGameState::eu_running;
    // The game runs again here, so if the item stays, it is because of who walked over it and not
    // because of the state.
    engine::GameObject* guard = MakeBody("Guard", kAwayFromPickups);
    Frame();
    Walk(guard, kSpot);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(Store()->GetDollar(), dollars);
    Walk(guard, kAwayFromPickups);
    WalkPlayer(kSpot);
    EXPECT_EQ(Store()->GetDollar(), dollars + 50);
    // An id of -1 is recorded like any other, and only the one successful pick-up adds it.
    EXPECT_TRUE(Level()->m_listPickedItem == std::vector<int>{-1});
}

// A box of the player's own bullets refills his magazine in a story level; in a survival run it is
// shown as picked and added nowhere, neither to the magazine nor to the store.
TEST_F(PickupsTest, OwnBulletBoxesRefillTheMagazineOnlyInAStoryLevel) {
    GameDataMgr* store = Store();
    const int perBox = store->m_oEquipInfoDataTable->FindEquipInfo(301)->m_iCountPerBuy;
    for (bool story : {true, false}) {
        SCOPED_TRACE(story ? "story" : "survival");
        for (int id : {201, 301}) store->BuyOrUpgradeEquip(id, 1);
        // The selection is saved as rows of the equipment table, not as ids, with -1 for an empty
        // slot.
        const auto row = [store](int id) { return store->m_oEquipInfoDataTable->FindEquipmentIndex(id); };
        store->SaveSelectedWeapon({-1, row(201), row(301)}, {-1, -1, -1}, {-1, -1, -1});
        // Weapons and bullets are stored before Enter, so that the player who starts in the scene
        // finds them there.
        store->SetBulletsCount(EuBullet::eu_pistol_1, 10);
        Enter(story);
        const int magazine = player->GetRemainBulletCount();
        const int stock = store->GetBulletsCount(EuBullet::eu_pistol_1);
        ASSERT_GT(magazine, 0);
        Drop(EuSpawnType::eu_a_box_bullet, -1, 301, 1);
        WalkPlayer(kSpot);
        engine::Transform* prompt = hud->transform()->Find("PickupPrompt");
        ASSERT_TRUE(prompt->gameObject()->activeSelf()) << "the box is shown as picked";
        EXPECT_EQ(prompt->Find("Label")->GetComponent<engine::UILabel>()->text(), "x1");
        EXPECT_EQ(prompt->Find("Icon")->GetComponent<engine::UISprite>()->spriteName(), "DropProps_ziDan");
        EXPECT_EQ(player->GetRemainBulletCount(), story ? magazine + perBox : magazine);
        EXPECT_EQ(store->GetBulletsCount(EuBullet::eu_pistol_1), stock) << "the store gets no box";
        // Saving makes the store's count equal to the magazine's, so the box reaches the store
        // only by way of the magazine, and only in a story level.
        player->SaveBullet();
        EXPECT_EQ(store->GetBulletsCount(EuBullet::eu_pistol_1), story ? magazine + perBox : magazine);
    }
}

TEST_F(PickupsTest, DoorToolsGiveNothingInSurvival) {
    Enter(false);
    for (EuSpawnType kind : {EuSpawnType::eu_key, EuSpawnType::eu_accesscard, EuSpawnType::eu_mappaper}) {
        BaseDropItem* item = Drop(kind, -1, 1, 1);
        WalkPlayer(kSpot);
        EXPECT_FALSE(item->gameObject()->activeSelf());
        // Clears the spot, so that the next tool is met by a fresh walk and not dropped onto the
        // player.
        WalkPlayer(kAwayFromPickups);
    }
    EXPECT_EQ(GameDataMgr::GetInstance()->m_oNormalModeLevel, nullptr);
}

TEST_F(PickupsTest, OnASmallPhoneNoSparkleIsTakenOrGivenBack) {
    Enter(true);
    // Must come before Drop, because the sparkle is already attached when Drop returns.
    GameDataMgr::g_euPhoneConfig = EuPhoneConfiguration::eu_config_smallphone;
    BaseDropItem* item = Drop(EuSpawnType::eu_dollar, -1, 1, 5);
    EXPECT_EQ(item->_objParticle.Get(), nullptr);
    WalkPlayer(kSpot);
    // No pool at all, rather than an empty one, shows that a sparkle was neither spawned nor
    // handed back.
    EXPECT_EQ(spawner->GetPool(EuSpawnType::eu_drop_particle), nullptr);
    // The setting is static and is put back by hand. The checks above are EXPECTs, which carry on
    // after a failure; a failing ASSERT would return before this line.
    GameDataMgr::g_euPhoneConfig = EuPhoneConfiguration::eu_config_normal;
}

TEST_F(PickupsTest, AWeaponHolderGivesTheWeaponAndIsDestroyed) {
    Enter(true);
    engine::GameObject* holder = spawner->CreateDropEquipParent();
    holder->transform()->SetPosition(kSpot);
    engine::GameObject* knife = engine::GameObject::Create("Knife");
    // The content string joins weapon and level with an underscore: "101_2" is checked below as
    // weapon type 101 at level 2.
    holder->GetComponent<DropEquip>()->SetEquipInfo(108, knife, 1, "101_2");
    EXPECT_NEAR(knife->transform()->localScale().x, 1.5f, 1e-5f);
    // The handle reads null once its object is destroyed, whereas the raw pointer would dangle.
    engine::Handle<engine::GameObject> held(holder);
    Frame();
    WalkPlayer(kSpot);
    EXPECT_EQ(player->m_euWeaponType, static_cast<EuWeaponType>(101));
    EXPECT_TRUE(Level()->m_bPickedUpMeleeWeapon);
    EXPECT_EQ(Level()->m_iMeleeWeaponLevel, 2);
    EXPECT_EQ(held.Get(), nullptr) << "the holder was pooled, not destroyed";
}

// The grenade in a holder came from the grenade pool: it goes back there, alive, before the holder goes.
TEST_F(PickupsTest, AGrenadeHolderHandsItsPooledModelBackBeforeItIsDestroyed) {
    Enter(true);
    int grenades = engine::Prefs::GetInt("EquipItemLevel501");
    engine::GameObject* grenade = spawner->Spawn(EuSpawnType::eu_grenade);
    ASSERT_NE(grenade, nullptr);
    engine::Handle<engine::GameObject> model(grenade);
    engine::GameObject* holder = spawner->CreateDropEquipParent();
    holder->transform()->SetPosition(kSpot);
    holder->GetComponent<DropEquip>()->SetEquipInfo(-1, grenade, 3, "501_2");
    Frame();
    WalkPlayer(kSpot);
    EXPECT_GT(engine::Prefs::GetInt("EquipItemLevel501"), grenades);
    // An ASSERT, because the lines below dereference the model.
    ASSERT_NE(model.Get(), nullptr) << "the pooled grenade was destroyed with its holder";
    EXPECT_FALSE(model.Get()->activeSelf());
    EXPECT_EQ(spawner->GetPool(EuSpawnType::eu_grenade)->GetCacheCount(), 1);
    // Getting the same object from the next spawn proves that the returned model can be used
    // again, beyond being counted in the cache.
    EXPECT_EQ(spawner->Spawn(EuSpawnType::eu_grenade), model.Get());
}

TEST_F(PickupsTest, AHolderWithABadContentGivesNothing) {
    Enter(true);
    engine::GameObject* holder = spawner->CreateDropEquipParent();
    holder->transform()->SetPosition(kSpot);
    // The part after the underscore is not a number, so the content cannot be read as a weapon and
    // level; the holder has no model either.
    holder->GetComponent<DropEquip>()->SetEquipInfo(-1, nullptr, 2, "201_x");
    Frame();
    // Capturing starts just before the walk, so the message found must come from the pick-up and
    // not from SetEquipInfo.
    engine::LogCapture log;
    WalkPlayer(kSpot);
    EXPECT_TRUE(log.Contains("bad equip content 201_x"));
    EXPECT_FALSE(Level()->m_bPickedUpRangedWeapon);
}

}  // namespace

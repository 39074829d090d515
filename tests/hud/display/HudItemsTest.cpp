#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UILabel.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/HudFixture.h"
#include "levels/NormalModeLevel.h"

// A story level carrying a map paper and a key from its earlier scenes, with a grenade and a health
// pack equipped in the second and third prop slots.
class HudItemsTest : public ControlUITest {
  protected:
    void Prepare() override {
        GameDataMgr* data = GameDataMgr::GetInstance();
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
        data->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
        Story()->SetMappaperCount(1);
        Story()->SetKeyCount(2);
        data->m_arrSelectedProp = {EuProp::eu_null, EuProp::eu_grenade, EuProp::eu_health_pack_1};
        data->SetPropCount(EuProp::eu_grenade, 3);
        data->SetPropCount(EuProp::eu_health_pack_1, 1);
    }
    static NormalModeLevel* Story() { return GameDataMgr::GetInstance()->m_oNormalModeLevel.get(); }
    static std::string Text(const std::string& path) {
        return Find(Path(path))->GetComponent<engine::UILabel>()->text();
    }
    static engine::Vector3 Place(const std::string& path) {
        return Find(Path(path))->transform()->localPosition();
    }
    // Where the template puts the three carried widgets: map paper, key, access card.
    static engine::Vector3 CarriedPlace(int i) {
        static const engine::Vector3 kPlaces[] = {{-360, 150, 0}, {-360, 110, 0}, {-360, 70, 0}};
        return kPlaces[i];
    }
};

// Filled prop slots close up from the first place, the empty one hides.
TEST_F(HudItemsTest, PropButtonsFillFromTheFirstPlace) {
    EXPECT_FALSE(Find(Path("BtnTool1"))->activeSelf());
    EXPECT_EQ(Place("BtnTool2"), engine::Vector3(110, 60, 0));
    EXPECT_EQ(Place("BtnTool3"), engine::Vector3(110, 125, 0));
    EXPECT_EQ(Text("BtnTool2/Label"), "x3");
    EXPECT_EQ(Text("BtnTool3/Label"), "x1");
    EXPECT_EQ(Find(Path("BtnTool2/Sprite"))->GetComponent<engine::UISprite>()->spriteName(), "ShouLei_001");
    EXPECT_EQ(Find(Path("BtnTool3/Sprite"))->GetComponent<engine::UISprite>()->spriteName(), "YiLiaoBao");

    engine::LogCapture log;
    int w = -1, h = -1;
    EXPECT_EQ(ControlUI::PropSpriteName(EuProp::eu_null, &w, &h), "");
    EXPECT_EQ(w, 0);
    EXPECT_TRUE(log.Contains("not deal eu_null"));
}

// Items carried in from earlier scenes line up from the first position, in map paper, card, key order.
TEST_F(HudItemsTest, CarriedItemsFromEarlierScenesLineUp) {
    EXPECT_EQ(hud->CarriedCount(), 2);
    EXPECT_EQ(hud->CarriedAt(0), Find(Path("0")));
    EXPECT_EQ(Place("0"), CarriedPlace(0));
    EXPECT_EQ(Text("0/Label"), "x1");  // the map paper
    EXPECT_EQ(Place("1"), CarriedPlace(1));
    EXPECT_EQ(Text("1/Label"), "x2");  // the key
    EXPECT_FALSE(Find(Path("PickupTmpAccesscard"))->activeSelf());
}

// A first access card flies in on its prompt and takes the next position; using up the first item
// closes the list up; withdrawing a hidden widget changes nothing.
TEST_F(HudItemsTest, CarriedSlotsStayACompactList) {
    Story()->SetAccessCardCount(1);  // counted at pick-up time
    hud->PickUpItem(EuSpawnType::eu_accesscard, 1);
    Frame();
    EXPECT_EQ(hud->CarriedCount(), 2) << "the prompt brings it";
    Seconds(1.3f);
    ASSERT_EQ(hud->CarriedCount(), 3);
    engine::GameObject* card = hud->CarriedAt(2);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name(), "2");
    EXPECT_EQ(card->transform()->localPosition(), CarriedPlace(2));
    EXPECT_FALSE(Find(Path("PickupPrompt"))->activeSelf());

    engine::GameObject* key = hud->CarriedAt(1);
    Story()->SetMappaperCount(0);  // a door took the map paper
    EXPECT_EQ(hud->CarriedCount(), 2);
    EXPECT_EQ(hud->CarriedAt(0), key);
    EXPECT_EQ(key->name(), "0");
    EXPECT_EQ(key->transform()->localPosition(), CarriedPlace(0));
    EXPECT_EQ(hud->CarriedAt(1), card);
    EXPECT_EQ(card->transform()->localPosition(), CarriedPlace(1));
    EXPECT_EQ(hud->CarriedAt(2), nullptr);

    hud->PickUpTmpItem(EuSpawnType::eu_mappaper, 0);  // already hidden
    EXPECT_EQ(hud->CarriedCount(), 2);
    Story()->SetKeyCount(1);  // one key of two used: the label follows
    EXPECT_EQ(key->transform()->Find("Label")->gameObject()->GetComponent<engine::UILabel>()->text(), "x1");
}

// Three pick-ups at once: two prompts, one above the other; the third finds none, and a card among
// them still shows in its widget at once. A hidden display shows no prompt but still the card.
TEST_F(HudItemsTest, BusyOrHiddenPromptsLoseNoCarriedItem) {
    hud->PickUpItem(EuSpawnType::eu_dollar, 50);
    hud->PickUpItem(EuSpawnType::eu_grenade, 2);
    EXPECT_EQ(Place("PickupPrompt").y, -140);
    EXPECT_EQ(Place("PickupPrompt2").y, -120);
    EXPECT_EQ(Text("PickupPrompt/Label"), "x50");
    EXPECT_EQ(Find(Path("PickupPrompt2/Icon"))->GetComponent<engine::UISprite>()->spriteName(), "Grenade");
    Story()->SetAccessCardCount(1);
    hud->PickUpItem(EuSpawnType::eu_accesscard, 1);
    EXPECT_EQ(Text("PickupPrompt/Label"), "x50") << "no prompt was free";
    ASSERT_EQ(hud->CarriedCount(), 3);
    EXPECT_EQ(hud->CarriedAt(2), Find(Path("2")));

    Seconds(2);
    Story()->SetMappaperCount(0);
    hud->gameObject()->SetActive(false);
    Story()->SetMappaperCount(1);
    hud->PickUpItem(EuSpawnType::eu_mappaper, 1);
    hud->gameObject()->SetActive(true);
    EXPECT_EQ(hud->CarriedCount(), 3);
    EXPECT_FALSE(Find(Path("PickupPrompt"))->activeSelf());
}

// While a conversation hides the display, the level's counts still move the carried slots; the
// reopened display shows the slots held, each once, and the prop buttons of the filled slots only.
TEST_F(HudItemsTest, CountsThatChangeWhileTheDisplayIsHiddenShowWhenItReopens) {
    engine::GameObject* key = hud->CarriedAt(1);
    ASSERT_NE(key, nullptr);
    mgr->InactiveControlUI();
    Story()->SetKeyCount(0);       // a door took the keys
    Story()->SetMappaperCount(2);  // a second map paper, the first already held
    mgr->ActiveControlUI();
    Frame();
    EXPECT_EQ(hud->CarriedCount(), 1);
    EXPECT_EQ(hud->CarriedAt(0), Find(Path("0")));
    EXPECT_EQ(Text("0/Label"), "x2");
    EXPECT_EQ(hud->CarriedAt(1), nullptr);
    EXPECT_FALSE(key->activeSelf());
    EXPECT_FALSE(Find(Path("PickupTmpAccesscard"))->activeSelf());
    EXPECT_FALSE(Find(Path("BtnTool1"))->activeSelf());
    EXPECT_TRUE(Find(Path("BtnTool2"))->activeSelf());
    EXPECT_FALSE(Find(Path("BtnAction2"))->activeSelf());
}

// A kill's gain: a value of 0 keeps its label's former text; the container rises and hides.
TEST_F(HudItemsTest, GainShowsOnlyTheGainedValues) {
    engine::GameObject* box = Find(Path("ContainerNpcDrop"));
    hud->ShowGainExpAndDollar(0, 0);
    EXPECT_FALSE(box->activeSelf());
    hud->ShowGainExpAndDollar(5, 30);
    hud->ShowGainExpAndDollar(12, 0);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(Text("ContainerNpcDrop/LabelExpAdd"), "x12");
    EXPECT_EQ(Text("ContainerNpcDrop/LabelDollarAdd"), "x30");
    Seconds(0.5f);
    EXPECT_FALSE(box->activeSelf());
}

// Menu widgets a player must see and tap: where screens have slid in, none covers another and none
// sits off the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MenuFixture.h"
#include "engine/ui/UIWidget.h"

namespace {

struct Rect {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// Measures widgets by their world corners, so widgets under different containers can be compared
// directly.
class ScreenLayoutTest : public MenuTest {
  protected:
    static Rect WorldRect(const std::string& path) {
        engine::GameObject* go = Find(path);
        auto* w = go ? go->GetComponent<engine::UIWidget>() : nullptr;
        if (!w) {
            // A missing widget is recorded as a failure and an empty rectangle is returned,
            // because a fatal gtest assertion can't be used in a function that returns a value.
            // The test then carries on with its other checks.
            ADD_FAILURE() << "no widget at " << path;
            return {};
        }
        const auto c = w->worldCorners();  // bottom left, top left, top right, bottom right
        // Two opposite corners are enough only while the widget is not rotated.
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }
    // The comparisons are strict, so shared edges don't count: with a from 0 to 10 and b from 10
    // to 20, b.left < a.right is 10 < 10 and the result is false.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    }
};

TEST_F(ScreenLayoutTest, TheMainMenuButtonRowClearsTheStoryCardAndItsHighlight) {
    EnterMenu();
    const std::string right = std::string(FIRST) + "/ContainerRight/";
    for (const char* button : {"SpriteArmors", "SpriteRewards", "SpriteSkills", "SpriteMoreGame"}) {
        const Rect b = WorldRect(std::string(FIRST) + "/ContainerDown/" + button);
        for (const char* card : {"TextureStoryMode", "PlayModeSelect", "TextureSurviveMode"})
            EXPECT_FALSE(Overlap(b, WorldRect(right + card))) << button << " covers " << card;
    }
}

TEST_F(ScreenLayoutTest, TheArmoryTabsRunSideBySideFromTheSlotRowsLeftEdge) {
    EnterMenu(EuUIType::eu_equip_ui);
    // Comes on top of the half second in EnterMenu, so positions are read one second after
    // loading.
    Seconds(0.5f);
    const std::string down = "UIRoot/EquipUIPanel(Clone)/ContainerDown/";
    const Rect slot = WorldRect(down + "EquipSlotFramWidget/Slot1Widget");
    // Turns world lengths into layout units, so the tolerances below don't depend on the world
    // scale. A slot 0.6 wide in world space makes one unit 0.005.
    const float unit = (slot.right - slot.left) / 120;  // the slot is 120 wide
    float edge = slot.left;
    for (const char* tab : {"SpriteWeapons", "SpriteArmors", "SpriteItems", "SpriteStats"}) {
        const Rect r = WorldRect(down + tab);
        // Each starts a small gap after the one before, so the titles never run together.
        EXPECT_GE(r.left, edge - unit) << tab;
        EXPECT_LE(r.left, edge + 6 * unit) << tab;
        // False for the first tab, whose edge is still the slot row's. That tab may start from 1
        // unit before the edge to 6 after it; later tabs need a gap of more than 1 and at most 6.
        if (edge > slot.left) {
            EXPECT_GT(r.left, edge + unit) << tab << " touches the tab before";
        }
        EXPECT_GT(r.right, r.left) << tab;
        edge = r.right;
    }
}

TEST_F(ScreenLayoutTest, TheSkillScreenKeepsItsDetailPanelOnScreenAndEachRowsLevelClearOfItsCells) {
    EnterMenu(EuUIType::eu_skill_ui);
    Seconds(0.5f);
    const std::string skill = "UIRoot/SkillPanel(Clone)/";
    // The background sprite stands for the visible screen here.
    const Rect screen = WorldRect(skill + "SpriteBG");
    const Rect info = WorldRect(skill + "CellInfo/SpriteInfoBG");
    EXPECT_LE(info.right, screen.right);
    EXPECT_GE(info.left, screen.left);
    EXPECT_FALSE(Overlap(WorldRect(skill + "ContainerLeft/SpriteVideoAd"),
                         WorldRect(skill + "ContainerDown/SpriteListBG")));
    // Samples rows 1 and 5. Cell numbers don't restart in each row, so the first cell of each is
    // given with it.
    for (const auto& [level, firstCell] : {std::pair{1, 201}, std::pair{5, 206}}) {
        const std::string bar = skill + "ContainerDown/ScrollView/Grid/SkillBar" + std::to_string(level);
        const Rect cell = WorldRect(bar + "/cell" + std::to_string(firstCell));
        for (const char* mark : {"LabelLV", "SpriteLevelTen", "SpriteLevelOne"})
            EXPECT_FALSE(Overlap(WorldRect(bar + "/" + mark), cell)) << "row " << level << ": " << mark;
    }
}

}  // namespace

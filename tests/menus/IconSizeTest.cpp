/*
 * Checks the size EquipUI::SetSpriteDimensions gives an icon, which depends on the sprite's name
 * and on the screen it is shown on. Each table row becomes one test that starts from a 10 x 10
 * sprite and compares the result. A separate test covers the missing sprite.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UISprite.h"
#include "menus/equip/EquipUI.h"
#include "support/SceneFixture.h"

namespace {

using T = EuUIType;

// One row of the table: the inputs, then the expected size in whole units.
struct IconCase {
    const char* sprite;
    EuUIType screen;
    int width;
    int height;
};

class IconSizeTest : public SceneTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconSizeTest, SizesTheIconByNameForItsScreen) {
    const IconCase& c = GetParam();
    engine::GameObject* go = engine::GameObject::Create("Icon");
    auto* sprite = go->AddComponent<engine::UISprite>();
    sprite->SetSpriteName(c.sprite);
    // A position away from the origin, so that a call that moved or reset the icon would be
    // noticed.
    go->transform()->SetLocalPosition({3, 4, 0});
    sprite->SetDimensions(10, 10);

    EquipUI::SetSpriteDimensions(sprite, c.screen);

    EXPECT_EQ(sprite->width(), c.width);
    EXPECT_EQ(sprite->height(), c.height);
    EXPECT_EQ(sprite->spriteName(), c.sprite);  // nothing else changes
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(3, 4, 0));
}

// The expected sizes are a base size times the screen's factor. The pistol is 111 x 56 at factor
// 1; at 0.6 it is 66.6 x 33.6, cut to 66 x 33, and at 0.8 it is 88.8 x 44.8, cut to 88 x 44.
// Rounding to nearest would fail these rows.
INSTANTIATE_TEST_SUITE_P(
    Icons, IconSizeTest,
    ::testing::Values(
        // Item icons take the general factors, truncated toward zero.
        IconCase{"Pistol", T::eu_signin_ui, 66, 33}, IconCase{"Pistol", T::eu_raffle_ui, 88, 44},
        IconCase{"Pistol", T::eu_equip_ui, 111, 56}, IconCase{"Baton", T::eu_achievementui, 82, 14},
        IconCase{"Military Knife", T::eu_raffle_ui, 121, 28},
        IconCase{"Molotov Cocktail", T::eu_success_ui, 24, 60},
        // Unlisted names, a name differing only in case and the empty name take 75 x 65.
        IconCase{"NoSuchIcon", T::eu_raffle_ui, 60, 52}, IconCase{"pistol", T::eu_signin_ui, 45, 39},
        IconCase{"", T::eu_equip_ui, 75, 65},
        // The currency icons never take the item factors.
        IconCase{"huoBi_meiYuan", T::eu_signin_ui, 69, 37},
        IconCase{"huoBi_meiYuan", T::eu_success_ui, 77, 42},
        IconCase{"huoBi_meiYuan", T::eu_raffle_ui, 77, 42},
        IconCase{"huoBi_meiYuan", T::eu_achievementui, 61, 33},
        IconCase{"huoBi_zuanShi", T::eu_success_ui, 61, 50},
        IconCase{"huoBi_zuanShi", T::eu_raffle_ui, 54, 45},
        IconCase{"huoBi_zuanShi", T::eu_signin_ui, 51, 42}, IconCase{"huoBi_rongYu", T::eu_raffle_ui, 67, 37},
        IconCase{"huoBi_EXP", T::eu_achievementui, 68, 27},
        // Other screens always use factor 1.
        IconCase{"huoBi_EXP", T::eu_buyupgrade_ui, 85, 34}, IconCase{"Riot Gear", T::eu_control_ui, 72, 72}));

// Passes when the call returns without touching the null pointer; there is nothing else to
// compare.
TEST(IconSizeNullTest, IgnoresAMissingSprite) {
    EquipUI::SetSpriteDimensions(nullptr, EuUIType::eu_equip_ui);
}

}  // namespace

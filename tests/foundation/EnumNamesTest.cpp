/*
 * Checks that enums declared through one list macro give the right numbers, names and entry
 * counts, including an enum nested in a struct. A value outside the list has no name: EnumName
 * gives null and EnumToString falls back to the number.
 */
#include <gtest/gtest.h>

#include "foundation/common/EuBullet.h"
#include "foundation/common/EuProp.h"
#include "foundation/common/EuWeaponType.h"

namespace {

struct Screen {
#define SCREEN_TAB_LIST(X) X(eu_dailytask, 0) X(eu_signin, 3) X(eu_null, 4)
    CELLBLOCK_NESTED_ENUM(EuTabType, SCREEN_TAB_LIST)
};

}  // namespace

TEST(EnumNamesTest, ValuesAndNamesComeFromOneList) {
    EXPECT_EQ(static_cast<int>(EuWeaponType::eu_pistol_3), 202);
    EXPECT_EQ(static_cast<int>(EuWeaponType::eu_knuckle), -4);
    EXPECT_EQ(EnumToString(EuWeaponType::eu_pistol_2), "eu_pistol_2");
    EXPECT_EQ(EnumToString(EuWeaponType::eu_glassbottle), "eu_glassbottle");
    EXPECT_EQ(EnumToString(static_cast<EuWeaponType>(150)), "150");
    EXPECT_EQ(EnumName(static_cast<EuProp>(522)), nullptr);
    EXPECT_STREQ(EnumName(EuProp::eu_health_pack_1), "eu_health_pack_1");
    EXPECT_EQ(EnumToString(EuBullet::eu_shotgun), "eu_shotgun");
    // The size covers every entry of the list, so adding a weapon type changes this 20.
    EXPECT_EQ(EnumEntries(EuWeaponType{}).size(), 20u);
    EXPECT_EQ(EnumToString(Screen::EuTabType::eu_signin), "eu_signin");
    EXPECT_EQ(EnumToString(static_cast<Screen::EuTabType>(9)), "9");
}

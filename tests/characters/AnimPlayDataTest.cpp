/*
 * Pins the animation table that an AnimPlayData builds for itself, comparing it with a
 * hand-written copy of the same rules. The first test walks that copy, looks each key up in a
 * freshly made table and compares clip name, speed, fade length, category and wrap mode. It also
 * compares the sizes, so a rule present on just one side fails too. The second test changes a row
 * through one object and reads the same row through another, which holds only if the objects share
 * no rows. A deliberate change to a rule in the game therefore has to be made in the copy here as
 * well.
 */
#include <gtest/gtest.h>

#include "characters/animation/AnimPlayData.h"

namespace {

using A = EuCharacterAnim;
using Wrap = engine::WrapMode;
// The rows in this category are single blows and shots, and they all play once.
constexpr auto kAttack = EuAnimCategory::eu_attack_anim;
// Covers the flinches that a fighter gets up from or stands through. Clips of a victim struck down
// by a sneak attack are not here but under kDie.
constexpr auto kHitted = EuAnimCategory::eu_hitted_anim;
// Besides the plain deaths this takes in the victim's half of the sneak attacks:
// baton_special_get_hit, sneak_by_knife_hitted and sneak_by_barehand_hitted.
constexpr auto kDie = EuAnimCategory::eu_die_anim;
// All rows of this category loop. Not all moving clips belong to it: the overlay runs,
// eu_sneak_move and eu_run_afraid are filed under kOther.
constexpr auto kMove = EuAnimCategory::eu_move_anim;
// Marks the striker's half of a sneak attack, with baton, knife or bare hands. Striker and victim
// thus fall into different categories although their clips belong together.
constexpr auto kSneak = EuAnimCategory::eu_sneak_attack_anim;
// The category can't be told from the key's name: eu_attack_atstand and
// eu_attack_with_walk_barehand are filed here and not as attacks.
constexpr auto kOther = EuAnimCategory::eu_other;

// One expected row. The rows below fill it by position, so the field order must stay as it is;
// speed and fade are both floats, and swapping them would still compile. The row of eu_attack1_1
// reads as speed 1.3, then fade 0.2.
struct Rule {
    A key;
    // The clip name does not follow from the key: eu_walk names manWalk and eu_machinegun_shoot
    // names ak47_shoot. Two keys may also name one clip, as eu_stand_to_falldown and
    // eu_falldown_to_stand do.
    const char* clip;
    // The sign counts. eu_falldown_to_stand names the clip stand_to_falldown at -1, while its
    // opposite names the same clip at 1.
    float speed;
    // Zero is a valid value, used by eu_pistol_shoot among others; the longest fade in the rows is
    // the 0.4 of eu_run_quick.
    float fade;
    EuAnimCategory category;
    // Loop or Once in all rows but eu_roll_in_fire, which is PingPong.
    Wrap wrap;
};

// Every rule as the game plays it.
const Rule kRules[] = {
    {A::eu_player_stand, "player_stand", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_walk, "manWalk", 1.0f, 0.2f, kMove, Wrap::Loop},
    {A::eu_running, "manRun", 1.0f, 0.2f, kMove, Wrap::Loop},
    {A::eu_attack1_1, "attack1_1", 1.3f, 0.2f, kAttack, Wrap::Once},
    {A::eu_attack1_2, "attack1_2", 1.3f, 0.2f, kAttack, Wrap::Once},
    {A::eu_attack1_3, "attack1_3", 1.5f, 0.2f, kAttack, Wrap::Once},
    {A::eu_attack_atstand, "attack_atstand", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_death_back, "die_back", 1.0f, 0.2f, kDie, Wrap::Once},
    {A::eu_death_front, "die_front", 1.0f, 0.2f, kDie, Wrap::Once},
    {A::eu_gethit_left, "gethit_left", 1.0f, 0.2f, kHitted, Wrap::Once},
    {A::eu_gethit_right, "gethit_right", 1.0f, 0.2f, kHitted, Wrap::Once},
    {A::eu_baton_attack, "baton_attack", 1.1f, 0.2f, kAttack, Wrap::Once},
    {A::eu_baton_stand, "baton_stand", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_baton_atstand, "baton_atstand", 1.0f, 0.0f, kOther, Wrap::Loop},
    {A::eu_baton_special_attack, "baton_special_attack", 1.0f, 0.2f, kSneak, Wrap::Once},
    {A::eu_baton_special_get_hit, "baton_special_get_hit", 1.0f, 0.2f, kDie, Wrap::Once},
    {A::eu_pistol_raise, "pistol_raise", 1.3f, 0.0f, kOther, Wrap::Once},
    {A::eu_pistol_drop, "pistol_drop", 1.0f, 0.0f, kOther, Wrap::Once},
    {A::eu_pistol_shoot, "pistol_shoot", 1.0f, 0.0f, kAttack, Wrap::Once},
    {A::eu_pistol_stand, "pistol_stand", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_pistol_atstand, "pistol_atstand", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_pistol_overlay_run, "pistol_overlay_run", 1.0f, 0.0f, kOther, Wrap::Loop},
    {A::eu_crossbow_raise, "crossbow_raise", 1.0f, 0.1f, kOther, Wrap::Once},
    {A::eu_crossbow_drop, "crossbow_drop", 1.0f, 0.0f, kOther, Wrap::Once},
    {A::eu_crossbow_shoot, "crossbow_shoot", 1.0f, 0.0f, kAttack, Wrap::Once},
    {A::eu_crossbow_stand, "crossbow_stand", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_crossbow_atstand, "crossbow_atstand", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_crossbow_overlay_run, "crossbow_overlay_run", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_gethit_left_back, "gethit_left_back", 1.3f, 0.2f, kHitted, Wrap::Once},
    {A::eu_gethit_right_back, "gethit_right_back", 1.3f, 0.2f, kHitted, Wrap::Once},
    {A::eu_knife_stand, "knife_stand", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_knife_attack, "knife_attack", 1.0f, 0.0f, kAttack, Wrap::Once},
    {A::eu_knife_atstand, "knife_atstand", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_knife_overlay_run, "knife_overlay_run", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_knife_special_attack, "sneak_by_knife", 1.0f, 0.2f, kSneak, Wrap::Once},
    {A::eu_knife_special_get_hit, "sneak_by_knife_hitted", 1.0f, 0.2f, kDie, Wrap::Once},
    {A::eu_prisoner_stand_standard, "prisoner_stand_standard", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_talk_threw_hand, "man_talk_threw_hand", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_operate_console, "man_unlock", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_sneak_attack, "sneak_by_barehand", 1.0f, 0.2f, kSneak, Wrap::Once},
    {A::eu_sneak_hitted, "sneak_by_barehand_hitted", 1.0f, 0.2f, kDie, Wrap::Once},
    {A::eu_run_quick, "man_run_quick", 1.0f, 0.4f, kMove, Wrap::Loop},
    {A::eu_attack_with_walk_barehand, "attack_with_walk_barehand", 1.3f, 0.2f, kOther, Wrap::Loop},
    {A::eu_roll_front, "man_roll_front2", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_gethit_3, "gethitted_3", 1.0f, 0.2f, kHitted, Wrap::Once},
    {A::eu_open_enter_door, "open_enter_door", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_wrench_atstand, "wrench_atstand", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_wrench_stand, "wrench_stand", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_wrench_attack, "wrench_attack", 1.0f, 0.0f, kAttack, Wrap::Once},
    {A::eu_grenade_atstand, "grenade_atstand", 1.0f, 0.0f, kOther, Wrap::Once},
    {A::eu_grenade_attack, "grenade_attack", 1.3f, 0.0f, kAttack, Wrap::Once},
    {A::eu_man_twohands_opendoor, "man_twohands_opendoor", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_walk_into_door, "walk_into_door", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_shotgun_atstand, "shotgun_atstand", 1.0f, 0.1f, kOther, Wrap::Loop},
    {A::eu_shotgun_shoot, "shotgun_shoot", 1.0f, 0.2f, kAttack, Wrap::Once},
    {A::eu_shotgun_overlay_run, "shotgun_overlay_run", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_machinegun_atstand, "ak47_atstand", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_machinegun_shoot, "ak47_shoot", 1.0f, 0.0f, kAttack, Wrap::Once},
    {A::eu_machinegun_overlay_run, "ak47_run", 1.0f, 0.0f, kOther, Wrap::Once},
    {A::eu_machinegun_stand_ui, "ak47_stand_ui", 1.0f, 0.0f, kOther, Wrap::Once},
    {A::eu_prisoner_sit, "prisoner_sit", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_prisoner_bow_sit, "prisoner_bow_sit", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_prisoner_sit_talk, "prisoner_sit_talk", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_prisoner_stand_talk, "prisoner_stand_talk", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_prisoner_stand_holdthechest, "prisoner_stand_holdthechest", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_prisoner_stand_defend_hit, "prisoner_stand_defend_hit", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_prisoner_afraid, "prisoner_afraid", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_prisoner_stand_to_afraid, "stand_to_afraid", 1.0f, 0.0f, kOther, Wrap::Once},
    {A::eu_left_run, "run_left", 1.0f, 0.2f, kMove, Wrap::Loop},
    {A::eu_right_run, "run_right", 1.0f, 0.2f, kMove, Wrap::Loop},
    {A::eu_back_run, "back_run", 1.0f, 0.2f, kMove, Wrap::Loop},
    {A::eu_stand_to_falldown, "stand_to_falldown", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_falldown_to_stand, "stand_to_falldown", -1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_roll_in_fire, "roll_in_fire", 1.0f, 0.2f, kOther, Wrap::PingPong},
    {A::eu_run_afraid, "run_afraid", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_die_shot_back, "die_shot_back", 1.0f, 0.2f, kDie, Wrap::Once},
    {A::eu_die_shot_front, "die_shot_front", 1.0f, 0.2f, kDie, Wrap::Once},
    {A::eu_die_shot_left, "die_shot_left", 1.0f, 0.2f, kDie, Wrap::Once},
    {A::eu_die_shot_right, "die_shot_right", 1.0f, 0.2f, kDie, Wrap::Once},
    {A::eu_die_bomb, "die_bounce_updown", 1.0f, 0.2f, kDie, Wrap::Once},
    {A::eu_sneak_move, "sneak_move", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_sneak_idle, "sneak_idle", 1.0f, 0.2f, kOther, Wrap::Loop},
    {A::eu_sneak_lookaround, "sneak_lookaround", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_prisoner_lay_ground, "man_lay_ground", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_prisoner_get_up, "man_getup", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_open_cabinet, "open_cabinet", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_close_cabinet, "close_cabinet", 1.0f, 0.2f, kOther, Wrap::Once},
    {A::eu_lookover_cabinet, "lookover_cabinet", 1.0f, 0.2f, kOther, Wrap::Once},
};

// The loop alone would prove only that the listed rules are in the table; together with the size
// check it proves that the two hold the same keys.
TEST(AnimPlayDataTest, EveryKeyFromOneOnHasItsRule) {
    AnimPlayData data;
    const auto& table = data.dictAnimData();
    // Keys in the table are unique, so this also fails when a key is listed twice in kRules. It is
    // an EXPECT so that the loop still runs and can name the key that is missing.
    EXPECT_EQ(table.size(), std::size(kRules));
    for (const Rule& rule : kRules) {
        // Adds the key's name to a failure inside the loop, where the messages would otherwise
        // show just two differing values.
        SCOPED_TRACE(EnumToString(rule.key));
        auto it = table.find(rule.key);
        // Has to stop the test here, since the lines below read through the iterator and end()
        // must not be dereferenced. Rules after a missing one are therefore not checked in that
        // run.
        ASSERT_NE(it, table.end());
        EXPECT_EQ(it->second.m_strName, rule.clip);
        EXPECT_FLOAT_EQ(it->second.m_fSpeed, rule.speed);
        EXPECT_FLOAT_EQ(it->second.m_fFadeLength, rule.fade);
        EXPECT_EQ(it->second.m_euAnimCategory, rule.category);
        EXPECT_EQ(it->second.m_wrapMode, rule.wrap);
    }
    // These two keys have no row, so a caller that looks them up must be ready to find nothing.
    EXPECT_EQ(table.count(A::eu_default), 0u);
    EXPECT_EQ(table.count(A::eu_stand), 0u);
}

TEST(AnimPlayDataTest, EachTableIsItsOwnCopy) {
    // Both objects exist before the change, so a table shared between them would show it in b.
    AnimPlayData a, b;
    // dictAnimData() gives access to the object's own rows, not to a copy, so a caller can retune
    // a clip in place. at() throws on a missing key where operator[] would quietly add an empty
    // row.
    a.dictAnimData().at(A::eu_running).m_fSpeed = 2.5f;
    EXPECT_FLOAT_EQ(b.dictAnimData().at(A::eu_running).m_fSpeed, 1.0f);
}

}  // namespace

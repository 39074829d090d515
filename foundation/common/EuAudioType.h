/*
 * Declares the sound identifiers from one list, which the shared macro expands twice: once into
 * the enumerators and once into a table of their names. The values run from 0 to 68 without a gap.
 * EnumToString looks a value up in that table and falls back to its number when no entry matches.
 */
#pragma once
// The identifier of every sound and of both background tunes.
#include "foundation/common/EnumNames.h"

// A new sound needs one X line here and no other change in this header; every line but the last
// ends in a backslash, since the list is a single macro. Keep the values distinct: EnumName
// returns the first entry that matches, so of two names sharing a value the later one would never
// be printed.
#define EU_AUDIO_TYPE_LIST(X)       \
    X(eu_null, 0)                   \
    X(eu_click_btn, 1)              \
    X(eu_page, 2)                   \
    X(eu_level_in, 3)               \
    X(eu_back_btn, 4)               \
    X(eu_buy_wrong, 5)              \
    X(eu_equip_buy, 6)              \
    X(eu_equip_unlock, 7)           \
    X(eu_equip_star, 8)             \
    X(eu_select, 9)                 \
    X(eu_level_up, 10)              \
    X(eu_slot, 11)                  \
    X(eu_get_reward, 12)            \
    X(eu_equip_box, 13)             \
    X(eu_knife, 14)                 \
    X(eu_stick, 15)                 \
    X(eu_crossbow, 16)              \
    X(eu_barehand_hit, 17)          \
    X(eu_barehand_attack, 18)       \
    X(eu_knife_hit, 19)             \
    X(eu_knife_attack, 20)          \
    X(eu_baton_hit, 21)             \
    X(eu_baton_attack, 22)          \
    X(eu_wrench_attack, 23)         \
    X(eu_wrench_hit, 24)            \
    X(eu_axe_hit, 25)               \
    X(eu_axe_attack, 26)            \
    X(eu_ak, 27)                    \
    X(eu_pistol, 28)                \
    X(eu_submachine, 29)            \
    X(eu_m4, 30)                    \
    X(eu_shotgun, 31)               \
    X(eu_bow, 32)                   \
    X(eu_ranged_hit, 33)            \
    X(eu_clip_over, 34)             \
    X(eu_empty_clip, 35)            \
    X(eu_hit_lock_chip_in, 36)      \
    X(eu_hit_lock_chip_miss, 37)    \
    X(eu_game_pass, 38)             \
    X(eu_countdown, 39)             \
    X(eu_trigger_warning, 40)       \
    X(eu_password_keyboard_btn, 41) \
    X(eu_game_wrong, 42)            \
    X(eu_game_light, 43)            \
    X(eu_failed, 44)                \
    X(eu_pick_item, 45)             \
    X(eu_heal, 46)                  \
    X(eu_dead_1, 47)                \
    X(eu_dead_2, 48)                \
    X(eu_dead_3, 49)                \
    X(eu_heart, 50)                 \
    X(eu_card_over, 51)             \
    X(eu_number, 52)                \
    X(eu_ui_background, 53)         \
    X(eu_battle_bg, 54)             \
    X(eu_success, 55)               \
    X(eu_run, 56)                   \
    X(eu_fast_run, 57)              \
    X(eu_roll, 58)                  \
    X(eu_throw, 59)                 \
    X(eu_break, 60)                 \
    X(eu_burning, 61)               \
    X(eu_drop, 62)                  \
    X(eu_bomb, 63)                  \
    X(eu_door1, 64)                 \
    X(eu_door2, 65)                 \
    X(eu_door3, 66)                 \
    X(eu_knife_sneak, 67)           \
    X(eu_baton_sneak, 68)

// The enumeration is scoped, so eu_knife here (14) does not clash with eu_knife in EuWeaponType
// (101). EnumToString gives "eu_knife" for 14 and "69" for 69.
CELLBLOCK_ENUM(EuAudioType, EU_AUDIO_TYPE_LIST)

/*
 * Fills the table of animation rules that tells a character model how to play each key: speed,
 * clip name, cross-fade, category and wrap mode. The constructor runs the fill, so a finished
 * object already holds all rows. AnimControl works on a copy of such rows: it looks a key up,
 * finds the clip by its name and uses the category to decide what may interrupt what. A key
 * without a row has no clip, so a new animation needs a row here and its name in one of the clip
 * sets or an explicit AddClip.
 */
#include "characters/animation/AnimPlayData.h"

AnimPlayData::AnimPlayData() {
    Init();
}

void AnimPlayData::Init() {
    using engine::WrapMode;
    // The key comes first, followed by the values in the order of the AnimData constructor. Speed
    // and fade are both floats, so swapping them would compile without a warning.
    auto Add = [this](EuCharacterAnim key, float speed, const char* name, float fade, EuAnimCategory category,
                      WrapMode wrap) {
        // emplace keeps the row that is already there. A second row for the same key is silently
        // ignored, and running Init again changes nothing.
        m_dictAnim.emplace(key, AnimControl::AnimData(speed, name, fade, category, wrap));
    };
    // Idle poses loop, so they hold until another animation replaces them.
    Add(EuCharacterAnim::eu_player_stand, 1.0f, "player_stand", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Loop);
    Add(EuCharacterAnim::eu_walk, 1.0f, "manWalk", 0.2f, EuAnimCategory::eu_move_anim, WrapMode::Loop);
    Add(EuCharacterAnim::eu_running, 1.0f, "manRun", 0.2f, EuAnimCategory::eu_move_anim, WrapMode::Loop);
    // The speed shortens the hit: 1.3 s of clip last 1 s. AnimControl derives its waiting times
    // from speed and length, so a change here also moves the return to idle.
    Add(EuCharacterAnim::eu_attack1_1, 1.3f, "attack1_1", 0.2f, EuAnimCategory::eu_attack_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_attack1_2, 1.3f, "attack1_2", 0.2f, EuAnimCategory::eu_attack_anim,
        WrapMode::Once);
    // The kick that ends the combo, faster than the two punches: 1.5 s of clip last 1 s.
    Add(EuCharacterAnim::eu_attack1_3, 1.5f, "attack1_3", 0.2f, EuAnimCategory::eu_attack_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_attack_atstand, 1.0f, "attack_atstand", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Loop);
    // The category is what marks a death, and a death may not be interrupted. A new death clip
    // listed under another category would lose that protection.
    Add(EuCharacterAnim::eu_death_back, 1.0f, "die_back", 0.2f, EuAnimCategory::eu_die_anim, WrapMode::Once);
    Add(EuCharacterAnim::eu_death_front, 1.0f, "die_front", 0.2f, EuAnimCategory::eu_die_anim,
        WrapMode::Once);
    // This name and the one for the right side are repeated as getHitLeft and getHitRight in
    // AnimControl and have to stay equal to them.
    Add(EuCharacterAnim::eu_gethit_left, 1.0f, "gethit_left", 0.2f, EuAnimCategory::eu_hitted_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_gethit_right, 1.0f, "gethit_right", 0.2f, EuAnimCategory::eu_hitted_anim,
        WrapMode::Once);
    // GetBatonAttackNormalizedTime asks for this clip by the constant batonAttackAnimName, not
    // through the row, so a new name has to be entered in both places.
    Add(EuCharacterAnim::eu_baton_attack, 1.1f, "baton_attack", 0.2f, EuAnimCategory::eu_attack_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_baton_stand, 1.0f, "baton_stand", 0.2f, EuAnimCategory::eu_other, WrapMode::Once);
    // No fade: the ready stance replaces the end of the swing at once. The other looping ready
    // stances blend in over 0.1 or 0.2 s.
    Add(EuCharacterAnim::eu_baton_atstand, 1.0f, "baton_atstand", 0.0f, EuAnimCategory::eu_other,
        WrapMode::Loop);
    // Sneak attacks have a category of their own, apart from normal attacks, because they may not
    // be interrupted once started.
    Add(EuCharacterAnim::eu_baton_special_attack, 1.0f, "baton_special_attack", 0.2f,
        EuAnimCategory::eu_sneak_attack_anim, WrapMode::Once);
    // The victim's side of the sneak attack. It counts as a death and not as a hit, so a later hit
    // cannot pull the victim out of it.
    Add(EuCharacterAnim::eu_baton_special_get_hit, 1.0f, "baton_special_get_hit", 0.2f,
        EuAnimCategory::eu_die_anim, WrapMode::Once);
    Add(EuCharacterAnim::eu_pistol_raise, 1.3f, "pistol_raise", 0.0f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_pistol_drop, 1.0f, "pistol_drop", 0.0f, EuAnimCategory::eu_other, WrapMode::Once);
    // Shots start without a fade so that the pose fits the moment of firing; the shotgun is the
    // exception with 0.2 s.
    Add(EuCharacterAnim::eu_pistol_shoot, 1.0f, "pistol_shoot", 0.0f, EuAnimCategory::eu_attack_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_pistol_stand, 1.0f, "pistol_stand", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_pistol_atstand, 1.0f, "pistol_atstand", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Loop);
    // Filed under eu_other although it is a run: it covers the upper body while a move clip drives
    // the legs.
    Add(EuCharacterAnim::eu_pistol_overlay_run, 1.0f, "pistol_overlay_run", 0.0f, EuAnimCategory::eu_other,
        WrapMode::Loop);
    Add(EuCharacterAnim::eu_crossbow_raise, 1.0f, "crossbow_raise", 0.1f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_crossbow_drop, 1.0f, "crossbow_drop", 0.0f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_crossbow_shoot, 1.0f, "crossbow_shoot", 0.0f, EuAnimCategory::eu_attack_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_crossbow_stand, 1.0f, "crossbow_stand", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_crossbow_atstand, 1.0f, "crossbow_atstand", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Loop);
    Add(EuCharacterAnim::eu_crossbow_overlay_run, 1.0f, "crossbow_overlay_run", 0.2f,
        EuAnimCategory::eu_other, WrapMode::Loop);
    // Hits from behind play faster than those from the front: 1.3 s of clip last 1 s.
    Add(EuCharacterAnim::eu_gethit_left_back, 1.3f, "gethit_left_back", 0.2f, EuAnimCategory::eu_hitted_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_gethit_right_back, 1.3f, "gethit_right_back", 0.2f,
        EuAnimCategory::eu_hitted_anim, WrapMode::Once);
    Add(EuCharacterAnim::eu_knife_stand, 1.0f, "knife_stand", 0.2f, EuAnimCategory::eu_other, WrapMode::Once);
    // The fade of 0 applies to a swing started through the rule. Mixed into a run, the same clip
    // gets the fixed fade of BeginAttackAnimMixing.
    Add(EuCharacterAnim::eu_knife_attack, 1.0f, "knife_attack", 0.0f, EuAnimCategory::eu_attack_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_knife_atstand, 1.0f, "knife_atstand", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Loop);
    Add(EuCharacterAnim::eu_knife_overlay_run, 1.0f, "knife_overlay_run", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Loop);
    // The clip is named after the move and not after the key. The key is for the code, the string
    // for the resource, and they need not be alike.
    Add(EuCharacterAnim::eu_knife_special_attack, 1.0f, "sneak_by_knife", 0.2f,
        EuAnimCategory::eu_sneak_attack_anim, WrapMode::Once);
    Add(EuCharacterAnim::eu_knife_special_get_hit, 1.0f, "sneak_by_knife_hitted", 0.2f,
        EuAnimCategory::eu_die_anim, WrapMode::Once);
    // Played once, unlike the player's stand. It is the bare-hand idle of everyone but the player,
    // and the fallback for weapons without a ready stance.
    Add(EuCharacterAnim::eu_prisoner_stand_standard, 1.0f, "prisoner_stand_standard", 0.2f,
        EuAnimCategory::eu_other, WrapMode::Once);
    Add(EuCharacterAnim::eu_talk_threw_hand, 1.0f, "man_talk_threw_hand", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_operate_console, 1.0f, "man_unlock", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_sneak_attack, 1.0f, "sneak_by_barehand", 0.2f,
        EuAnimCategory::eu_sneak_attack_anim, WrapMode::Once);
    Add(EuCharacterAnim::eu_sneak_hitted, 1.0f, "sneak_by_barehand_hitted", 0.2f, EuAnimCategory::eu_die_anim,
        WrapMode::Once);
    // The longest fade in the table, 0.4 s.
    Add(EuCharacterAnim::eu_run_quick, 1.0f, "man_run_quick", 0.4f, EuAnimCategory::eu_move_anim,
        WrapMode::Loop);
    // Not in the attack category despite its name: it is a looping pose for walking, so a test by
    // category does not take it for a hit.
    Add(EuCharacterAnim::eu_attack_with_walk_barehand, 1.3f, "attack_with_walk_barehand", 0.2f,
        EuAnimCategory::eu_other, WrapMode::Loop);
    // Shares eu_other with the stances, so the category alone cannot tell a roll from them; the
    // rule that a hit does not interrupt a roll has to look at the key.
    Add(EuCharacterAnim::eu_roll_front, 1.0f, "man_roll_front2", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    // GetBeKickedAnimTime measures this row, so its speed also decides how long that time is.
    Add(EuCharacterAnim::eu_gethit_3, 1.0f, "gethitted_3", 0.2f, EuAnimCategory::eu_hitted_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_open_enter_door, 1.0f, "open_enter_door", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_wrench_atstand, 1.0f, "wrench_atstand", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Loop);
    Add(EuCharacterAnim::eu_wrench_stand, 1.0f, "wrench_stand", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_wrench_attack, 1.0f, "wrench_attack", 0.0f, EuAnimCategory::eu_attack_anim,
        WrapMode::Once);
    // The one ready stance that does not loop. The stance lookups by weapon in AnimControl do not
    // return it, so it has to be played by key.
    Add(EuCharacterAnim::eu_grenade_atstand, 1.0f, "grenade_atstand", 0.0f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_grenade_attack, 1.3f, "grenade_attack", 0.0f, EuAnimCategory::eu_attack_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_man_twohands_opendoor, 1.0f, "man_twohands_opendoor", 0.2f,
        EuAnimCategory::eu_other, WrapMode::Once);
    Add(EuCharacterAnim::eu_walk_into_door, 1.0f, "walk_into_door", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_shotgun_atstand, 1.0f, "shotgun_atstand", 0.1f, EuAnimCategory::eu_other,
        WrapMode::Loop);
    // The one shot with a fade, and the one that BeginAttackAnimMixing accepts for the upper body.
    Add(EuCharacterAnim::eu_shotgun_shoot, 1.0f, "shotgun_shoot", 0.2f, EuAnimCategory::eu_attack_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_shotgun_overlay_run, 1.0f, "shotgun_overlay_run", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Loop);
    Add(EuCharacterAnim::eu_machinegun_atstand, 1.0f, "ak47_atstand", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Loop);
    Add(EuCharacterAnim::eu_machinegun_shoot, 1.0f, "ak47_shoot", 0.0f, EuAnimCategory::eu_attack_anim,
        WrapMode::Once);
    // Listed as Once, but BeginRunAnimMixing switches the state to Loop while the clip is mixed
    // in.
    Add(EuCharacterAnim::eu_machinegun_overlay_run, 1.0f, "ak47_run", 0.0f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_machinegun_stand_ui, 1.0f, "ak47_stand_ui", 0.0f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_prisoner_sit, 1.0f, "prisoner_sit", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Loop);
    Add(EuCharacterAnim::eu_prisoner_bow_sit, 1.0f, "prisoner_bow_sit", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_prisoner_sit_talk, 1.0f, "prisoner_sit_talk", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_prisoner_stand_talk, 1.0f, "prisoner_stand_talk", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_prisoner_stand_holdthechest, 1.0f, "prisoner_stand_holdthechest", 0.2f,
        EuAnimCategory::eu_other, WrapMode::Once);
    Add(EuCharacterAnim::eu_prisoner_stand_defend_hit, 1.0f, "prisoner_stand_defend_hit", 0.2f,
        EuAnimCategory::eu_other, WrapMode::Once);
    Add(EuCharacterAnim::eu_prisoner_afraid, 1.0f, "prisoner_afraid", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Loop);
    // The step from standing into the looping fear pose above; it plays once and starts without a
    // fade.
    Add(EuCharacterAnim::eu_prisoner_stand_to_afraid, 1.0f, "stand_to_afraid", 0.0f, EuAnimCategory::eu_other,
        WrapMode::Once);
    // The sideways and backward runs count as movement, just like the forward run.
    Add(EuCharacterAnim::eu_left_run, 1.0f, "run_left", 0.2f, EuAnimCategory::eu_move_anim, WrapMode::Loop);
    Add(EuCharacterAnim::eu_right_run, 1.0f, "run_right", 0.2f, EuAnimCategory::eu_move_anim, WrapMode::Loop);
    Add(EuCharacterAnim::eu_back_run, 1.0f, "back_run", 0.2f, EuAnimCategory::eu_move_anim, WrapMode::Loop);
    Add(EuCharacterAnim::eu_stand_to_falldown, 1.0f, "stand_to_falldown", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    // Standing up is the falling clip played backwards. Two keys share one clip here, so the clip
    // name does not tell which of them is playing, and the speed has to be set anew for each.
    // Duration takes the absolute speed, so both directions last equally long.
    Add(EuCharacterAnim::eu_falldown_to_stand, -1.0f, "stand_to_falldown", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    // Runs forwards and backwards in turn, so the rolling goes on without a jump until another
    // animation replaces it.
    Add(EuCharacterAnim::eu_roll_in_fire, 1.0f, "roll_in_fire", 0.2f, EuAnimCategory::eu_other,
        WrapMode::PingPong);
    // Not in the move category although the character runs, and the same holds for sneak_move
    // below.
    Add(EuCharacterAnim::eu_run_afraid, 1.0f, "run_afraid", 0.2f, EuAnimCategory::eu_other, WrapMode::Loop);
    // One death per direction of the shot, all in the death category and therefore equally
    // protected.
    Add(EuCharacterAnim::eu_die_shot_back, 1.0f, "die_shot_back", 0.2f, EuAnimCategory::eu_die_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_die_shot_front, 1.0f, "die_shot_front", 0.2f, EuAnimCategory::eu_die_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_die_shot_left, 1.0f, "die_shot_left", 0.2f, EuAnimCategory::eu_die_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_die_shot_right, 1.0f, "die_shot_right", 0.2f, EuAnimCategory::eu_die_anim,
        WrapMode::Once);
    // The clip name differs from the key: searching the resources for the key's name does not find
    // it.
    Add(EuCharacterAnim::eu_die_bomb, 1.0f, "die_bounce_updown", 0.2f, EuAnimCategory::eu_die_anim,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_sneak_move, 1.0f, "sneak_move", 0.2f, EuAnimCategory::eu_other, WrapMode::Loop);
    Add(EuCharacterAnim::eu_sneak_idle, 1.0f, "sneak_idle", 0.2f, EuAnimCategory::eu_other, WrapMode::Loop);
    Add(EuCharacterAnim::eu_sneak_lookaround, 1.0f, "sneak_lookaround", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_prisoner_lay_ground, 1.0f, "man_lay_ground", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_prisoner_get_up, 1.0f, "man_getup", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    // The three cabinet clips are loaded by AddSpecialAttackAnimClip and not by the interaction
    // set, so a model that uses cabinets needs that call.
    Add(EuCharacterAnim::eu_open_cabinet, 1.0f, "open_cabinet", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_close_cabinet, 1.0f, "close_cabinet", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
    Add(EuCharacterAnim::eu_lookover_cabinet, 1.0f, "lookover_cabinet", 0.2f, EuAnimCategory::eu_other,
        WrapMode::Once);
}

/*
 * Maps the sounds of a level to clips and plays them through the base's pool. The base's Init
 * calls the two loaders, which fetch the battle tune and the table's preload entries; other table
 * clips load when first played. Play sends the battle tune down the music path, looks other types
 * up in the table and falls back on the common sounds.
 */
#include "foundation/audio/TaskSceneAudio.h"

#include "engine/core/TypeRegistry.h"

const std::vector<BaseAudio::AudioEntry>& TaskSceneAudio::Table() {
    using T = EuAudioType;
    // The columns are type, clip name, volume, loop and preload. Clips are cached by name, so
    // types may share one: eu_ranged_hit preloads "hit", and eu_baton_hit and eu_wrench_hit then
    // find it ready. An entry with loop set, such as eu_run or eu_burning, plays until Stop is
    // called for its type.
    static const std::vector<AudioEntry> table = {
        {T::eu_knife_hit, "knife_hit", 1, false, false},
        {T::eu_knife_attack, "knife", 1, false, false},
        {T::eu_baton_hit, "hit", 1, false, false},
        {T::eu_baton_attack, "stick", 1, false, false},
        {T::eu_wrench_attack, "stick", 1, false, false},
        {T::eu_wrench_hit, "hit", 1, false, false},
        {T::eu_axe_hit, "axe_hit", 1, false, false},
        {T::eu_axe_attack, "axe", 1, false, false},
        {T::eu_ak, "AK", 0.5f, false, false},
        {T::eu_pistol, "gun", 0.5f, false, false},
        {T::eu_submachine, "SMG", 0.5f, false, false},
        {T::eu_m4, "M4", 0.5f, false, false},
        {T::eu_shotgun, "shotgun", 0.5f, false, false},
        {T::eu_bow, "crossbow", 0.5f, false, false},
        {T::eu_ranged_hit, "hit", 1, false, true},
        {T::eu_empty_clip, "empty", 1, false, false},
        {T::eu_hit_lock_chip_in, "game_in", 1, false, false},
        {T::eu_hit_lock_chip_miss, "game_miss", 1, false, false},
        {T::eu_game_pass, "game_pass", 1, false, false},
        {T::eu_countdown, "game_time", 1, false, false},
        {T::eu_trigger_warning, "warning", 1, true, false},
        {T::eu_password_keyboard_btn, "game_ebutton", 1, false, false},
        {T::eu_game_wrong, "game_wrong", 1, false, false},
        {T::eu_game_light, "game_light", 1, false, false},
        {T::eu_failed, "failed", 1, false, false},
        {T::eu_pick_item, "get_item", 1, false, false},
        {T::eu_heal, "heal", 1, false, false},
        {T::eu_dead_1, "dead1", 1, false, false},
        {T::eu_dead_2, "dead2", 1, false, false},
        {T::eu_dead_3, "dead3", 1, false, false},
        {T::eu_heart, "heart", 1, true, true},
        {T::eu_number, "number", 1, true, false},
        {T::eu_success, "win", 1, false, false},
        {T::eu_run, "run", 1, true, true},
        {T::eu_fast_run, "rush", 0.7f, true, true},
        {T::eu_roll, "roll", 0.9f, false, true},
        {T::eu_throw, "throw", 1, false, false},
        {T::eu_break, "break", 1, false, false},
        {T::eu_burning, "burning", 1, true, false},
        {T::eu_drop, "drop", 1, false, false},
        {T::eu_bomb, "bomb", 1, false, false},
        {T::eu_door1, "door1", 1, false, false},
        {T::eu_door2, "door2", 1, false, false},
        {T::eu_door3, "door3", 1, false, false},
        {T::eu_knife_sneak, "knife_axe_sneak", 1, false, false},
        {T::eu_baton_sneak, "wrench_baton_sneak", 1, false, false},
    };
    return table;
}

// Kept in its own member, not in the name cache, because the tune has no table entry.
void TaskSceneAudio::LoadMusicAudio() {
    _battleClip = LoadClip("battle");
}

void TaskSceneAudio::LoadSoundAudio() {
    PreloadClips(Table());
}

void TaskSceneAudio::Play(EuAudioType audioType) {
    if (audioType == EuAudioType::eu_battle_bg) {
        // Tests the music flag rather than the sound flag, so the tune plays even with sound
        // effects turned off.
        if (m_bLoadMusicComplete) PlayAudio(audioType, _battleClip, true, 1);
        return;
    }
    // PlayFromTable loads a clip before PlayAudio checks this flag; returning here avoids loading
    // files while sound has not been turned on.
    if (!m_bLoadSoundComplete) return;
    // The common sounds, such as the button click, have no entry in the table and are reached
    // through the false result.
    if (!PlayFromTable(Table(), audioType)) PlayCommonAudio(audioType);
}

void TaskSceneAudio::Register() {
    engine::TypeBuilder<TaskSceneAudio>("TaskSceneAudio").Base<BaseAudio>();
}

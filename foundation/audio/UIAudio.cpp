/*
 * Plays the menu tune and the sounds of its screens. The two loaders fetch the clips, and Play
 * then sends a request one of two ways: the background type to the single music clip, anything
 * else to the sound table. Music and sounds wait on separate load flags, and a request whose flag
 * is not yet set is dropped, not queued.
 */
#include "foundation/audio/UIAudio.h"

#include "engine/core/TypeRegistry.h"

const std::vector<BaseAudio::AudioEntry>& UIAudio::Table() {
    using T = EuAudioType;
    static const std::vector<AudioEntry> table = {
        {T::eu_page, "button", 1, false, true},
        {T::eu_level_in, "level_in", 1, false, true},
        {T::eu_back_btn, "back_close", 1, false, true},
        {T::eu_equip_buy, "equip_buy", 1, false, true},
        {T::eu_equip_unlock, "equip_unlock", 1, false, true},
        {T::eu_equip_star, "equip_star", 1, false, true},
        {T::eu_select, "page", 1, false, true},
        {T::eu_slot, "slot", 1, false, true},
        {T::eu_equip_box, "equip_box", 1, false, true},
        {T::eu_knife, "knife", 1, false, false},
        {T::eu_stick, "stick", 1, false, false},
        {T::eu_crossbow, "crossbow", 1, false, false},
    };
    return table;
}

void UIAudio::LoadMusicAudio() {
    _menuClip = LoadClip("menu");
}

void UIAudio::LoadSoundAudio() {
    PreloadClips(Table());
}

void UIAudio::Play(EuAudioType audioType) {
    // The background type has no row in Table(), so it must be caught before the table lookup.
    if (audioType == EuAudioType::eu_ui_background) {
        if (m_bLoadMusicComplete) PlayAudio(audioType, _menuClip, true, 1);
        return;
    }
    if (!m_bLoadSoundComplete) return;
    // The common sounds are tried only when the table has no match.
    if (!PlayFromTable(Table(), audioType)) PlayCommonAudio(audioType);
}

void UIAudio::Register() {
    engine::TypeBuilder<UIAudio>("UIAudio").Base<BaseAudio>();
}

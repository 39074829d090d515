/*
 * Plays a scene's sounds through a pool of child sources and its music through one source on the
 * platform object. Awake publishes the instance and runs Init, which calls the derived registry's
 * loaders for whichever of music and sound is turned up. A derived Play then picks a clip, from
 * its table or from the common clips, and hands it to PlayAudio, which chooses the source and
 * scales the volume by the player's setting. The two load-complete flags gate playing, pausing and
 * resuming alike.
 */
#include "foundation/audio/BaseAudio.h"

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"

// The game data must be set before Init, which reads the volumes from it.
void BaseAudio::Awake() {
    _instance = this;
    _listAudioObj.clear();
    m_oGameData = GameDataMgr::GetInstance();
    Init();
}

void BaseAudio::OnDestroy() {
    // Another registry may have taken over the instance in its own Awake before this one is
    // destroyed; that one must stay registered.
    if (_instance.Get() == this) _instance.Reset();
}

// Can be called again at any time, as each flag lets its loader run once per component. With sound
// at 0 in Awake nothing is loaded; when the player raises it to 0.5, AdjustBackGround comes back
// here and the sounds load then.
void BaseAudio::Init() {
    if (!m_bLoadMusicComplete && m_oGameData->GetMusic() > 0.01f) {
        m_bLoadMusicComplete = true;
        LoadMusicAudio();
    }
    if (!m_bLoadSoundComplete && m_oGameData->GetSound() > 0.01f) {
        m_bLoadSoundComplete = true;
        LoadSoundAudio();
        LoadCommonClip();
    }
}

void BaseAudio::LoadCommonClip() {
    if (!(m_oGameData->GetSound() > 0.001f)) return;
    _clickBtnClip = LoadClip("button");
    _levelupClip = LoadClip("level_up");
    _getrewardClip = LoadClip("get_reward");
    _buyWrongClip = LoadClip("buy_wrong");
}

namespace {

// The clips found missing in this run; an engine reset stands for a new process.
std::set<std::string>& Reported() {
    // The hook is added on first use. On a reset it empties the set and clears the flag, so the
    // next miss adds the hook again.
    static std::set<std::string> reported;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::AddHook(engine::FramePhase::Reset, [] {
            reported.clear();
            hooked = false;
        });
    }
    return reported;
}

}  // namespace

std::shared_ptr<engine::AudioClip> BaseAudio::LoadClip(const std::string& name) {
    std::string path = "Audio/" + name;
    // The engine's loader would log a miss at every try; a missing clip is told once.
    if (engine::Resources::Find(path, {".wav", ".json"}).empty()) {
        // The insert succeeds only for a path not yet in the set, which limits the log to one line
        // per path.
        if (Reported().insert((engine::Resources::Root() / path).string()).second)
            engine::Log::Error("missing audio clip " + path);
        return nullptr;
    }
    return engine::Resources::Load<engine::AudioClip>(path);
}

std::shared_ptr<engine::AudioClip> BaseAudio::CachedClip(const std::string& name) {
    auto it = m_dictClip.find(name);
    if (it != m_dictClip.end()) return it->second;
    auto clip = LoadClip(name);
    // A null clip is cached too, so a missing file is looked up once per registry.
    m_dictClip.emplace(name, clip);
    return clip;
}

void BaseAudio::PreloadClips(const std::vector<AudioEntry>& table) {
    for (const AudioEntry& entry : table)
        if (entry.preload) CachedClip(entry.clip);
}

// The first entry of the type wins. True means an entry was found, not that a sound was heard: a
// missing clip still returns true, so the caller doesn't go on to its fallback.
bool BaseAudio::PlayFromTable(const std::vector<AudioEntry>& table, EuAudioType audioType) {
    for (const AudioEntry& entry : table) {
        if (entry.type != audioType) continue;
        PlayAudio(audioType, CachedClip(entry.clip), entry.loop, entry.volume);
        return true;
    }
    return false;
}

engine::AudioSource* BaseAudio::SourceOf(const AudioSourceObject& audioObj) const {
    engine::GameObject* obj = audioObj.obj.Get();
    return obj ? obj->GetComponent<engine::AudioSource>() : nullptr;
}

engine::AudioSource* BaseAudio::BackgroundSource() {
    Platform* platform = Platform::GetInstance();
    if (!platform) return nullptr;
    auto* source = platform->GetComponent<engine::AudioSource>();
    if (!source) {
        // A platform object placed without its source still gets one for the music.
        source = platform->gameObject()->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
    }
    return source;
}

// Claims a slot for a sound, growing the pool when none is free. A 0.5 s clip started at time 10
// holds its slot until 10.5; a request at 10.4 takes another one, a request at 10.6 may reuse it.
// A looping slot is never reused until Stop clears its flag. The returned reference points into
// the vector, so don't keep it across a call that may grow the pool.
BaseAudio::AudioSourceObject& BaseAudio::FindCouldUseObj(EuAudioType audioType, bool isLoop, float duration) {
    float now = engine::Time::time();
    AudioSourceObject* found = nullptr;
    for (AudioSourceObject& audioObj : _listAudioObj) {
        if (!audioObj._isLoop && audioObj._fAudioCompleteTime < now) {
            found = &audioObj;
            break;
        }
    }
    if (!found) {
        engine::GameObject* obj =
            engine::GameObject::Create("AudioSourceObj" + std::to_string(_listAudioObj.size()));
        obj->transform()->SetParent(transform(), false);
        obj->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        _listAudioObj.emplace_back();
        _listAudioObj.back().obj = obj;
        found = &_listAudioObj.back();
    }
    found->_euAudioType = audioType;
    found->_fAudioCompleteTime = now + duration;
    found->_isLoop = isLoop;
    return *found;
}

void BaseAudio::PlayAudio(EuAudioType audioType, std::shared_ptr<engine::AudioClip> clip, bool isLoop,
                          float volume) {
    // A loop already in the pool is left running, so callers may ask for it every frame without
    // restarting it.
    if (isLoop) {
        for (const AudioSourceObject& audioObj : _listAudioObj)
            if (audioObj._euAudioType == audioType) return;
    }
    // A missing clip plays nothing and claims no source.
    if (!clip) return;
    engine::AudioSource* source = nullptr;
    float level = 0;
    // Music takes no pooled slot, so the loop check above doesn't see it and a repeated call
    // starts the tune again.
    if (IsMusic(audioType)) {
        if (!m_bLoadMusicComplete) return;
        source = BackgroundSource();
        if (!source) return;
        level = m_oGameData->GetMusic() * volume;
        _oBackgroundAudio = source->gameObject();
    } else {
        if (!m_bLoadSoundComplete) return;
        // The length is read here, before the clip is moved into the source below.
        source = SourceOf(FindCouldUseObj(audioType, isLoop, clip->length()));
        if (!source) return;
        // The setting and the entry's volume multiply: a setting of 0.5 and a button click at 0.7
        // play at 0.35.
        level = m_oGameData->GetSound() * volume;
    }
    source->Stop();
    source->SetClip(std::move(clip));
    source->SetLoop(isLoop);
    source->SetVolume(level);
    source->Play();
}

void BaseAudio::PlayCommonAudio(EuAudioType audioType) {
    switch (audioType) {
        case EuAudioType::eu_click_btn:
            PlayAudio(audioType, _clickBtnClip, false, 0.7f);
            break;
        case EuAudioType::eu_buy_wrong:
            PlayAudio(audioType, _buyWrongClip, false, 1);
            break;
        case EuAudioType::eu_level_up:
            PlayAudio(audioType, _levelupClip, false, 1);
            break;
        case EuAudioType::eu_get_reward:
            PlayAudio(audioType, _getrewardClip, false, 1);
            break;
        // Loaded on first use, unlike the other common clips, which LoadCommonClip fetches.
        case EuAudioType::eu_clip_over:
            if (!_clipOverClip) _clipOverClip = LoadClip("clip_over");
            PlayAudio(audioType, _clipOverClip, false, 1);
            break;
        default:
            break;
    }
}

void BaseAudio::Stop(EuAudioType audioType) {
    for (AudioSourceObject& audioObj : _listAudioObj) {
        if (audioObj._euAudioType != audioType) continue;
        if (engine::AudioSource* source = SourceOf(audioObj)) source->Stop();
        // Clearing the type lets PlayAudio start the same loop again; clearing the time and the
        // loop flag hands the slot back to FindCouldUseObj.
        audioObj._euAudioType = EuAudioType::eu_null;
        audioObj._fAudioCompleteTime = 0;
        audioObj._isLoop = false;
    }
}

void BaseAudio::Pause() {
    if (m_bLoadSoundComplete) {
        float now = engine::Time::time();
        // A one-shot sound still playing is left to finish.
        for (AudioSourceObject& audioObj : _listAudioObj)
            if (audioObj._isLoop || audioObj._fAudioCompleteTime < now)
                if (engine::AudioSource* source = SourceOf(audioObj)) source->Stop();
    }
    if (m_bLoadMusicComplete)
        if (engine::AudioSource* source = BackgroundSource()) source->Stop();
}

// Restarts only the loops and the music; loops ended through Stop have lost their flag and stay
// silent.
void BaseAudio::Resume() {
    if (m_bLoadSoundComplete) {
        for (AudioSourceObject& audioObj : _listAudioObj)
            if (audioObj._isLoop)
                if (engine::AudioSource* source = SourceOf(audioObj)) source->Play();
    }
    if (m_bLoadMusicComplete)
        if (engine::AudioSource* source = BackgroundSource()) source->Play();
}

// Init comes first, so that music turned up from 0 has its clip loaded before Play asks for it.
void BaseAudio::AdjustBackGround() {
    Init();
    float music = m_oGameData->GetMusic();
    if (music > 0.001f && _oBackgroundAudio.IsNone()) Play(EuAudioType::eu_ui_background);
    // Also at 0: music turned off must not keep playing at its old volume.
    if (engine::GameObject* obj = _oBackgroundAudio.Get())
        if (auto* source = obj->GetComponent<engine::AudioSource>()) source->SetVolume(music);
}

// The caller plays the clip on its own source, so no pooled slot is claimed and the sound volume
// isn't applied here.
std::shared_ptr<engine::AudioClip> BaseAudio::GetClip(EuAudioType audioType) {
    if (!(m_oGameData->GetSound() > 0.01f)) return nullptr;
    if (audioType == EuAudioType::eu_barehand_attack) {
        if (!_barehandAttackClip) _barehandAttackClip = LoadClip("fist_go");
        return _barehandAttackClip;
    }
    if (audioType == EuAudioType::eu_barehand_hit) {
        if (!_barehandHitClip) _barehandHitClip = LoadClip("fist_hit");
        return _barehandHitClip;
    }
    return nullptr;
}

void BaseAudio::Register() {
    engine::TypeBuilder<BaseAudio>("BaseAudio");
}

#pragma once
// Base of the scene's audio registry: a growing pool of reusable sound sources, the background music on
// the kept platform object's source, the player's sound and music volumes, and pause and resume with
// the level. The registries (menu and level scenes) map each sound to its clip, volume and loop flag.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "foundation/common/EuAudioType.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

class GameDataMgr;

class BaseAudio : public engine::Component {
  public:
    // One pooled source.
    class AudioSourceObject {
      public:
        float _fAudioCompleteTime = 0;  // game time at which its current sound ends
        engine::Handle<engine::GameObject> obj;
        EuAudioType _euAudioType = EuAudioType::eu_null;  // eu_null when free
        bool _isLoop = false;
    };

    // What a registry plays for one type.
    struct AudioEntry {
        EuAudioType type;
        const char* clip;  // under "Audio/"
        float volume;
        bool loop;
        bool preload;  // loaded with the others, else on first use
    };

    // The scene's registry, null in a scene without one.
    static BaseAudio* GetInstance() { return _instance.Get(); }

    virtual void LoadMusicAudio() = 0;
    virtual void LoadSoundAudio() = 0;
    virtual void Play(EuAudioType audioType) = 0;
    // Stops and frees every pooled source playing the type; music is not stopped.
    virtual void Stop(EuAudioType audioType);

    // Loads what the volumes allow.
    void Init();
    void LoadCommonClip();
    // The clip "Audio/" + name; null, with its path logged once, when there is none.
    std::shared_ptr<engine::AudioClip> LoadClip(const std::string& name);
    void PlayAudio(EuAudioType audioType, std::shared_ptr<engine::AudioClip> clip, bool isLoop, float volume);
    void PlayCommonAudio(EuAudioType audioType);
    void Pause();
    void Resume();
    // After the sound or music setting changed.
    void AdjustBackGround();
    // The bare-hand swing and hit clips for a character's own source; null otherwise or while sound is off.
    std::shared_ptr<engine::AudioClip> GetClip(EuAudioType audioType);

    void Awake() override;
    void OnDestroy() override;

    std::vector<AudioSourceObject> _listAudioObj;
    GameDataMgr* m_oGameData = nullptr;
    bool m_bLoadMusicComplete = false;
    bool m_bLoadSoundComplete = false;
    engine::Handle<engine::GameObject> _oBackgroundAudio;

    std::shared_ptr<engine::AudioClip> _clickBtnClip;
    std::shared_ptr<engine::AudioClip> _levelupClip;
    std::shared_ptr<engine::AudioClip> _clipOverClip;
    std::shared_ptr<engine::AudioClip> _getrewardClip;
    std::shared_ptr<engine::AudioClip> _buyWrongClip;
    std::shared_ptr<engine::AudioClip> _barehandAttackClip;
    std::shared_ptr<engine::AudioClip> _barehandHitClip;

    static void Register();

  protected:
    // The registry's clip by name, loaded the first time and kept for the scene.
    std::shared_ptr<engine::AudioClip> CachedClip(const std::string& name);
    // Loads the clips of the entries marked preload.
    void PreloadClips(const std::vector<AudioEntry>& table);
    // Plays the type's entry of the table; false when the table has none.
    bool PlayFromTable(const std::vector<AudioEntry>& table, EuAudioType audioType);
    static bool IsMusic(EuAudioType audioType) {
        return audioType == EuAudioType::eu_ui_background || audioType == EuAudioType::eu_battle_bg;
    }

    static inline engine::Handle<BaseAudio> _instance;
    RESET_WITH_ENGINE(_instance);

  private:
    AudioSourceObject& FindCouldUseObj(EuAudioType audioType, bool isLoop, float duration);
    engine::AudioSource* BackgroundSource();
    engine::AudioSource* SourceOf(const AudioSourceObject& audioObj) const;

    std::map<std::string, std::shared_ptr<engine::AudioClip>> m_dictClip;
};

/*
 * Plays sounds through the current scene's BaseAudio and compares everything the mixer holds as
 * one line of text. StartScenes() stores the two volumes and then loads a scene, whose UIAudio
 * (menu) or TaskSceneAudio (level) becomes the instance that Audio() returns. Sound effects take
 * their sources from a pool that is reused, while the menu tune plays on the Platform object and
 * so survives a scene change. Most expectations rest on the text from Heard(), so both the order
 * and the volume of the voices count.
 */
#include <filesystem>

#include "ServiceFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/audio/TaskSceneAudio.h"
#include "foundation/audio/UIAudio.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"

using T = EuAudioType;

namespace {

// Platform brings its own AudioSource, which stays silent until UIAudio plays the menu tune on it.
const char* kMenuScene = R"({"objects": [
    {"name": "Platform", "components": [{"type": "AudioSource", "playOnAwake": false}, {"type": "Platform"}]},
    {"name": "Audio", "components": [{"type": "UIAudio"}]}]})";
const char* kLevelScene =
    R"({"objects": [{"name": "GameManager", "components": [{"type": "TaskSceneAudio"}]}]})";

class AudioTest : public ServiceTest {
  protected:
    // The menu and a level scene, the menu loaded with these volumes.
    void StartScenes(float sound, float music, const char* first = "Menu") {
        // The volumes are stored before the load, so the scene's audio component already finds
        // them when it starts.
        GameDataMgr::GetInstance()->SetSound(sound);
        GameDataMgr::GetInstance()->SetMusic(music);
        WriteScene("Menu", kMenuScene);
        WriteScene("Level", kLevelScene);
        // Both scenes are listed whichever one loads first, so a test can go on to "Level" by
        // name.
        engine::SceneManager::SetBuildList({"Menu", "Level"});
        engine::SceneManager::LoadNow(first);
    }
    // Asked for afresh at each use, because a scene load replaces the instance and a stored
    // pointer would dangle.
    static BaseAudio* Audio() { return BaseAudio::GetInstance(); }
    static std::string Heard() { return engine::AudioMixer::Describe(); }
    static int PoolSize() { return static_cast<int>(Audio()->_listAudioObj.size()); }
};

}  // namespace

TEST_F(AudioTest, SoundsAndMusicPlayAtTheSetVolumesAndTheListenerMutesThem) {
    StartScenes(0.5f, 0.8f);
    Audio()->Play(T::eu_ui_background);
    Audio()->Play(T::eu_click_btn);  // common, at 0.7
    Audio()->Play(T::eu_select);
    // Each voice is its setting times the clip's own level: the button is 0.5 x 0.7 = 0.35, the
    // page 0.5 x 1, and the tune follows the music setting of 0.8.
    EXPECT_EQ(Heard(), "menu@0.80,button@0.35,page@0.50");
    EXPECT_EQ(Audio()->_oBackgroundAudio.Get(), Platform::GetInstance()->gameObject());

    // The listener scales the output without touching the sources, so raising it to 1 brings back
    // exactly the earlier volumes.
    engine::AudioListener::SetVolume(0);  // the consent panel's mute
    EXPECT_EQ(Heard(), "menu@0.00,button@0.00,page@0.00");
    engine::AudioListener::SetVolume(1);
    EXPECT_EQ(Heard(), "menu@0.80,button@0.35,page@0.50");
}

TEST_F(AudioTest, MusicOnThePlatformObjectOutlivesTheSceneUntilTheNextTune) {
    StartScenes(1, 1);
    Audio()->Play(T::eu_ui_background);
    // A handle turns to none when its object is destroyed, which proves that the menu's audio is
    // gone while its tune plays on.
    engine::Handle<BaseAudio> menuAudio = Audio();
    engine::SceneManager::LoadScene("Level");
    Frames(2);
    EXPECT_TRUE(menuAudio.IsNone());
    ASSERT_NE(Audio(), nullptr);
    EXPECT_NE(dynamic_cast<TaskSceneAudio*>(Audio()), nullptr);
    EXPECT_EQ(Heard(), "menu@1.00");

    Audio()->Play(T::eu_ui_background);  // not a level sound
    Audio()->Play(T::eu_battle_bg);
    // Only the battle tune is left, so starting new music replaces the old tune instead of mixing
    // with it.
    EXPECT_EQ(Heard(), "battle@1.00");
}

TEST_F(AudioTest, NothingLoadsOrPlaysAtVolumeZeroUntilTheSettingRises) {
    StartScenes(0, 0);
    Audio()->Play(T::eu_click_btn);
    Audio()->Play(T::eu_ui_background);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Audio()->GetClip(T::eu_barehand_hit), nullptr);

    GameDataMgr::GetInstance()->SetSound(0.6f);
    GameDataMgr::GetInstance()->SetMusic(0.4f);
    Audio()->AdjustBackGround();  // also starts the menu tune
    Audio()->Play(T::eu_back_btn);
    EXPECT_EQ(Heard(), "menu@0.40,back_close@0.60");
    ASSERT_NE(Audio()->GetClip(T::eu_barehand_hit), nullptr);
    EXPECT_EQ(Audio()->GetClip(T::eu_barehand_hit)->name(), "fist_hit");
    EXPECT_EQ(Audio()->GetClip(T::eu_barehand_attack)->name(), "fist_go");
    // The sound is up here, so the null comes from the type and not from the volume.
    EXPECT_EQ(Audio()->GetClip(T::eu_knife), nullptr);

    GameDataMgr::GetInstance()->SetMusic(0);
    Audio()->AdjustBackGround();
    // Music turned down to 0 after it has started keeps its voice at 0.00, whereas at 0 from the
    // outset no voice is made.
    EXPECT_EQ(Heard(), "menu@0.00,back_close@0.60");
    // A setting of 0.01 already counts as off: the clip handed out at 0.6 is now refused.
    GameDataMgr::GetInstance()->SetSound(0.01f);
    EXPECT_EQ(Audio()->GetClip(T::eu_barehand_hit), nullptr);
}

TEST_F(AudioTest, ALoopPlaysOnceAtATimeAndOneShotsReuseEndedSources) {
    StartScenes(1, 1, "Level");
    for (int i = 0; i < 5; ++i) {
        Audio()->Play(T::eu_run);
        Frames(1);
    }
    // Five plays of a running loop leave one source, so callers may ask for it every frame.
    EXPECT_EQ(PoolSize(), 1);
    EXPECT_EQ(Heard(), "run@1.00");
    Audio()->Stop(T::eu_run);
    EXPECT_EQ(Heard(), "");
    // Stopping marks the slot eu_null but keeps it in the pool; the pistol below takes it over,
    // and the rifle needs a second one.
    EXPECT_EQ(Audio()->_listAudioObj[0]._euAudioType, T::eu_null);

    Audio()->Play(T::eu_pistol);
    Audio()->Play(T::eu_ak);
    EXPECT_EQ(PoolSize(), 2);  // the freed run source, then a new one
    EXPECT_EQ(Heard(), "gun@0.50,AK@0.50");
    Frames(60);  // both have ended
    Audio()->Play(T::eu_fast_run);
    EXPECT_EQ(PoolSize(), 2);
    // With both slots free again the first is taken, and the pool stays at 2.
    EXPECT_EQ(Audio()->_listAudioObj[0]._euAudioType, T::eu_fast_run);
    EXPECT_EQ(Heard(), "rush@0.70");
}

TEST_F(AudioTest, PauseStopsLoopsAndMusicAndResumeRestartsThem) {
    StartScenes(1, 1, "Level");
    Audio()->Play(T::eu_battle_bg);
    Audio()->Play(T::eu_heart);
    Audio()->Play(T::eu_bomb);  // 0.6 s, still playing at the pause
    // Lets the voices move past 0, without which the times checked below could not tell a restart
    // from a voice that simply went on.
    Frames(6);
    Audio()->Pause();
    EXPECT_EQ(Heard(), "bomb@1.00");
    Audio()->Resume();
    // The bomb never stopped, yet it is still listed after the two restarted voices, so the order
    // is not that of the latest start.
    EXPECT_EQ(Heard(), "battle@1.00,heart@1.00,bomb@1.00");
    auto voices = engine::AudioMixer::voices();
    EXPECT_FLOAT_EQ(voices[0].time, 0);  // from the start
    EXPECT_GT(voices[2].time, 0);        // neither stopped nor replayed
}

TEST_F(AudioTest, EachRegistryPlaysOnlyItsOwnSounds) {
    StartScenes(1, 1);
    // The cast to 99 stands for a type outside the enum, which must be ignored like the level's
    // own sounds.
    for (T type : {T::eu_battle_bg, T::eu_ak, T::eu_card_over, T::eu_barehand_hit, static_cast<T>(99)})
        Audio()->Play(type);
    EXPECT_EQ(Heard(), "");
    // In the menu eu_page plays the clip "button", while the clip "page" belongs to eu_select.
    Audio()->Play(T::eu_page);
    EXPECT_EQ(Heard(), "button@1.00");

    engine::SceneManager::LoadScene("Level");
    Frames(1);
    Platform::GetInstance()->GetComponent<engine::AudioSource>()->Stop();  // the menu tune
    for (T type : {T::eu_ui_background, T::eu_page, T::eu_card_over, T::eu_knife, static_cast<T>(-1)})
        Audio()->Play(type);
    EXPECT_EQ(Heard(), "");
    Audio()->Play(T::eu_clip_over);  // common, loaded on first use
    Audio()->Play(T::eu_trigger_warning);
    EXPECT_EQ(Heard(), "clip_over@1.00,warning@1.00");
}

TEST_F(AudioTest, EveryRegisteredClipIsShipped) {
    for (const auto* table : {&UIAudio::Table(), &TaskSceneAudio::Table()})
        for (const auto& entry : *table)
            EXPECT_FALSE(engine::Resources::Find(std::string("Audio/") + entry.clip, {".wav"}).empty())
                << entry.clip;
    // These names are looked up literally, in addition to the two tables.
    for (const char* name : {"menu", "battle", "button", "level_up", "get_reward", "buy_wrong", "clip_over",
                             "fist_go", "fist_hit"})
        EXPECT_FALSE(engine::Resources::Find(std::string("Audio/") + name, {".wav"}).empty()) << name;
}

TEST_F(AudioTest, AMissingClipIsLoggedOnceAndPlaysNothing) {
    // remove() deletes a link without touching its target and throws on a directory that still has
    // files, so Audio has to be a link or empty here. The empty folder made next leaves no clip to
    // find.
    std::filesystem::remove(root_ / "Audio");
    std::filesystem::create_directories(root_ / "Audio");
    engine::LogCapture log;
    StartScenes(1, 1, "Level");
    Audio()->Play(T::eu_door1);
    Audio()->Play(T::eu_door1);
    Audio()->Play(T::eu_run);
    Audio()->Play(T::eu_run);
    EXPECT_EQ(Heard(), "");
    // A missing clip takes no source from the pool, even for a loop asked for twice.
    EXPECT_EQ(PoolSize(), 0);
    EXPECT_EQ(log.Count("missing audio clip Audio/door1"), 1);
    EXPECT_EQ(log.Count("missing audio clip Audio/run"), 1);

    Start();  // a new launch over the same folders tells it again
    StartScenes(1, 1, "Level");
    Audio()->Play(T::eu_door1);
    // The capture spans both launches, so 2 means one line from each: the memory of reported clips
    // lasts for one launch.
    EXPECT_EQ(log.Count("missing audio clip Audio/door1"), 2);
}

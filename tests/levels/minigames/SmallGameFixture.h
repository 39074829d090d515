#pragma once
// A level-like scene for the mini-games: a UI root, the screen manager, the in-level manager and an
// audio registry that remembers what it was asked to play; games open through the manager's hand-off
// and their results are collected.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/UILabel.h"
#include "foundation/audio/BaseAudio.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "levels/minigames/BaseSmallGame.h"
#include "menus/levelselect/SelectLevelUI.h"
#include "support/GameFixture.h"

// Plays nothing; keeps the list of sounds asked for.
class EarAudio : public BaseAudio {
  public:
    void LoadMusicAudio() override {}
    void LoadSoundAudio() override {}
    void Play(EuAudioType audioType) override { heard.push_back(audioType); }
    std::vector<EuAudioType> heard;
};

class SmallGameTest : public GameTest {
  protected:
    void SetUp() override;

    // Every one-shot mini-game guide marked seen, so the games start without their tutorial.
    static void FinishGuides() {
        GuideProgressMgr* guide = GuideProgressMgr::GetInstance();
        guide->SaveFinishedNeedleUnlockGuide();
        guide->SaveFinishedTrimthreadGuide();
        guide->SaveFinishedRotateDataUnlockGuide();
        guide->SaveFinishedGuessDataUnlockGuide();
    }

    // Opens a game as a task would and runs its first frame.
    template <typename T = BaseSmallGame>
    T* Open(EuSmallGameType type) {
        mgr->ActiveSmallGame(type, [this](bool won) { results.push_back(won); });
        Frame();
        return dynamic_cast<T*>(BaseSmallGame::GetInstance());
    }

    static engine::GameObject* ChildOf(engine::Component* c, const std::string& path) {
        engine::Transform* t = c ? c->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static std::string TextOf(engine::Component* c, const std::string& path) {
        engine::GameObject* go = ChildOf(c, path);
        engine::UILabel* lab = go ? go->GetComponent<engine::UILabel>() : nullptr;
        return lab ? lab->text() : std::string("<no label>");
    }
    int Heard(EuAudioType type) const {
        return static_cast<int>(std::count(audio->heard.begin(), audio->heard.end(), type));
    }

    UIMgr* mgr = nullptr;
    GameMgr* level = nullptr;
    EarAudio* audio = nullptr;
    std::vector<bool> results;
};

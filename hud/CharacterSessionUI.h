#pragma once
// The conversation screen: pauses the level, stands the player's model (and the NPC's) on a small
// stage drawn on its own layer, and types the lines of a dialogue into two speech bubbles, one line per
// tap; after the last line the stage closes, the level resumes and the caller's action runs.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Delegates.h"
#include "foundation/dialog/SessionMgr.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
}  // namespace engine

class AnimControl;
class GameMgr;
class TypewriterEffect;

class CharacterSessionUI : public engine::Component {
  public:
    // The layer the stage's camera draws.
    static constexpr int STAGE_LAYER = 21;
    // Where a model waits while the other one speaks.
    static constexpr float OUT_OF_VIEW_X = -111.5f;

    static CharacterSessionUI* GetInstance() { return instance.Get(); }

    // Starts dialogue `taskId` with the first NPC of group `groupId`; `action` runs once when it ends.
    // An id the dialogue table lacks ends the conversation at once (the action still runs).
    void SetTask(int groupId, int taskId, ActionDelegate action);
    // Resumes the level and empties both bubbles, leaving them shown.
    void HideTaskHint();
    // The revive offer or the level's end comes first: an open conversation closes and the level runs
    // on; its action is kept for a revive, which counts the conversation as heard.
    void GiveWayToLevelEnd();
    // After a revive: the action kept by GiveWayToLevelEnd runs.
    void FinishOnRevive();
    bool IsOpen() const;

    // The player's line is on show (bubble A), else the NPC's (bubble B).
    bool IsHintA() const { return _bHintA; }
    engine::GameObject* GetDisplayRoot() const { return _objDisplayRoot.Get(); }
    engine::GameObject* GetPlayerModel() const { return _objPlayerModel.Get(); }
    engine::GameObject* GetNpcModel() const { return _objNpcModel.Get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Register();

  private:
    void OnClickNext();
    void ShowNextLine();
    void ArrangeStage(bool playerSpeaks);
    // The model of the group's first NPC; none when the level has no such group.
    void PutNpcOnStage(int groupId);
    void EndSession();
    // The distance of each model from the stage's middle: wider screens stand them further apart.
    static float StageHalfWidth();

    static inline engine::Handle<CharacterSessionUI> instance;
    RESET_WITH_ENGINE(instance);

    engine::Handle<engine::UILabel> m_labHintA;
    engine::Handle<engine::UILabel> m_labHintB;
    engine::Handle<TypewriterEffect> hintEffectA;
    engine::Handle<TypewriterEffect> hintEffectB;
    engine::Handle<engine::Transform> trsPosA;
    engine::Handle<engine::Transform> trsPosB;
    engine::Handle<engine::GameObject> m_objNextBtn;
    bool _bHintA = false;
    engine::Handle<engine::GameObject> _objDisplayRoot;
    engine::Handle<engine::GameObject> _objPlayerModel;
    engine::Handle<AnimControl> _animPlayer;
    engine::Handle<AnimControl> _animNpc;
    engine::Handle<engine::GameObject> _objNpcModel;
    std::unique_ptr<SessionMgr> m_oSessionMgr;
    engine::Handle<GameMgr> m_oGameMgr;
    ActionDelegate m_SessionCompleteDelegate;
    ActionDelegate m_HeldCompleteDelegate;
};

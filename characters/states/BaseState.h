#pragma once
// One player interaction state: whether it may be left now, whether the stick may move the player,
// whether a sneak kill runs and whether the player cannot be hit. Timed windows use real time, so a
// slowed time scale does not stretch them.
#include "characters/states/EuAttackInterface.h"
#include "engine/core/Handle.h"

class BaseEntity;
class PlayerMgr;

namespace INTERACTIONSTATE {

class BaseState {
  public:
    explicit BaseState(EuAttackInterface key);
    virtual ~BaseState() = default;

    EuAttackInterface m_euAttackInterface;
    engine::Handle<PlayerMgr> m_oPlayer;

    // Cancels the animation control's pending calls and waiting routines; every state starts so.
    virtual void EnterState();
    virtual void ExexuteState(BaseEntity* /*oAttackEntity*/, float /*damage*/) {}
    virtual void ExexuteState() {}
    virtual void QuitState() {}
    virtual bool IsPermitQuit() const { return true; }
    virtual bool IsPermitMove() const { return true; }
    virtual bool IsSneaking() const { return false; }
    virtual bool IsInvisible() const { return false; }

  protected:
    PlayerMgr* Player() const;
    static float Now();
};

}  // namespace INTERACTIONSTATE

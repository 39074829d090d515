#pragma once
// One task of a story step: where it is, its kind, and whether it is done. Main tasks run in the
// step's order under the shared marker; side tasks run beside them with their own marker.
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "levels/EuStepTaskType.h"

namespace engine {
class GameObject;
}
class SceneTaskCompleteState;

class StepTask {
  public:
    StepTask(EuStepTaskType type, const engine::Vector3& pos) : m_vtDestinationPos(pos), m_euTaskType(type) {}
    virtual ~StepTask();

    virtual void TriggerTask(SceneTaskCompleteState* state);
    virtual bool UpdateTaskState() = 0;

    bool IsCompleteTask() const { return m_bCompleteTask; }
    void SetToNoMainTask() { m_bMainTask = false; }
    void HideTargetPointFlag();
    // No living NPC pursues or attacks the player.
    static bool IsNoNPCInAccackState();
    // Squared distance of the player to the task's place; far away without a player.
    float PlayerDisSquare() const;
    // Within the squared distance and no NPC after the player: the action button may be offered.
    bool InRange(float disSquare) const { return PlayerDisSquare() < disSquare && IsNoNPCInAccackState(); }

    engine::Vector3 m_vtDestinationPos;
    EuStepTaskType m_euTaskType;
    float m_iTaskEndFadeTime = 2;  // seconds
    bool m_bMainTask = true;
    engine::Handle<engine::GameObject> _objNoMainLineTaskPoint;

  protected:
    // A callback for the HUD, a door or a mini-game that does nothing once the task is gone: those
    // may outlive the level object that owns the task.
    template <class F>
    auto Guarded(F f) const {
        return [life = std::weak_ptr<const bool>(m_pLife), f = std::move(f)](auto&&... args) {
            if (!life.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }

    bool m_bCompleteTask = false;

  private:
    std::shared_ptr<const bool> m_pLife = std::make_shared<const bool>(true);
};

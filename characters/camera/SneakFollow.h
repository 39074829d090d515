#pragma once
// A scripted camera flight around the victim of a sneak kill; the camera rig keeps one per sneak
// weapon, enters it with the victim and calls Follow after every frame until it quits. After the
// flight's own step the camera backs off along its line of sight (or, against a wall, widens its
// view) until the victim and the killer lie whole in the view: the flights are drawn for smaller
// figures than ours.
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class SneakFollow {
  public:
    SneakFollow(engine::Transform* trsCamera, engine::Camera* mainCamera);
    virtual ~SneakFollow() = default;

    virtual void EnterFollow(engine::Transform* target);
    virtual void FollowFun() = 0;
    virtual void QuitFollow();

    // One frame of the flight, only between entry and exit.
    void Follow();
    bool IsBegin() const { return m_bBegin; }

  protected:
    engine::Handle<engine::Transform> _trsCamera;
    engine::Handle<engine::Camera> _mainCamera;
    engine::Handle<engine::Transform> _trsTarget;
    bool m_bBegin = false;

  private:
    void FrameBodies();
    // Puts back the flight's own view and place where the framing changed them and nothing changed
    // them since.
    void UndoWidening();
    float m_fPathView = 0;             // degrees: the field of view the flight itself last set
    float m_fWidenedView = 0;          // degrees: the view the framing set last, 0 when it left it alone
    engine::Vector3 m_vtPathEye;       // world: where the flight last put the camera
    engine::Vector3 m_vtBackedOffEye;  // world: where the framing moved it from there
    bool m_bBackedOff = false;
};

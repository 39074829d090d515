#pragma once
// A scripted camera flight around the victim of a sneak kill; the camera rig keeps one per sneak
// weapon, enters it with the victim and calls Follow after every frame until it quits.
#include "engine/core/Handle.h"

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
    void Follow() {
        if (m_bBegin) FollowFun();
    }
    bool IsBegin() const { return m_bBegin; }

  protected:
    engine::Handle<engine::Transform> _trsCamera;
    engine::Handle<engine::Camera> _mainCamera;
    engine::Handle<engine::Transform> _trsTarget;
    bool m_bBegin = false;
};

#pragma once
// The widget groups of a menu screen that slide in when it shows and out before the next screen opens.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class MenuSlide {
  public:
    // Seconds of each slide.
    static constexpr float twnDuration = 0.35f;

    struct Group {
        engine::Handle<engine::GameObject> obj;
        engine::Vector3 initPos;  // off screen, local
        engine::Vector3 endPos;   // in place, local
    };

    // Keeps the group when the object exists.
    void Add(engine::GameObject* obj, engine::Vector3 initPos, engine::Vector3 endPos);
    // Every group jumps to its start and tweens to its place.
    void SlideIn() const;
    // Every group tweens back to its start.
    void SlideOut() const;

    const std::vector<Group>& groups() const { return m_listGroup; }

  private:
    std::vector<Group> m_listGroup;
};

#pragma once
// Remembers whether the renderer on its object is seen by some camera, from the engine's
// became-visible and became-invisible calls.
#include "engine/core/Component.h"

class ListenerRenderer : public engine::Component {
  public:
    bool m_bVisible = false;

    bool IsVisible() const { return m_bVisible; }

    void OnBecameVisible() override { m_bVisible = true; }
    void OnBecameInvisible() override { m_bVisible = false; }

    static void Register();
};

#pragma once
// One wire of the wire-cutting game with a bulb at its top and its bottom; it can be cut only while
// both bulbs are lit.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UISprite;
}

class ThreadItem : public engine::Component {
  public:
    engine::Handle<engine::UISprite> _spriteTopLightBright;
    engine::Handle<engine::UISprite> _spriteTopLightDark;
    engine::Handle<engine::UISprite> _spriteDownLightBright;
    engine::Handle<engine::UISprite> _spriteDownLightDark;
    engine::Handle<engine::UISprite> _spriteBreakThread;
    engine::Handle<engine::UISprite> _spriteConnectThread;  // the wire itself, also its button
    engine::Handle<engine::UISprite> _spriteTopBg;
    engine::Handle<engine::UISprite> _spriteDownBg;
    bool m_bThreadTrimmed = false;
    std::string _strBreakName;  // sprite of the cut wire

    // The wire shows `thread`; `breakName` is kept for the cut.
    void SetSpriteName(const std::string& breakName, const std::string& thread);
    void SetTopLightState(bool bright);
    void SetDownLightState(bool bright);
    bool IsTopLight() const;
    bool IsDownLight() const;
    // Cuts the wire when both bulbs are lit; false otherwise.
    bool TrimThread();

    void Start() override;
    static void Register();
};

/*
 * Keeps the look and state of one wire. Whether a bulb is lit is stored nowhere but in its bright
 * sprite's enabled flag, which the setters write and TrimThread reads back through IsLit.
 * SetSpriteName has to run before a cut, since it supplies the sprite the cut wire changes to.
 */
#include "levels/minigames/ThreadItem.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/ui/UISprite.h"

namespace {

// The two sprites of a bulb are switched as opposites, so one shows whenever the other is hidden.
void SetBulb(const engine::Handle<engine::UISprite>& bright, const engine::Handle<engine::UISprite>& dark,
             bool on) {
    if (engine::UISprite* s = bright.Get()) s->SetEnabled(on);
    if (engine::UISprite* s = dark.Get()) s->SetEnabled(!on);
}

// A missing bright sprite reads as unlit, so such a wire cannot be cut.
bool IsLit(const engine::Handle<engine::UISprite>& bright) {
    engine::UISprite* s = bright.Get();
    return s && s->enabled();
}

}  // namespace

void ThreadItem::Start() {
    m_bThreadTrimmed = false;
    // A mirrored look for about half the wires.
    if (engine::Random::Range(0, 101) % 2 == 0) {
        if (engine::UISprite* wire = _spriteConnectThread.Get()) {
            wire->transform()->SetLocalPosition({-13, 0, 0});
            // Half a turn about the vertical axis shows the sprite mirrored left to right.
            wire->transform()->SetLocalEulerAngles({0, 180, 0});
        }
    }
}

void ThreadItem::SetSpriteName(const std::string& breakName, const std::string& thread) {
    _strBreakName = breakName;
    if (engine::UISprite* wire = _spriteConnectThread.Get()) wire->SetSpriteName(thread);
}

void ThreadItem::SetTopLightState(bool bright) {
    SetBulb(_spriteTopLightBright, _spriteTopLightDark, bright);
}

void ThreadItem::SetDownLightState(bool bright) {
    SetBulb(_spriteDownLightBright, _spriteDownLightDark, bright);
}

bool ThreadItem::IsTopLight() const {
    return IsLit(_spriteTopLightBright);
}

bool ThreadItem::IsDownLight() const {
    return IsLit(_spriteDownLightBright);
}

bool ThreadItem::TrimThread() {
    if (!IsTopLight() || !IsDownLight()) return false;
    if (engine::UISprite* wire = _spriteConnectThread.Get()) wire->SetSpriteName(_strBreakName);
    // With both bulbs out, a second tap on the cut wire fails the test above.
    SetTopLightState(false);
    SetDownLightState(false);
    m_bThreadTrimmed = true;
    return true;
}

// The trimmed flag and the cut sprite's name are not registered; code sets them during play.
void ThreadItem::Register() {
    engine::TypeBuilder<ThreadItem>("ThreadItem")
        .Attr("_spriteTopLightBright", &ThreadItem::_spriteTopLightBright)
        .Attr("_spriteTopLightDark", &ThreadItem::_spriteTopLightDark)
        .Attr("_spriteDownLightBright", &ThreadItem::_spriteDownLightBright)
        .Attr("_spriteDownLightDark", &ThreadItem::_spriteDownLightDark)
        .Attr("_spriteBreakThread", &ThreadItem::_spriteBreakThread)
        .Attr("_spriteConnectThread", &ThreadItem::_spriteConnectThread)
        .Attr("_spriteTopBg", &ThreadItem::_spriteTopBg)
        .Attr("_spriteDownBg", &ThreadItem::_spriteDownBg);
}

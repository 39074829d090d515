#pragma once
// The on-screen stick: its base jumps to where the finger lands inside the joystick area, the thumb
// follows the finger within a circle and three static events report start, holding and release. The
// engine's virtual stick (arrow keys, scripts) holds it as a finger would, and only where a finger
// could reach it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class UIWidget;
}
class GameMgr;

class Joystick : public engine::Component {
  public:
    using JoystickEventHandler = engine::Event<Joystick*>;
    // One stick per level: the display listens to these.
    static inline JoystickEventHandler On_JoystickMoveStart;
    RESET_WITH_ENGINE(On_JoystickMoveStart);
    static inline JoystickEventHandler On_JoystickHolding;
    RESET_WITH_ENGINE(On_JoystickHolding);
    static inline JoystickEventHandler On_JoystickMoveEnd;
    RESET_WITH_ENGINE(On_JoystickMoveEnd);

    bool isRunInEditor = false;
    std::string joystickName = "UIJoystick";
    bool isLimitInCircle = true;
    int radius = 100;
    float minAlpha = 0.3f;
    engine::Vector2 joystickAxis;
    engine::Vector2 lastJoystickAxis;
    bool isForbid = false;
    bool isHolding = false;
    engine::Handle<engine::UIWidget> root;
    engine::Handle<engine::UIWidget> bg;
    engine::Handle<engine::UIWidget> thumb;
    engine::Handle<GameMgr> m_oGameMgr;

    const std::string& JoystickName() const { return joystickName; }
    bool IsLimitInCircle() const { return isLimitInCircle; }
    int Radius() const { return radius; }
    float MinAlpha() const { return minAlpha; }
    engine::Vector2 JoystickAxis() const { return joystickAxis; }
    engine::Vector2 LastJoystickAxis() const { return lastJoystickAxis; }
    bool IsForBid() const { return isForbid; }
    bool IsHolding() const { return isHolding; }

    void OnPress(bool pressed);
    void OnDrag(engine::Vector2 delta);
    // The stick's centre under the current touch, inside the area's limits.
    void SetJoyPos();
    // Where the centre may go so that the whole stick stays inside an area of that size. A radius
    // past half the area's smaller side is told, naming `file`, and kept at that half.
    void InitJoyPosLimitValue(int width, int height, const std::string& file);
    void CalculateJoystickAxis();
    void SetJoystickSize(int r);
    void Lighting(float alpha);
    void FadeOut(float from, float to);
    void OnFadeOutTween(float value);
    // A screen point on the UI camera, in the camera's own local space.
    static engine::Vector3 ScreenPos_to_UIPos(const engine::Vector3& screenPos);
    static engine::Vector3 ScreenPos_to_UIPos(const engine::Vector2& screenPos) {
        return ScreenPos_to_UIPos(engine::Vector3(screenPos.x, screenPos.y, 0));
    }
    // atan2(x, y): 0 straight up, positive to the right.
    float Axis2Angle(bool inDegree = true) const { return Axis2Angle(joystickAxis, inDegree); }
    static float Axis2Angle(engine::Vector2 axis, bool inDegree = true);

    int HorizontalMax() const { return _iHorizontalMax; }
    int HorizontalMin() const { return _iHorizontalMin; }
    int VerticalMax() const { return _iVerticalMax; }
    int VerticalMin() const { return _iVerticalMin; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Register();

  private:
    bool IsPaused();
    // Thumb and axis from a point in the parent's space.
    void PlaceThumb(const engine::Vector3& local);
    void Release(bool recalculate);
    // The virtual stick leans the thumb as a finger would; its release lets go of the stick.
    void FollowVirtualStick();

    int _iHorizontalMax = 0;
    int _iHorizontalMin = 0;
    int _iVerticalMax = 0;
    int _iVerticalMin = 0;
    bool m_bVirtualHeld = false;
};

#pragma once
// The value-tween helper: scale-to, move-to, rotate-to, punch-scale, punch-rotation and value-to on an
// object, driven by an option table; one component per running tween, which removes itself at the end.
// A new tween of a kind replaces a running one of the same kind on the object.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class ValueTween : public Component {
  public:
    enum class Kind { Scale, Move, Rotate, PunchScale, PunchRotation, Value };
    enum class Ease {
        Linear,
        EaseInQuad,
        EaseOutQuad,
        EaseInOutQuad,
        EaseInCubic,
        EaseOutCubic,
        EaseInOutCubic,
        EaseInSine,
        EaseOutSine,
        EaseInOutSine,
        EaseInExpo,
        EaseOutExpo,
        EaseInOutExpo,
        EaseOutBack,
        EaseOutBounce,
        Spring
    };
    enum class Loop { None, Loop, PingPong };

    // The option table. Use designated initialisers: ScaleTo(go, {.amount = {1.2f, 1.2f, 1}, .time = 0.2f}).
    struct Options {
        Vector3 amount{};  // target scale / position / Euler degrees, or the punch's size
        float from = 0;    // value-to
        float to = 1;      // value-to
        float time = 1;    // seconds; 0 jumps to the end
        float delay = 0;   // seconds
        Ease ease = Ease::EaseOutExpo;
        Loop loop = Loop::None;
        bool isLocal = true;  // move and rotate in the parent's space (else world)
        bool ignoreTimeScale = false;
        std::function<void(float)> onUpdate{};  // value-to: each step's value
        std::function<void()> onComplete{};     // when a tween without loop ends (not when stopped)
    };

    static ValueTween* ScaleTo(GameObject* object, Options options);
    static ValueTween* MoveTo(GameObject* object, Options options);
    static ValueTween* RotateTo(GameObject* object, Options options);
    // Shakes away from the current value and settles back on it.
    static ValueTween* PunchScale(GameObject* object, Options options);
    static ValueTween* PunchRotation(GameObject* object, Options options);
    // Calls onUpdate with values from `from` to `to`.
    static ValueTween* ValueTo(GameObject* object, Options options);

    // Stops every value tween on the object, or only those of a kind; no callbacks run.
    static void Stop(GameObject* object);
    static void Stop(GameObject* object, Kind kind);
    static void StopAll();
    static int Count(GameObject* object);
    static int Count(GameObject* object, Kind kind);

    // The eased fraction of t (0 to 1).
    static float Evaluate(Ease ease, float t);

    Kind kind() const { return kind_; }
    bool running() const { return running_; }
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    static void ClearRegistry() { live_.clear(); }

  private:
    static ValueTween* Start(GameObject* object, Kind kind, Options options);
    void Apply(float t);
    void Finish();

    Kind kind_ = Kind::Value;
    Options options_;
    Vector3 start_;
    float elapsed_ = 0;
    float delayLeft_ = 0;
    bool reverse_ = false;
    bool running_ = false;
    static inline std::vector<ValueTween*> live_;
};

}  // namespace engine

#pragma once
// A guard dog: trots between five points around where it was switched on, stands now and then,
// faces and barks at the player within 3 m, and can be sent to a poisoned donut that ends it.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Delegates.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine
class PlayerMgr;

class Dog : public engine::Component {
  public:
    std::string walk = "dog_walk";
    std::string stand = "dog_stand";
    std::string attack = "dog_attack";
    std::string die = "dog_die";  // not played
    std::string strPoisoning = "dog_poisoning";

    engine::Vector3 _vtInitPos;
    engine::Handle<engine::Transform> m_trs;
    engine::Handle<PlayerMgr> m_oPlayer;
    std::array<engine::Vector3, 5> arrPoint;
    float m_fRadiusSquare = 9;  // squared metres: the player within 3 m is noticed
    int pointIndex = 0;
    float speed = 1;  // m/s
    bool m_bPlayIdle = false;
    ActionDelegate UpdateEvent;
    engine::Vector3 _donutPos;
    engine::Handle<engine::GameObject> _objDonut;
    bool bToDonut = false;

    // One step of the normal behaviour: bark at a near player, else wander.
    void WanderState();
    void Wander();
    void ToEatDonut(engine::GameObject* donut);
    void ToEatPoisonDonut();
    void ResetPlayIdleFlag() { m_bPlayIdle = false; }
    void Died();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    static void Register();

  private:
    engine::Animation* Clips() const;
    void CrossFade(const std::string& clip);
    void SetWalkSpeed(float value);
};

/*
 * Drives the dog through UpdateEvent, a replaceable behaviour that Update runs each frame. Awake
 * sets it to WanderState, which barks at a near player or else walks between the points laid out
 * in OnEnable. ToEatDonut swaps in the walk to the donut, which ends by playing the poisoning
 * clip, queuing Died and clearing UpdateEvent. Delayed calls go by name, so their methods must be
 * listed in Register.
 */
#include "npc/dog/Dog.h"

#include "characters/player/PlayerMgr.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "levels/GameMgr.h"

engine::Animation* Dog::Clips() const {
    return GetComponent<engine::Animation>();
}

void Dog::CrossFade(const std::string& clip) {
    if (engine::Animation* anim = Clips()) anim->CrossFade(clip);
}

// Sets the ground speed and the walk clip's playback speed together, so the steps keep pace with
// the movement.
void Dog::SetWalkSpeed(float value) {
    speed = value;
    if (engine::Animation* anim = Clips())
        if (engine::AnimationState* state = anim->state(walk)) state->SetSpeed(value);
}

void Dog::Awake() {
    m_trs = transform();
    if (engine::Animation* anim = Clips())
        if (engine::AnimationState* state = anim->state(walk)) state->SetWrapMode(engine::WrapMode::Loop);
    UpdateEvent = [this] { WanderState(); };
}

void Dog::OnEnable() {
    engine::Transform* trs = transform();
    _vtInitPos = trs->position();
    SetWalkSpeed(1);
    // Lays out the centre and four points 2 m to the front, back, left and right. Enabled at (10,
    // 0, 10) facing +z, the dog gets (10, 0, 12), (10, 0, 8), (8, 0, 10) and (12, 0, 10), and
    // starts at (10, 0, 11).
    const engine::Vector3 f = trs->forward() * 2.0f, r = trs->right() * 2.0f;
    arrPoint = {_vtInitPos, _vtInitPos + f, _vtInitPos - f, _vtInitPos - r, _vtInitPos + r};
    trs->SetPosition(_vtInitPos + trs->forward());
    m_bPlayIdle = false;
    if (GameMgr* mgr = GameMgr::GetInstance()) mgr->AddDogToListenList(this);
}

void Dog::OnDisable() {
    if (GameMgr* mgr = GameMgr::GetInstance()) mgr->RemoveDogFromListenList(this);
}

void Dog::Start() {
    m_oPlayer = PlayerMgr::GetInstance();
}

void Dog::Update() {
    // A copy: the behaviour may replace itself while it runs.
    if (ActionDelegate run = UpdateEvent) run();
}

void Dog::WanderState() {
    PlayerMgr* player = m_oPlayer.Get();
    engine::Transform* trs = transform();
    if (player) {
        engine::Vector3 toPlayer = player->transform()->position() - trs->position();
        // Squares are compared to spare the root: at 2.5 m, 6.25 is below 9 and the dog barks.
        // Height counts here but is removed for the turn, so the dog does not tilt.
        if (toPlayer.sqrMagnitude() < m_fRadiusSquare) {
            player->IsFoundByDog(true);
            CrossFade(attack);
            toPlayer.y = 0;
            if (toPlayer.sqrMagnitude() > 1e-8f)
                trs->SetRotation(engine::Quaternion::Lerp(trs->rotation(),
                                                          engine::Quaternion::LookRotation(toPlayer),
                                                          4.0f * engine::Time::deltaTime()));
            return;
        }
        player->IsFoundByDog(false);
    }
    Wander();
}

void Dog::Wander() {
    if (m_bPlayIdle) return;
    engine::Transform* trs = transform();
    engine::Vector3 to = arrPoint[pointIndex] - trs->position();
    if (to.magnitude() < 1.0f) {
        // The upper bound is excluded, giving 0 to 4. Drawing the present point, one chance in
        // five, means a 3 second rest; another number becomes the next goal.
        int k = engine::Random::Range(0, 5);
        if (k == pointIndex) {
            CrossFade(stand);
            m_bPlayIdle = true;
            Invoke("ResetPlayIdleFlag", 3.0f);
        } else {
            pointIndex = k;
        }
        return;
    }
    engine::Vector3 dir = to.normalized();
    const float dt = engine::Time::deltaTime();
    trs->SetPosition(trs->position() + dir * speed * dt);
    trs->SetForward(engine::Vector3::Lerp(trs->forward(), dir, 4.0f * dt));
    CrossFade(walk);
}

void Dog::ToEatDonut(engine::GameObject* donut) {
    if (!donut) return;
    _objDonut = donut;
    // The place is copied, so the dog walks to where the donut lay when it was sent.
    _donutPos = donut->transform()->position();
    SetWalkSpeed(1.5f);
    bToDonut = true;
    UpdateEvent = [this] { ToEatPoisonDonut(); };
}

void Dog::ToEatPoisonDonut() {
    engine::Transform* trs = transform();
    if (bToDonut) {
        CrossFade(walk);
        engine::Vector3 v = _donutPos - trs->position();
        float d = v.magnitude();
        const float dt = engine::Time::deltaTime();
        if (d > 1e-6f) {
            trs->SetPosition(trs->position() + v / d * speed * dt);
            trs->SetForward(engine::Vector3::Lerp(trs->forward(), v, 4.0f * dt));
        }
        if (d < 0.5f) bToDonut = false;
        return;
    }
    CrossFade(strPoisoning);
    float length = 0;
    // A clip of 4 s at speed 2 lasts 2 s; a speed of zero would divide by zero, so the plain
    // length is used then.
    if (engine::Animation* anim = Clips())
        if (engine::AnimationState* state = anim->state(strPoisoning))
            length = state->speed() != 0 ? state->length() / state->speed() : state->length();
    // No component provides "DisappearDonut": the donut stays where it lies.
    Invoke("DisappearDonut", length / 2);
    Invoke("Died", length);
    // With no behaviour left this part runs once; otherwise each frame would queue Died again.
    UpdateEvent = nullptr;
}

void Dog::Died() {
    gameObject()->SetActive(false);
}

void Dog::Register() {
    engine::TypeBuilder<Dog>("Dog")
        .Method("ResetPlayIdleFlag", &Dog::ResetPlayIdleFlag)
        .Method("Died", &Dog::Died);
}

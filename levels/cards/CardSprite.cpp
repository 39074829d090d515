/*
 * Moves and animates the widget of one card. SetPoker gives it a CardType, whose sprite name
 * ShowCard puts on the widget; flights use position tweens, while turning over and pulsing run as
 * coroutines. ReverseRoutine and ScaleRoutine both write the local rotation, so they should not
 * overlap on one card.
 */
#include "levels/cards/CardSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UISprite.h"
#include "levels/cards/GambleUI.h"

namespace {

constexpr float FLY_TIME = 0.35f;

}  // namespace

void CardSprite::Awake() {
    _sprite = gameObject()->GetComponent<engine::UISprite>();
}

void CardSprite::SetPoker(std::shared_ptr<CardType> card) {
    _card = std::move(card);
    ShowCard();
}

void CardSprite::SetPos(engine::Vector3 pos, int depth, engine::Vector3 beginPos, bool IsShowCard) {
    _targetPos = pos;
    if (engine::UISprite* s = _sprite.Get()) s->SetDepth(depth);
    transform()->SetLocalPosition(beginPos);
    MoveToPoint(pos, FLY_TIME);
    // The face is set by name when the flight ends, not at the start. Until then the sprite stays
    // as the caller left it, which is how a card can fly face down.
    if (IsShowCard) Invoke("ShowCard", FLY_TIME);
}

void CardSprite::MoveToPoint(engine::Vector3 targetPos, float duration) {
    engine::TweenPosition::Begin(gameObject(), duration, targetPos);
}

void CardSprite::RotateToEuler(engine::Vector3 targetEuler, float duration) {
    if (auto* tw =
            engine::TweenRotation::Begin(gameObject(), duration, engine::Quaternion::Euler(targetEuler)))
        tw->PlayForward();
}

void CardSprite::ShowCard() {
    // Does nothing without a card, so a widget that never got SetPoker keeps its sprite.
    if (engine::UISprite* s = _sprite.Get(); s && _card) s->SetSpriteName(_card->_strName);
}

void CardSprite::ReverseCard() {
    StartCoroutine(ReverseRoutine());
}

engine::Routine CardSprite::ReverseRoutine() {
    engine::UISprite* s = _sprite.Get();
    if (!s) co_return;
    engine::Transform* t = transform();
    // The resting place is saved here and restored at the end, because both halves move the card.
    // Starting a turn while the card is still flying would save a point on the way.
    originalPos = t->localPosition();
    s->SetSpriteName(BACK_SPRITE);
    float half = static_cast<float>(s->width()) / 2;
    // First half: turning about the right edge until the card stands edge-on.
    s->SetPivot(engine::UIWidget::Pivot::Right);
    // With a width of 100 and the card centred at x 0, the right edge starts at 50 and slides to 0
    // while the card turns from 0 to 90 degrees.
    float startX = originalPos.x + half;
    float endX = startX - half;
    float p = 0;
    while (p < 1) {
        // Doubling the frame time makes p reach 1 in half a second. The last step may pass 1;
        // EvaluateNoLineCurve clamps it, so the half ends at exactly 90 degrees.
        p += 2 * engine::Time::deltaTime();
        float e = GambleUI::EvaluateNoLineCurve(p);
        t->SetLocalPosition({(1 - e) * startX + e * endX, originalPos.y, originalPos.z});
        t->SetLocalEulerAngles({0, 90 * e, 0});
        co_await engine::NextFrame();
    }
    // Second half: the face turns in about the left edge.
    s->SetPivot(engine::UIWidget::Pivot::Left);
    ShowCard();
    t->SetLocalPosition({originalPos.x - half, originalPos.y, originalPos.z});
    p = 0;
    while (p < 1) {
        p += 2 * engine::Time::deltaTime();
        float e = GambleUI::EvaluateNoLineCurve(p);
        // Runs from 270 to 360 rather than on from 90 to 180: both 90 and 270 are edge-on, but 360
        // leaves the face flat and not mirrored.
        t->SetLocalEulerAngles({0, 270 * (1 - e) + 360 * e, 0});
        co_await engine::NextFrame();
    }
    s->SetPivot(engine::UIWidget::Pivot::Center);
    t->SetLocalPosition(originalPos);
    t->SetLocalEulerAngles({0, 0, 0});
}

// The pulse always grows to 1.05, whatever is asked.
void CardSprite::PlayScaleAnim(float /*bigScale*/) {
    StartCoroutine(ScaleRoutine());
}

engine::Routine CardSprite::ScaleRoutine() {
    engine::TweenScale::Begin(gameObject(), 0.45f, {1.05f, 1.05f, 1});
    if (auto* shake =
            engine::TweenRotation::Begin(gameObject(), 1.0f, engine::Quaternion::Euler({0, 0, 10}))) {
        shake->SetStyle(engine::UITweener::Style::PingPong);
        shake->PlayForward();
    }
    co_await engine::WaitForSeconds(0.5f);
    engine::TweenScale::Begin(gameObject(), 0.45f, {1, 1, 1});
    co_await engine::WaitForSeconds(0.5f);
    // A ping-pong tween does not end by itself, so it is stopped here. This disables each tweener
    // on the object, a flight still under way included; the angle it stopped at is then cleared.
    for (engine::UITweener* tw : gameObject()->GetComponents<engine::UITweener>()) tw->SetEnabled(false);
    transform()->SetLocalEulerAngles({0, 0, 0});
    co_await engine::NextFrame();
}

void CardSprite::Register() {
    // The name has to match the string SetPos gives to Invoke.
    engine::TypeBuilder<CardSprite>("CardSprite").Method("ShowCard", &CardSprite::ShowCard);
}

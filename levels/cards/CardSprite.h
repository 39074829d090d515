#pragma once
// The widget of one playing card: flies to its place in a hand, shows its face, turns over and pulses.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "levels/cards/CardType.h"

namespace engine {
class UISprite;
}  // namespace engine

class CardSprite : public engine::Component {
  public:
    static constexpr const char* BACK_SPRITE = "beimian";

    const std::shared_ptr<CardType>& GetPoker() const { return _card; }
    // Also shows the face.
    void SetPoker(std::shared_ptr<CardType> card);

    // Puts the card at beginPos and flies it to pos over 0.35 s; a shown card turns face up on arrival.
    void SetPos(engine::Vector3 pos, int depth, engine::Vector3 beginPos, bool IsShowCard);
    void MoveToPoint(engine::Vector3 targetPos, float duration);
    void TweenPos(engine::Vector3 targetPos, float duration) { MoveToPoint(targetPos, duration); }
    void RotateToEuler(engine::Vector3 targetEuler, float duration);
    void ShowCard();
    void PlayScaleAnim(float bigScale);
    // Turns a face-down card up in two halves of 0.5 s each.
    void ReverseCard();

    void Awake() override;

    static void Register();

    engine::Handle<engine::UISprite> _sprite;
    std::shared_ptr<CardType> _card;
    engine::Vector3 _targetPos;
    engine::Vector3 originalPos;

  private:
    engine::Routine ReverseRoutine();
    engine::Routine ScaleRoutine();
};

#pragma once
// A face-down loot card of the success screen: its turning cost (or the free mark) on the back, the
// reward's icon, amount and name on the front, and the turn with its sounds and pulse.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "foundation/common/Delegates.h"

namespace engine {
class GameObject;
class TweenRotation;
class UILabel;
class UISprite;
}  // namespace engine

class CardItem : public engine::Component {
  public:
    // 1 dollars, 2 gold bars, 3 experience, 4 honor, else an equipment id; -1 when empty.
    int GetRewardType() const { return m_iRewardType; }
    // As given to SetCard, before the per-buy multiplier.
    int GetRewardCount() const { return m_iRewardCount; }
    bool GetIsFinishCard() const { return m_bFinishCard; }

    void SetCard(int type, int count);
    void SetEmpty();
    // 0 shows the free mark, otherwise the cost in gold bars.
    void SetReverCardSpend(int count);
    // Turns the card once; `actAfterReverse` runs when the turn has ended.
    void ReverseCard(ActionDelegate actAfterReverse);

    void Awake() override;

    static void Register();

  private:
    engine::Routine ReverseRoutine(ActionDelegate act);
    void ShowFront(bool show);

    engine::Handle<engine::TweenRotation> _twnRotationFrontSide;
    engine::Handle<engine::TweenRotation> _twnRotationReverseSide;
    engine::Handle<engine::UILabel> _labReverseFree;
    engine::Handle<engine::UILabel> _labReverseCount;
    engine::Handle<engine::UISprite> _spriteReverseIcon;
    engine::Handle<engine::UISprite> _spriteItem;
    engine::Handle<engine::UILabel> _labItemCount;
    engine::Handle<engine::UILabel> _labItemName;
    engine::Handle<engine::GameObject> m_objFront;
    engine::Handle<engine::GameObject> m_objReverse;
    bool m_bFinishCard = false;
    int m_iRewardType = -1;
    int m_iRewardCount = 0;
    int m_iShownSpend = 0;
};

#pragma once
// A floating damage or healing number: rises and fades, then hands itself back to the label pool.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class UILabel;
class TweenAlpha;
class TweenPosition;
}  // namespace engine

class ShowDamageValue : public engine::Component {
  public:
    engine::Handle<engine::GameObject> _objLab;  // the label object, set in the template

    // Shows the text in the colour and plays the rise and fade from their start.
    void UpdateValue(const std::string& txt, const engine::Color& color);
    void HideSelf();

    void Awake() override;

    static void Register();

  private:
    engine::Handle<engine::TweenAlpha> m_oAlpha;
    engine::Handle<engine::TweenPosition> m_oPositionAnim;
    engine::Handle<engine::UILabel> m_lab;
    bool m_bResetToBegin = false;  // used once already
    engine::Handle<engine::GameObject> objParent;
};

#pragma once
// The tutorial overlay: dims the screen, lifts the widgets a step points at above the dimmer, pulses a
// circle with a tapping finger, shows a hint, and a few special presentations (swipe arrow, minimap
// route, item copies, joystick circle, faint and bare dimmers). It only presents and reports taps.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Delegates.h"

namespace engine {
class GameObject;
class Transform;
class TweenPosition;
class TweenScale;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace engine

class EquipItemInfo;
class SigninItem;

class TutorialUI : public engine::Component {
  public:
    // The live overlay; null before the first opening in a scene.
    static TutorialUI* GetInstance() { return instance.Get(); }

    // True while the overlay object is active (the level clock stops meanwhile).
    bool IsActiveTutorial() const;
    // The overlay is open with its dimmer shown: no touch reaches what lies under it.
    bool IsDimming() const;
    // The object, or one it lies in, was lifted above the dimmer by a presentation.
    bool Lifts(const engine::GameObject* obj) const;

    // Positions are local to the overlay. Every presentation is ignored while it already shows.
    // Click guide: lifts the objects above the dimmer (they answer their own taps) and pulses the
    // circle at `position`.
    void GuideTriggerClick(engine::Vector3 position, const std::vector<engine::GameObject*>& objs);
    // Ignored for an empty text.
    void ActiveHint(const std::string& text, engine::Vector3 position);
    void GuideTriggerSlideScreen();
    void ActiveJoystickGuide(engine::Vector3 position, engine::GameObject* joystick);
    // A copy of the item that cannot be used, pulsing; a tap on the dimmer runs `act`.
    void TriggerClickInEquipUIGrid(engine::Vector3 position, engine::Vector3 scale, EquipItemInfo* item,
                                   ActionDelegate act);
    void TriggerDailyBonusGuide(engine::Vector3 position, engine::Vector3 scale, SigninItem* item,
                                ActionDelegate act);
    // Raises the minimap above the dimmer with a route arrow drawing itself at `arrowPos` (local to the
    // minimap widget) and a shrinking focus frame.
    void TriggerMinimapGuide(engine::GameObject* smallMap, engine::Vector3 arrowPos,
                             engine::Vector3 arrowEuler, ActionDelegate act);
    // The circle over a faint dimmer (alpha 0.1).
    void TriggerNeedleGuide(ActionDelegate act, engine::Vector3 position);
    // The dimmer alone.
    void TriggerMonitorGuide(ActionDelegate act);
    // Ends every presentation, puts lifted objects back and closes the overlay. The stored tap action
    // stays for the next tap on the dimmer.
    void EndClick();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Register();

    ActionDelegate clickEvent;  // run once by the next tap on the dimmer
    float _fRouteFillAmount = 0;
    float _fPercent = 0;
    float _factor = 0.65f;  // focus frame phase per second
    int maxWidth = 240;
    int maxHeight = 240;
    int minWidth = 120;
    int minHeight = 120;
    bool _bToMin = true;
    float _fInitAlpha = 1;

    bool m_bTriggerClick = false;
    bool m_bTriggerSlide = false;
    bool m_bTriggerEquipItemClick = false;
    bool m_bTriggerDailyBonus = false;
    bool m_bShowSmallMapGuide = false;
    bool m_bActiveJoystick = false;
    bool m_bShowHint = false;
    bool m_bShowNeedleGuide = false;
    bool m_bShowMonitorGuide = false;

  private:
    // A circle with its finger and the loop that pulses them.
    struct ClickMarks {
        engine::Handle<engine::Transform> area;
        engine::Handle<engine::TweenScale> twnCircle;
        engine::Handle<engine::UISprite> circle;
        engine::Handle<engine::UISprite> finger;
        engine::Handle<engine::TweenPosition> twnFinger;
        engine::RoutineRef loop;
    };

    void BindClickMarks(engine::GameObject* area, ClickMarks& marks);
    void ShowFirstCircle(engine::Vector3 position);
    void HideFirstCircle();
    void ShowSecondCircle(engine::Vector3 position);
    void HideSecondCircle();
    void StopLoop(ClickMarks& marks);
    engine::Routine ClickLoop(ClickMarks* marks, bool fromReset);
    void SetDimmer(bool on);
    void OnClickBg();
    // A copy of a template under the overlay that shows but takes no touches.
    engine::GameObject* AddShowCopy(const char* path, engine::Vector3 position, engine::Vector3 scale);
    // Back under a remembered parent; a parent that is gone leaves the object where it is.
    static void PutBack(engine::GameObject* obj, engine::Transform* parent);
    void UpdateRouteEffect(float dt);

    static inline engine::Handle<TutorialUI> instance;
    RESET_WITH_ENGINE(instance);

    engine::Handle<engine::UISprite> _spriteBg;
    ClickMarks m_oClick;
    ClickMarks m_oClick2;
    engine::Handle<engine::UISprite> _spriteArrow;
    engine::Handle<engine::TweenPosition> _twnArrow;
    engine::Handle<engine::UISprite> _spriteRouteArrowInminimap;
    engine::Handle<engine::UISprite> _spriteFocusFrame;
    engine::Handle<engine::UISprite> _spriteTopFrame;
    engine::Handle<engine::UILabel> _labHint;

    std::vector<engine::Handle<engine::GameObject>> arrTmpChildrenObj;
    std::vector<engine::Handle<engine::Transform>> arrTrsOriginParent;
    engine::Handle<engine::GameObject> tmpKnifeEquipItem;
    engine::Handle<engine::GameObject> _objSigninItem;
    engine::Handle<engine::UIPanel> _oSmappMapPanel;
    int m_iSmallMapPanelDepth = 0;  // the minimap panel's depth before the guide raised it
    engine::Handle<engine::GameObject> _objJoystick;
    engine::Handle<engine::Transform> _trsJoyParent;
};

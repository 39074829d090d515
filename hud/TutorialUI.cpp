/*
 * Runs the tutorial overlay: a guide call shows its marks over the screen, and one EndClick takes
 * them all down again. Awake finds the widgets by name and hides them; a Trigger or Active call
 * then checks its own flag, sets it and shows what it needs, so several presentations can run at
 * once on the same dimmer and circle. A tap on the dimmer goes to OnClickBg, which runs the action
 * in clickEvent; the guides share that one slot, so the latest action given replaces the one
 * before. EndClick goes through the flags, undoes what is set and closes the overlay through
 * UIMgr.
 */
#include "hud/TutorialUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITouchCollider.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/common/Saturating.h"
#include "foundation/screens/UILogic.h"
#include "foundation/screens/UIMgr.h"
#include "menus/equip/EquipItemInfo.h"
#include "menus/rewards/SigninItem.h"

namespace {

engine::GameObject* ObjectOf(const engine::Component* c) {
    return c ? c->gameObject() : nullptr;
}

// A widget missing from the tree is skipped, so callers hand over their handles without checking
// them first.
void ShowWidget(engine::Component* widget, bool on) {
    if (widget) UILogic::ActiveUI(widget->gameObject(), on);
}

}  // namespace

// Parents count too: an overlay that is itself active under an inactive parent answers false.
bool TutorialUI::IsActiveTutorial() const {
    return gameObject()->activeInHierarchy();
}

// Both conditions are needed: the swipe arrow or a hint alone leaves the dimmer off, and then this
// is false although the overlay is open.
bool TutorialUI::IsDimming() const {
    const engine::UISprite* dimmer = _spriteBg.Get();
    return IsActiveTutorial() && dimmer && dimmer->isActiveAndEnabled();
}

// Reads the present parent chain, not the lists of lifted objects, so it covers the joystick and
// the item copies as well. It turns false again once EndClick has put an object back under a
// parent outside the overlay. Null answers false.
bool TutorialUI::Lifts(const engine::GameObject* obj) const {
    return obj && obj->transform()->IsChildOf(transform());
}

void TutorialUI::Awake() {
    instance = this;
    engine::Transform* root = transform();
    _spriteBg = DescendantComponent<engine::UISprite>(root, "SpriteBg");
    if (engine::Transform* area = root->FindDeep("ClickArea")) BindClickMarks(area->gameObject(), m_oClick);
    if (engine::Transform* area = root->FindDeep("ClickArea2")) BindClickMarks(area->gameObject(), m_oClick2);
    _spriteArrow = DescendantComponent<engine::UISprite>(root, "SpriteArrow");
    _twnArrow = DescendantComponent<engine::TweenPosition>(root, "SpriteArrow");
    _spriteRouteArrowInminimap = DescendantComponent<engine::UISprite>(root, "routeArrowInminimap");
    _spriteFocusFrame = DescendantComponent<engine::UISprite>(root, "FocusInminimap");
    _spriteTopFrame = DescendantComponent<engine::UISprite>(root, "FocusTopInminimap");
    _labHint = DescendantComponent<engine::UILabel>(root, "LabelHint");

    // The marks start hidden whatever state the template left them in, so an opened overlay shows
    // only what a guide turns on.
    ShowWidget(_spriteArrow.Get(), false);
    SetDimmer(false);
    UILogic::InactiveUI(ObjectOf(m_oClick.area.Get()));
    UILogic::InactiveUI(ObjectOf(m_oClick2.area.Get()));
    ShowWidget(_spriteTopFrame.Get(), false);
    ShowWidget(_spriteFocusFrame.Get(), false);
    ShowWidget(_spriteRouteArrowInminimap.Get(), false);
    ShowWidget(_labHint.Get(), false);

    if (engine::UISprite* bg = _spriteBg.Get()) {
        // The listener holds a handle, not a bare pointer: a tap that arrives after the overlay is
        // gone finds null and does nothing.
        engine::Handle<TutorialUI> self(this);
        engine::UIEventListener::Get(bg->gameObject())->onClick = [self](engine::GameObject*) {
            if (TutorialUI* s = self.Get()) s->OnClickBg();
        };
    }
}

void TutorialUI::OnDestroy() {
    // An overlay that woke later has already taken the slot in Awake; the check keeps the old one
    // from clearing it.
    if (instance.Get() == this) instance.Reset();
}

void TutorialUI::BindClickMarks(engine::GameObject* area, ClickMarks& marks) {
    marks.area = area->transform();
    // The circle's group carries the scale tween; its own child of the same name the sprite.
    if (engine::Transform* group = area->transform()->Find("SpriteCircle")) {
        marks.twnCircle = group->gameObject()->GetComponent<engine::TweenScale>();
        engine::Transform* sprite = group->Find("SpriteCircle");
        // Without an inner child the sprite is looked for on the group itself.
        marks.circle = (sprite ? sprite : group)->gameObject()->GetComponent<engine::UISprite>();
    }
    if (engine::Transform* finger = area->transform()->Find("SpriteFinger")) {
        marks.finger = finger->gameObject()->GetComponent<engine::UISprite>();
        marks.twnFinger = finger->gameObject()->GetComponent<engine::TweenPosition>();
    }
}

void TutorialUI::OnClickBg() {
    if (!clickEvent) return;
    // The action is moved out and the slot emptied before the call, because the action may start a
    // guide that stores the next one; clearing afterwards would wipe it. A second tap finds the
    // slot empty and does nothing.
    ActionDelegate act = std::move(clickEvent);
    clickEvent = nullptr;
    act();
}

void TutorialUI::SetDimmer(bool on) {
    ShowWidget(_spriteBg.Get(), on);
}

// Stores no tap action of its own, so clickEvent stays as it was. Each object should be listed
// once: a second entry would record the overlay as its parent, and EndClick would return it there.
void TutorialUI::GuideTriggerClick(engine::Vector3 position, const std::vector<engine::GameObject*>& objs) {
    if (m_bTriggerClick) return;
    m_bTriggerClick = true;
    arrTmpChildrenObj.clear();
    arrTrsOriginParent.clear();
    for (engine::GameObject* obj : objs) {
        if (!obj) continue;
        // Both lists grow together, so entry i of one belongs to entry i of the other, and a null
        // object is skipped in both. The parent has to be read before SetParent replaces it.
        arrTmpChildrenObj.emplace_back(obj);
        arrTrsOriginParent.emplace_back(obj->transform()->parent());
        // Under the overlay the object draws and takes touches above the dimmer.
        obj->transform()->SetParent(transform(), true);
    }
    ShowFirstCircle(position);
}

void TutorialUI::ActiveHint(const std::string& text, engine::Vector3 position) {
    // The first hint stays until EndClick; another text given meanwhile is dropped.
    if (text.empty() || m_bShowHint) return;
    engine::UILabel* label = _labHint.Get();
    // Leaves before the flag is set, so a missing label does not count as a hint on show.
    if (!label) return;
    m_bShowHint = true;
    label->transform()->SetLocalPosition(position);
    label->SetText(text);
    ShowWidget(label, true);
}

void TutorialUI::GuideTriggerSlideScreen() {
    if (m_bTriggerSlide) return;
    m_bTriggerSlide = true;
    ShowWidget(_spriteArrow.Get(), true);
    if (engine::TweenPosition* tween = _twnArrow.Get()) {
        // Rewound first, so a later swipe lesson does not go on from where the last one stopped.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void TutorialUI::ActiveJoystickGuide(engine::Vector3 position, engine::GameObject* joystick) {
    if (m_bActiveJoystick) return;
    m_bActiveJoystick = true;
    // With no joystick the dimmer and circle still show, and EndClick then has nothing to put
    // back.
    if (joystick) {
        _objJoystick = joystick;
        _trsJoyParent = joystick->transform()->parent();
        joystick->transform()->SetParent(transform(), true);
    }
    SetDimmer(true);
    ShowSecondCircle(position);
}

engine::GameObject* TutorialUI::AddShowCopy(const char* path, engine::Vector3 position,
                                            engine::Vector3 scale) {
    engine::GameObject* copy = engine::UITools::AddChild(gameObject(), path);
    // The callers accept null: they still show the circle and store the tap action, only without a
    // picture.
    if (!copy) return nullptr;
    copy->transform()->SetLocalPosition(position);
    copy->transform()->SetLocalScale(scale);
    // A picture of the item, not the item: none of its parts take touches.
    for (engine::UITouchCollider* collider : copy->GetComponentsInChildren<engine::UITouchCollider>(true))
        collider->SetEnabled(false);
    return copy;
}

void TutorialUI::TriggerClickInEquipUIGrid(engine::Vector3 position, engine::Vector3 scale,
                                           EquipItemInfo* item, ActionDelegate act) {
    // The guard comes before the copy is made, so a repeated call neither adds a second copy nor
    // replaces the stored action.
    if (m_bTriggerEquipItemClick) return;
    m_bTriggerEquipItemClick = true;
    engine::GameObject* copy = AddShowCopy("UI/EquipItemWidget", position, scale);
    // Kept so that EndClick can destroy the copy; unlike a lifted object it has no parent to
    // return to.
    tmpKnifeEquipItem = copy;
    if (EquipItemInfo* cell = copy ? copy->GetComponent<EquipItemInfo>() : nullptr; cell && item)
        cell->UpdateUIState(*item);
    clickEvent = std::move(act);
    ShowFirstCircle(position);
}

void TutorialUI::TriggerDailyBonusGuide(engine::Vector3 position, engine::Vector3 scale, SigninItem* item,
                                        ActionDelegate act) {
    if (m_bTriggerDailyBonus) return;
    m_bTriggerDailyBonus = true;
    engine::GameObject* copy = AddShowCopy("UI/SignInItem", position, scale);
    _objSigninItem = copy;
    if (SigninItem* cell = copy ? copy->GetComponent<SigninItem>() : nullptr; cell && item)
        cell->UpdateUI(*item);
    clickEvent = std::move(act);
    ShowFirstCircle(position);
}

void TutorialUI::TriggerMinimapGuide(engine::GameObject* smallMap, engine::Vector3 arrowPos,
                                     engine::Vector3 arrowEuler, ActionDelegate act) {
    if (m_bShowSmallMapGuide) return;
    m_bShowSmallMapGuide = true;
    engine::UIPanel* overlayPanel = GetComponent<engine::UIPanel>();
    if (smallMap) {
        // The minimap's own panel goes above the overlay's, so the map shows through the dimmer.
        if (engine::UIPanel* panel = smallMap->GetComponent<engine::UIPanel>()) {
            // The panel and its depth are saved before the raise, for EndClick to restore. With
            // the overlay at depth 4 the map goes to 5; without an overlay panel it goes to 1. The
            // saturating add keeps the largest int from wrapping round to a negative depth.
            _oSmappMapPanel = panel;
            m_iSmallMapPanelDepth = panel->depth();
            panel->SetDepth(AddSaturating(overlayPanel ? overlayPanel->depth() : 0, 1));
        }
        if (engine::UISprite* arrow = _spriteRouteArrowInminimap.Get())
            arrow->transform()->SetParent(smallMap->transform(), false);
        // The arrow and the top frame move into the minimap, so their positions are local to it.
        // The focus frame stays under the overlay, which is why the map's world position is
        // converted to overlay coordinates for it.
        if (engine::UISprite* top = _spriteTopFrame.Get()) {
            top->transform()->SetParent(smallMap->transform(), false);
            top->transform()->SetLocalPosition({0, 0, 0});
        }
        if (engine::UISprite* focus = _spriteFocusFrame.Get())
            focus->transform()->SetLocalPosition(
                transform()->InverseTransformPoint(smallMap->transform()->position()));
    }
    ShowWidget(_spriteTopFrame.Get(), true);
    SetDimmer(true);
    ShowWidget(_spriteRouteArrowInminimap.Get(), true);
    ShowWidget(_spriteFocusFrame.Get(), true);
    if (engine::UISprite* arrow = _spriteRouteArrowInminimap.Get()) {
        arrow->transform()->SetLocalPosition(arrowPos);
        arrow->transform()->SetLocalEulerAngles(arrowEuler);
    }
    clickEvent = std::move(act);
    _fRouteFillAmount = 0;
    _fPercent = 0;
    _bToMin = true;
    // A step of zero time applies the start state at once: an empty arrow and a 240 by 240 frame,
    // instead of the sizes left by an earlier guide until the next Update.
    UpdateRouteEffect(0);
}

void TutorialUI::TriggerNeedleGuide(ActionDelegate act, engine::Vector3 position) {
    if (m_bShowNeedleGuide) return;
    m_bShowNeedleGuide = true;
    clickEvent = std::move(act);
    ShowFirstCircle(position);
    if (engine::UISprite* bg = _spriteBg.Get()) {
        // The flag check above also protects this value: a second run would save the faint 0.1 as
        // the normal alpha, and EndClick would restore that.
        _fInitAlpha = bg->alpha();
        bg->SetAlpha(0.1f);
    }
}

void TutorialUI::TriggerMonitorGuide(ActionDelegate act) {
    if (m_bShowMonitorGuide) return;
    m_bShowMonitorGuide = true;
    clickEvent = std::move(act);
    SetDimmer(true);
}

void TutorialUI::PutBack(engine::GameObject* obj, engine::Transform* parent) {
    // A parent can be marked destroyed while its pointer is still not null, so both are tested.
    if (obj && parent && !parent->gameObject()->destroyed()) obj->transform()->SetParent(parent, true);
}

// Each block undoes one presentation and clears its flag, so that guide can be shown again. Blocks
// whose flag is not set are skipped, and a call with nothing on show just closes the overlay.
void TutorialUI::EndClick() {
    if (m_bTriggerClick) {
        for (size_t i = 0; i < arrTmpChildrenObj.size(); ++i)
            PutBack(arrTmpChildrenObj[i].Get(), arrTrsOriginParent[i].Get());
        arrTmpChildrenObj.clear();
        arrTrsOriginParent.clear();
        HideFirstCircle();
        m_bTriggerClick = false;
    }
    if (m_bTriggerSlide) {
        ShowWidget(_spriteArrow.Get(), false);
        m_bTriggerSlide = false;
    }
    if (m_bTriggerEquipItemClick) {
        if (engine::GameObject* copy = tmpKnifeEquipItem.Get()) engine::Destroy(copy);
        tmpKnifeEquipItem.Reset();
        HideFirstCircle();
        m_bTriggerEquipItemClick = false;
    }
    if (m_bTriggerDailyBonus) {
        if (engine::GameObject* copy = _objSigninItem.Get()) engine::Destroy(copy);
        _objSigninItem.Reset();
        HideFirstCircle();
        m_bTriggerDailyBonus = false;
    }
    if (m_bShowSmallMapGuide) {
        // Back to the depth saved before the raise, which puts the map in its old order among the
        // panels.
        if (engine::UIPanel* panel = _oSmappMapPanel.Get()) panel->SetDepth(m_iSmallMapPanelDepth);
        _oSmappMapPanel.Reset();
        // These two were moved into the minimap and must come home, or they would stay part of its
        // tree. The focus frame never left the overlay.
        if (engine::UISprite* arrow = _spriteRouteArrowInminimap.Get())
            arrow->transform()->SetParent(transform(), false);
        if (engine::UISprite* top = _spriteTopFrame.Get()) top->transform()->SetParent(transform(), false);
        ShowWidget(_spriteTopFrame.Get(), false);
        ShowWidget(_spriteRouteArrowInminimap.Get(), false);
        ShowWidget(_spriteFocusFrame.Get(), false);
        SetDimmer(false);
        m_bShowSmallMapGuide = false;
    }
    if (m_bActiveJoystick) {
        PutBack(_objJoystick.Get(), _trsJoyParent.Get());
        _objJoystick.Reset();
        _trsJoyParent.Reset();
        SetDimmer(false);
        HideSecondCircle();
        m_bActiveJoystick = false;
    }
    if (m_bShowHint) {
        ShowWidget(_labHint.Get(), false);
        m_bShowHint = false;
    }
    if (m_bShowNeedleGuide) {
        HideFirstCircle();
        SetDimmer(false);
        // The dimmer is shared, so without this the next guide would also get the faint one.
        if (engine::UISprite* bg = _spriteBg.Get()) bg->SetAlpha(_fInitAlpha);
        m_bShowNeedleGuide = false;
    }
    if (m_bShowMonitorGuide) {
        SetDimmer(false);
        m_bShowMonitorGuide = false;
    }
    // Comes last, when the borrowed objects are back under their own parents and do not close with
    // the overlay.
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveTutorialUI();
}

void TutorialUI::ShowFirstCircle(engine::Vector3 position) {
    if (engine::Transform* area = m_oClick.area.Get()) area->SetLocalPosition(position);
    ShowWidget(m_oClick.circle.Get(), true);
    ShowWidget(m_oClick.finger.Get(), true);
    SetDimmer(true);
    // One loop per set of marks: an old loop left running would set the same alpha and tweens
    // against the new one.
    StopLoop(m_oClick);
    m_oClick.loop = StartCoroutine(ClickLoop(&m_oClick, true));
}

void TutorialUI::HideFirstCircle() {
    ShowWidget(m_oClick.circle.Get(), false);
    ShowWidget(m_oClick.finger.Get(), false);
    SetDimmer(false);
    // The loop only starts the tweens, so stopping it does not stop a tween already under way;
    // they are switched off here.
    if (engine::TweenScale* t = m_oClick.twnCircle.Get()) t->SetEnabled(false);
    if (engine::TweenPosition* t = m_oClick.twnFinger.Get()) t->SetEnabled(false);
    StopLoop(m_oClick);
}

void TutorialUI::ShowSecondCircle(engine::Vector3 position) {
    if (engine::Transform* area = m_oClick2.area.Get()) area->SetLocalPosition(position);
    ShowWidget(m_oClick2.circle.Get(), true);
    ShowWidget(m_oClick2.finger.Get(), true);
    if (engine::TweenScale* t = m_oClick2.twnCircle.Get()) t->SetEnabled(false);
    if (engine::TweenPosition* t = m_oClick2.twnFinger.Get()) t->SetEnabled(false);
    StopLoop(m_oClick2);
    m_oClick2.loop = StartCoroutine(ClickLoop(&m_oClick2, false));
}

// Leaves the dimmer alone, unlike HideFirstCircle; EndClick turns it off itself.
void TutorialUI::HideSecondCircle() {
    ShowWidget(m_oClick2.circle.Get(), false);
    ShowWidget(m_oClick2.finger.Get(), false);
    StopLoop(m_oClick2);
}

void TutorialUI::StopLoop(ClickMarks& marks) {
    // Works for a loop that was never started or has already ended. The reference is cleared
    // either way.
    if (marks.loop.valid() && !marks.loop.done()) StopCoroutine(marks.loop);
    marks.loop = {};
}

engine::Routine TutorialUI::ClickLoop(ClickMarks* marks, bool fromReset) {
    // The finger presses in, then lifts while the circle pulses out, over and over.
    auto circleAlpha = [marks](float a) {
        if (engine::UISprite* c = marks->circle.Get()) c->SetAlpha(a);
    };
    auto fingerForward = [marks] {
        engine::TweenPosition* f = marks->twnFinger.Get();
        if (f) f->PlayForward();
        return f ? f->duration() : 0.0f;
    };
    if (fromReset) {
        if (engine::TweenPosition* f = marks->twnFinger.Get()) f->ResetToBeginning();
        if (engine::TweenScale* c = marks->twnCircle.Get()) c->ResetToBeginning();
    }
    circleAlpha(0);
    co_await engine::WaitForSeconds(fingerForward());
    for (;;) {
        circleAlpha(1);
        if (engine::TweenPosition* f = marks->twnFinger.Get()) f->PlayReverse();
        engine::TweenScale* c = marks->twnCircle.Get();
        if (c) c->PlayForward();
        co_await engine::WaitForSeconds(c ? c->duration() : 0.0f);
        // Fetched again through the handle, since the tween may have been destroyed during the
        // wait. The circle is rewound and hidden while the finger presses.
        if (engine::TweenScale* c2 = marks->twnCircle.Get()) c2->ResetToBeginning();
        circleAlpha(0);
        co_await engine::WaitForSeconds(fingerForward());
    }
}

void TutorialUI::Update() {
    if (m_bShowSmallMapGuide) UpdateRouteEffect(engine::Time::deltaTime());
}

void TutorialUI::UpdateRouteEffect(float dt) {
    // The arrow fills in 1 / 0.7, about 1.43 s, and starts again. The wrap keeps the remainder:
    // 1.05 becomes 0.05.
    _fRouteFillAmount += dt * 0.7f;
    if (_fRouteFillAmount > 1) _fRouteFillAmount -= 1;
    if (engine::UISprite* arrow = _spriteRouteArrowInminimap.Get()) arrow->SetFillAmount(_fRouteFillAmount);
    _fPercent += _factor * dt;
    if (_fPercent >= 1) _fPercent -= 1;
    if (engine::UISprite* focus = _spriteFocusFrame.Get()) {
        float p = _fPercent;
        // Blends from the largest to the smallest size: at p = 0.25 the width is 0.75 * 240 + 0.25
        // * 120 = 210. At the wrap the frame jumps back to full size and shrinks again, about
        // every 1.54 s.
        int w = static_cast<int>((1 - p) * static_cast<float>(maxWidth) + p * static_cast<float>(minWidth));
        int h = static_cast<int>((1 - p) * static_cast<float>(maxHeight) + p * static_cast<float>(minHeight));
        focus->SetDimensions(w, h);
    }
}

void TutorialUI::Register() {
    engine::TypeBuilder<TutorialUI>("TutorialUI");
}

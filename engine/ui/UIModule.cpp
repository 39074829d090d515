/*
 * Registers the component types with the type registry, hooks the toolkit into the engine's frame
 * and puts its shared state back to a clean start. Input reaches the widgets through the Input
 * hook, which runs UIEventSystem::ProcessFrame, while the Reset hook runs the same cleanup that
 * Install itself performs. The two hook ids live at file scope so that a later Install can find
 * and remove what an earlier one added.
 */
#include "engine/ui/UIModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragDropItem.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScriptDriver.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITouchCollider.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/ValueTween.h"

namespace engine {
namespace {

// Ids returned by Engine::AddHook; they stay 0 until the first Install, which therefore passes 0
// to RemoveHook.
int g_inputHook = 0;
int g_resetHook = 0;

// Shared by Install and the Reset hook, so both drop the same state: the event system's and the
// scripted fingers still held down.
void ClearState() {
    UIEventSystem::Reset();
    UIScriptDriver::Reset();
}

}  // namespace

void UIModule::Install() {
    // Bases before the types that name them.
    UIWidget::Register();
    UISprite::Register();
    UITexture::Register();
    UILabel::Register();
    UIPanel::Register();
    UIRoot::Register();
    UICamera::Register();
    UITouchCollider::Register();
    UIEventListener::Register();
    UIButton::Register();
    UIProgressBar::Register();
    UISlider::Register();
    UIScrollBar::Register();
    UIToggle::Register();
    UIScrollView::Register();
    UIDragScrollView::Register();
    UIGrid::Register();
    UIDragDropItem::Register();
    UITweener::Register();
    TweenPosition::Register();
    TweenScale::Register();
    TweenRotation::Register();
    TweenAlpha::Register();
    TweenColor::Register();

    Resources::RegisterLoader<UIAtlas>([](std::string_view path) { return UIAtlas::FromFile(path); });

    // A second Install without a Reset replaces the hooks instead of doubling them.
    Engine::RemoveHook(g_inputHook);
    Engine::RemoveHook(g_resetHook);
    // Runs after the old hooks are gone and before the new ones exist, so the first Input phase
    // after this starts without leftovers from an earlier session.
    ClearState();
    g_inputHook = Engine::AddHook(FramePhase::Input, &UIEventSystem::ProcessFrame);
    g_resetHook = Engine::AddHook(FramePhase::Reset, &ClearState);
    UIScriptDriver::Install();
}

}  // namespace engine

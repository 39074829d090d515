/*
 * Drives one scale tween on a chosen object from three keys, each acting on release. The tests are
 * independent and run in the order A, S, D, so D has the last word when several keys are released
 * in one frame.
 */
#include "menus/debug/TestTweenAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenScale.h"

void TestTweenAnim::Update() {
    engine::GameObject* obj = testObj.Get();
    if (!obj) return;
    if (engine::Input::GetKeyUp(engine::KeyCode::A)) {
        engine::TweenScale* tween = obj->GetComponent<engine::TweenScale>();
        // An existing tween is reused, so repeated presses don't stack several on the object.
        if (!tween) tween = obj->AddComponent<engine::TweenScale>();
        tween->from = {1, 1, 1};
        tween->to = {1.1f, 1.1f, 1.1f};
        tween->SetDuration(0.7f);
        tween->SetStyle(engine::UITweener::Style::PingPong);
        tween->PlayForward();
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::S))
        if (engine::TweenScale* tween = obj->GetComponent<engine::TweenScale>()) {
            tween->SetEnabled(true);
            tween->PlayForward();
        }
    if (engine::Input::GetKeyUp(engine::KeyCode::D))
        if (engine::TweenScale* tween = obj->GetComponent<engine::TweenScale>()) {
            // Stopped before the scale is restored, as a running tween would write its own value
            // over it.
            tween->SetEnabled(false);
            obj->transform()->SetLocalScale(tween->from);
        }
}

void TestTweenAnim::Register() {
    engine::TypeBuilder<TestTweenAnim>("TestTweenAnim").Attr("testObj", &TestTweenAnim::testObj);
}

/*
 * Keeps widget groups with two local positions each and tweens them from one to the other, passing
 * over groups whose object no longer exists.
 */
#include "menus/MenuSlide.h"

#include "engine/core/Transform.h"
#include "engine/ui/TweenPosition.h"

void MenuSlide::Add(engine::GameObject* obj, engine::Vector3 initPos, engine::Vector3 endPos) {
    if (obj) m_listGroup.push_back({obj, initPos, endPos});
}

void MenuSlide::SlideIn() const {
    for (const Group& g : m_listGroup) {
        engine::GameObject* obj = g.obj.Get();
        if (!obj) continue;
        // Set before the tween begins, so the slide starts off screen wherever the last one left
        // the group.
        obj->transform()->SetLocalPosition(g.initPos);
        engine::TweenPosition::Begin(obj, twnDuration, g.endPos);
    }
}

void MenuSlide::SlideOut() const {
    for (const Group& g : m_listGroup)
        if (engine::GameObject* obj = g.obj.Get()) engine::TweenPosition::Begin(obj, twnDuration, g.initPos);
}

/*
 * Hands out number labels and takes them back, ShowDamageValue returning itself through
 * GetInstance when its time is up. Awake has to run before the first spawn, since it publishes the
 * instance and loads the template.
 */
#include "foundation/pools/HPWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UITools.h"
#include "foundation/pools/ShowDamageValue.h"
#include "foundation/screens/UILogic.h"

void HPWidget::Awake() {
    _instance = this;
    _queueHPText.clear();
    _prefabHPText = engine::Prefab::Load(HP_TEXT_PATH);
}

void HPWidget::OnDestroy() {
    // Clears the handle only if it still points here, so a widget destroyed after another has
    // woken does not unregister its successor.
    if (_instance.Get() == this) _instance.Reset();
}

ShowDamageValue* HPWidget::SpawnInjureShowObject() {
    if (!_queueHPText.empty()) {
        ShowDamageValue* label = _queueHPText.front().Get();
        _queueHPText.pop_front();
        // A label destroyed while it waited is dropped, and a new one is made below.
        if (label && !label->gameObject()->destroyed()) {
            UILogic::ActiveUI(label->gameObject(), true);
            return label;
        }
    }
    if (!_prefabHPText) return nullptr;
    engine::GameObject* go = engine::UITools::AddChild(gameObject(), *_prefabHPText);
    return go ? go->GetComponent<ShowDamageValue>() : nullptr;
}

void HPWidget::RebackInjureShowObject(ShowDamageValue* oDamageShow) {
    if (!oDamageShow || oDamageShow->gameObject()->destroyed()) return;
    // Queued twice it would later go to two users at once.
    for (const auto& waiting : _queueHPText)
        if (waiting.Get() == oDamageShow) return;
    _queueHPText.emplace_back(oDamageShow);
    UILogic::InactiveUI(oDamageShow->gameObject());
}

void HPWidget::Register() {
    engine::TypeBuilder<HPWidget>("HPWidget");
}

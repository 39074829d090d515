#include "menus/fitting/MyWidgetScale.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIRoot.h"

float MyWidgetScale::InitAdaptedX() {
    if (g_bInit) {
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        g_fAdaptedX = w / h / 1.6666666f;
        g_bInit = false;
        g_iFactorWidth = engine::Screen::width();
        g_iFactorHeight = engine::Screen::height();
    }
    return g_fAdaptedX;
}

void MyWidgetScale::Awake() {
    Apply();
}

void MyWidgetScale::Update() {
    if (engine::Screen::width() != g_iFactorWidth || engine::Screen::height() != g_iFactorHeight) {
        g_bInit = true;
        InitAdaptedX();
    }
    if (g_fAdaptedX != m_fAppliedX) Apply();
}

void MyWidgetScale::Apply() {
    // A root that fits the design's width on a narrow screen shows more than the design's height:
    // the widget reaches the top and bottom edges too.
    float y = 1;
    if (const engine::UIRoot* root = engine::UIRoot::first())
        y = std::max(1.0f, root->activeHeight() / static_cast<float>(root->manualHeight()));
    m_fAppliedX = InitAdaptedX();
    transform()->SetLocalScale({m_fAppliedX, y, 1});
}

void MyWidgetScale::Register() {
    engine::TypeBuilder<MyWidgetScale>("MyWidgetScale");
}

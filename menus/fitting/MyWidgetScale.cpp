#include "menus/fitting/MyWidgetScale.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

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
    // Only across: a backdrop that must reach the top and bottom of a narrow screen is drawn tall
    // enough for it.
    m_fAppliedX = InitAdaptedX();
    transform()->SetLocalScale({m_fAppliedX, 1, 1});
}

void MyWidgetScale::Register() {
    engine::TypeBuilder<MyWidgetScale>("MyWidgetScale");
}

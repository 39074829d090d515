#include "menus/fitting/MyWidgetScale.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

float MyWidgetScale::InitAdaptedX() {
    if (g_bInit) {
        g_fAdaptedX = static_cast<float>(engine::Screen::width()) /
                      static_cast<float>(engine::Screen::height()) / 1.6666666f;
        g_bInit = false;
    }
    return g_fAdaptedX;
}

void MyWidgetScale::Awake() {
    transform()->SetLocalScale({InitAdaptedX(), 1, 1});
}

void MyWidgetScale::Register() {
    engine::TypeBuilder<MyWidgetScale>("MyWidgetScale");
}

#include "levels/minigames/DataItem.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UILabel.h"

engine::UILabel* DataItem::Label(int index) const {
    return index < static_cast<int>(_arrLabData.size()) ? _arrLabData[index].Get() : nullptr;
}

void DataItem::InitData(int data, int zEuler, ActionDelegate act) {
    int top = data / 1000 % 10;
    int right = data / 100 % 10;
    int bottom = data / 10 % 10;
    int left = data % 10;
    arrData = {top, left, bottom, right};
    for (int i = 0; i < 4; ++i)
        if (engine::UILabel* lab = Label(i)) lab->SetText(std::to_string(arrData[i]));
    m_iCurOffIndex = 0;
    engine::GameObject* bg = _objBg.Get();
    if (bg) m_vtBgCurEuler = bg->transform()->localEulerAngles();
    m_bRotating = false;
    for (int i = 0; i < 4; ++i)
        if (engine::UILabel* lab = Label(i); lab && bg) lab->transform()->SetParent(bg->transform(), true);
    if (zEuler != 0) StartCoroutine(Turn(m_vtBgCurEuler.z, m_vtBgCurEuler.z + zEuler, 0.1f, std::move(act)));
}

void DataItem::RotateData(ActionDelegate act) {
    if (m_bRotating) return;
    StartCoroutine(Turn(m_vtBgCurEuler.z, m_vtBgCurEuler.z + 90, ROTATE_TIME, std::move(act)));
}

void DataItem::ApplyAngle(float angle) {
    if (engine::GameObject* bg = _objBg.Get()) bg->transform()->SetLocalEulerAngles({0, 0, angle});
    for (int i = 0; i < 4; ++i)
        if (engine::UILabel* lab = Label(i)) lab->transform()->SetLocalEulerAngles({0, 0, -angle});
}

engine::Routine DataItem::Turn(float from, float to, float duration, ActionDelegate act) {
    m_bRotating = true;
    float ratio = 0;
    while (true) {
        ratio += engine::Time::deltaTime() / duration;
        if (ratio > 1) break;
        ApplyAngle(from * (1 - ratio) + to * ratio);
        co_await engine::NextFrame();
    }
    ApplyAngle(to);
    m_vtBgCurEuler.z = to;
    float normalised = std::fmod(to, 360.0f);
    if (normalised < 0) normalised += 360;
    int quarter = engine::Mathf::RoundToInt(normalised) / 90;
    m_iCurOffIndex = (4 - quarter) % 4;
    m_bRotating = false;
    if (act) act();
}

void DataItem::SetLabelAlpha(float alpha) {
    for (int i = 0; i < 4; ++i)
        if (engine::UILabel* lab = Label(i)) lab->SetAlpha(alpha);
}

void DataItem::Register() {
    engine::TypeBuilder<DataItem>("DataItem")
        .Attr("_arrLabData", &DataItem::_arrLabData)
        .Attr("_objBg", &DataItem::_objBg);
}

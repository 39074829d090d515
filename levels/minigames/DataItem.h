#pragma once
// One tile of the rotating-tiles game: a digit on each side that turns a quarter a tap, the digits
// staying upright.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Delegates.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class DataItem : public engine::Component {
  public:
    static constexpr float ROTATE_TIME = 0.3f;  // seconds of a tap's quarter turn

    // The side labels top, left, bottom, right, as the template has them.
    std::vector<engine::Handle<engine::UILabel>> _arrLabData;
    std::array<int, 4> arrData{};  // digits, in the order of the labels
    // Side k (0 top, 1 left, 2 bottom, 3 right) shows entry (offset + k) mod 4.
    int m_iCurOffIndex = 0;
    engine::Handle<engine::GameObject> _objBg;  // turns, carrying the labels
    engine::Vector3 m_vtBgCurEuler;             // degrees, counted on without wrapping
    bool m_bRotating = false;

    int TopData() const { return arrData[Side(0)]; }
    int LeftData() const { return arrData[Side(1)]; }
    int DownData() const { return arrData[Side(2)]; }
    int RightData() const { return arrData[Side(3)]; }
    engine::UILabel* TopLabel() const { return Label(Side(0)); }
    engine::UILabel* LeftLabel() const { return Label(Side(1)); }
    engine::UILabel* DownLabel() const { return Label(Side(2)); }
    engine::UILabel* RightLabel() const { return Label(Side(3)); }

    // A four-digit value: from the thousands down the top, right, bottom and left digits; the tile
    // then turns by zEuler degrees.
    void InitData(int data, int zEuler, ActionDelegate act);
    // A quarter turn counter-clockwise, then act; ignored while turning.
    void RotateData(ActionDelegate act);
    void SetLabelAlpha(float alpha);

    static void Register();

  private:
    int Side(int k) const { return (m_iCurOffIndex + k) % 4; }
    engine::UILabel* Label(int index) const;
    engine::Routine Turn(float from, float to, float duration, ActionDelegate act);
    void ApplyAngle(float angle);
};

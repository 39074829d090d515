#pragma once
// Where one character of a level layout stands, which way it faces, its body and the number that
// picks an NPC's starting behaviour.
#include <string_view>

#include "characters/entity/EuCharacter.h"
#include "engine/math/Vector3.h"

class Character {
  public:
    engine::Vector3 _Pos;
    engine::Vector3 _Euler;  // degrees
    EuCharacter _Character = EuCharacter::eu_police1;
    int m_reserveData = 0;

    // Reads "x,y,z,ex,ey,ez,t,r,"; false (logged, record untouched) when a number is missing or bad.
    bool UnSerialize_New(std::string_view str);
};

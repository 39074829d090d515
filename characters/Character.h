#pragma once
// Where one character of a level layout stands, which way it faces, its body and the number that
// picks an NPC's starting behaviour.
//
// Two text forms, every real first rounded by CommonData::FormatFloat and written with '.':
//   old form  "x,y,z|ex,ey,ez|t||"     (the character-layout files)
//   new form  "x,y,z,ex,ey,ez,t,r,"    (each member inside a group record)
// t is the EuCharacter value and r the reserve data, both decimal integers.
#include <string>
#include <string_view>

#include "characters/entity/EuCharacter.h"
#include "engine/math/Vector3.h"

class Character {
  public:
    engine::Vector3 _Pos;
    engine::Vector3 _Euler;  // degrees
    EuCharacter _Character = EuCharacter::eu_police1;
    int m_reserveData = 0;

    // Stores the pose and returns the old form.
    std::string Serialize(const engine::Vector3& pos, const engine::Vector3& euler);
    // Reads the old form; the reserve data is not in it and stays. False (logged "UNSERIALIZE
    // FAILED:  ", record untouched) for fewer than five pieces or a missing or bad number.
    bool UnSerialize(std::string_view str);
    // Stores the pose and returns the new form.
    std::string Serialize_New(const engine::Vector3& pos, const engine::Vector3& euler);
    // Reads the new form; false (logged, starting with `file`, record untouched) when a number is
    // missing or bad, or the pose lies outside the world.
    bool UnSerialize_New(std::string_view str, std::string_view file = {});

    // Whether reserve data picks a starting state of its own (1 to 13, or 100: pursuit at once); an NPC
    // with any other waits in pursuit without entering it.
    static bool ReserveChoosesState(int reserve) { return (reserve >= 1 && reserve <= 13) || reserve == 100; }

    // "x,y,z" of FormatFloat-rounded reals, without a trailing ','.
    static std::string FormatVector(const engine::Vector3& v);
};

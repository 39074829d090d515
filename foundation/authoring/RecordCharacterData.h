#pragma once
// A character placed in an authoring scene: its body and reserve data, written with the pose of
// its own object in world space.
#include <memory>
#include <string>

#include "engine/core/Component.h"

class Character;

class RecordCharacterData : public engine::Component {
  public:
    RecordCharacterData();
    ~RecordCharacterData() override;

    // The body and reserve data set in the authoring scene.
    Character& GetCharacter() { return *m_oCharacter; }
    void SetCharacterType(int type);
    void SetReserveData(int reserve);

    // The old text form, "x,y,z|ex,ey,ez|t||".
    std::string Serialize();
    // The new text form, "x,y,z,ex,ey,ez,t,r,", as the group records carry it.
    std::string Serialize_New();

    static void Register();

  private:
    std::unique_ptr<Character> m_oCharacter;
};

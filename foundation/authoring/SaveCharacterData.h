#pragma once
// Writes the character layout of an authoring scene: the old text form of every placed character
// among the object's children, each followed by ']', into "Data/" + the object's name + ".txt".
#include <string>

#include "engine/core/Component.h"

class SaveCharacterData : public engine::Component {
  public:
    static constexpr const char* DATA_FOLDER = "./Assets/Resources/Data/";

    void Start() override;
    // The file's text; a child without a placed character is skipped.
    std::string BuildText() const;

    static void Register();
};

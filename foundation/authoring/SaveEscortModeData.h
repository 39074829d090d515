#pragma once
// Writes an escort mission of an authoring scene: the path objects in order and the attackers'
// spawn points, as one escort record in "Data/" + the object's name + ".txt".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}
class AttackEscorterPoint;
class EscortMission;

class SaveEscortModeData : public engine::Component {
  public:
    static constexpr const char* DATA_FOLDER = "./Assets/Resources/Data/";

    SaveEscortModeData();
    ~SaveEscortModeData() override;

    std::unique_ptr<EscortMission> m_oEscortMission;  // made empty when the scene gives none
    std::vector<engine::Handle<engine::Transform>> _listPoint;
    std::vector<engine::Handle<AttackEscorterPoint>> _listAttackSpawnPoint;

    void Start() override;
    std::string BuildText();

    static void Register();
};

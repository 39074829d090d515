#pragma once
// The text form of one group record, as the level-authoring tool writes it into the display files
// and the level model reads it back:
//
//   type|counter|id|px,py,pz,ex,ey,ez,|x,y,z,x,y,z,...|character/character/...|
//
// type is "A", "B" or "C"; counter and id are decimal integers; the placement is the group
// object's position and euler angles; each point and each number of the placement is followed by
// ','; each member is its Character text in the new form followed by '/'. Every real is first
// rounded by CommonData::FormatFloat and written with '.' (12, 0.5, -3.25). A record never holds
// ']', which separates records in a display file.
//
// In an authoring scene the same class is the component of a group object: the members' fake
// models under `trsNPC`, the point markers under `trsPath`, rebuilt each frame from the member
// list and the point count the designer edits (GroupA, GroupB and GroupC add their kind).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/entity/EuCharacter.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "npc/group/Group.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace engine
class RecordCharacterData;

class BaseGroup : public engine::Component {
  public:
    // One member as the designer edits it.
    struct NPCData {
        EuCharacter m_euCharacterType = EuCharacter::eu_police1;
        int m_iReserveData = 0;
        engine::Handle<RecordCharacterData> m_oCharacter;  // its placed fake model
    };

    static constexpr char splitChar = ':';  // between a member object's index and the rest of its name

    engine::Handle<engine::Transform> trsNPC;   // holds the members' fake models
    engine::Handle<engine::Transform> trsPath;  // holds the point markers
    int m_iID = 0;
    std::vector<NPCData> m_arrNPCData;
    std::string _strHeadName;  // "GroupA_", "GroupB_" or "GroupC_"
    std::vector<engine::Handle<RecordCharacterData>> m_listCurUsedNPC;
    std::vector<engine::Handle<RecordCharacterData>> m_listCurNoUsedNPC;
    engine::Color _pathColor = engine::Color::white();
    int m_iPathPointCount = 0;
    std::vector<engine::Handle<engine::Transform>> m_listPathPoint;
    std::vector<engine::Handle<engine::Transform>> m_listNoUsePoint;
    bool bCheckNPC = false;
    bool bCheckPoint = false;

    // The group record of this object: its world pose, its markers' world positions and its members'
    // placements in the new form; a member without its fake model is logged and left out.
    std::string Serialize(const std::string& type, int counter);

    // Reads the layout already in the scene; the next member and point rebuilds are skipped.
    void CheckObject();
    void KeepTransform();
    void CreateNPC();
    virtual void CreatePoint();
    virtual void DrawPath();
    // A fake model of the type under trsNPC; null ("invalid type" logged) for another type.
    engine::GameObject* CloneCharacter(EuCharacter type);
    // id, ':', then the part of name after its first ':' (all of it without one).
    static std::string ChangeName(int id, const std::string& name);
    std::vector<engine::Handle<engine::Transform>> GetChildPoints(
        std::vector<engine::Handle<engine::Transform>>& inactive);
    std::vector<engine::Handle<RecordCharacterData>> GetCharacterChildCount(
        std::vector<engine::Handle<RecordCharacterData>>& inactive);
    // The member list as the scene data gives it: bodies and reserve data in member order.
    void SetMemberTypes(std::vector<int> types);
    void SetMemberReserves(std::vector<int> reserves);
    // The fake model of each body, "" for one without.
    static const char* FakeModelPath(EuCharacter type);

    void Update() override;

    static void Register();

  protected:
    // A new marker object; GroupB makes spheres in its colour.
    virtual engine::GameObject* NewPointObject();

  private:
    std::array<std::shared_ptr<engine::Prefab>, 5> m_arrFakeModel;  // loaded on first use

  public:
    // "x,y,z," with each component through FormatFloat.
    static std::string SerializeVector3(const engine::Vector3& v);
    // The record text of type, counter, id, placement, points and characters.
    static std::string Serialize(const Group& group);
    // None (logged) for a record with fewer than four fields or whose counter, id, placement or a
    // patrol point does not read or lies outside the world; a cut point ends the point list, bad
    // members are logged and skipped. `file` ("<file>: ") starts each line.
    static std::optional<Group> Unserialize(std::string_view record, std::string_view file = {});
};

// The authoring side of BaseGroup: reading the layout in the scene, rebuilding fake models and
// point markers from what the designer edits, drawing the path and writing the group record.
#include <algorithm>
#include <string>

#include "characters/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "foundation/authoring/LevelEditor.h"
#include "foundation/authoring/RecordCharacterData.h"
#include "foundation/common/EnumNames.h"
#include "foundation/common/TextNumber.h"
#include "npc/group/BaseGroup.h"

namespace {

// Shared by the code that names markers and by PointIndex, which reads the number back, so both
// must keep the same form.
constexpr const char* POINT_PREFIX = "point_";

// The index written before the first ':' of a member's name, or -1.
int MemberIndex(const std::string& name) {
    // "12:Police_1" gives 12. A missing colon is tested first because npos as a length would take
    // the whole name, and a plain "12" would then pass as an index.
    size_t colon = name.find(BaseGroup::splitChar);
    int index = -1;
    if (colon == std::string::npos || !TextNumber::ToInt(std::string_view(name).substr(0, colon), index))
        return -1;
    return index;
}

int PointIndex(const std::string& name) {
    int index = -1;
    // rfind with position 0 is a starts-with test: "point_7" gives 7, while "my_point_7" gives -1.
    if (name.rfind(POINT_PREFIX, 0) != 0 ||
        !TextNumber::ToInt(std::string_view(name).substr(std::string_view(POINT_PREFIX).size()), index))
        return -1;
    return index;
}

// Compares the objects behind the handles, so a spare that is collected again by a later scan is
// not listed twice.
template <typename T>
void AddOnce(std::vector<engine::Handle<T>>& list, T* item) {
    for (const auto& h : list)
        if (h.Get() == item) return;
    list.emplace_back(item);
}

}  // namespace

// The empty path doubles as the "no such model" answer that CloneCharacter tests. A new body needs
// a case here and room in m_arrFakeModel, which has five slots indexed by the enum value.
const char* BaseGroup::FakeModelPath(EuCharacter type) {
    switch (type) {
        case EuCharacter::eu_police1:
            return "FakeModel/Police_1";
        case EuCharacter::eu_prisoner1:
            return "FakeModel/Prisoner_1";
        case EuCharacter::eu_prisoner2:
            return "FakeModel/Prisoner_2";
        case EuCharacter::eu_prisoner3:
            return "FakeModel/Prisoner_3";
        case EuCharacter::eu_female_doctor:
            return "FakeModel/Femaledoctor_001_T";
        default:
            return "";
    }
}

// Gathers the live scene state into a Group and leaves the text to the static overload. Points are
// written in list order, which is the order of the path, and markers that no longer exist are
// passed over.
std::string BaseGroup::Serialize(const std::string& type, int counter) {
    Group group;
    group.m_strType = type;
    group.m_iSameGroupCounter = counter;
    group.m_iId = m_iID;
    group.m_vtPosition = transform()->position();
    group.m_vtEuler = transform()->eulerAngles();
    for (const auto& point : m_listPathPoint)
        if (engine::Transform* t = point.Get()) group.m_listPoints.push_back(t->position());
    for (size_t i = 0; i < m_arrNPCData.size(); ++i) {
        RecordCharacterData* record = m_arrNPCData[i].m_oCharacter.Get();
        if (!record) {
            engine::Log::Error("is null " + std::to_string(i) + "  " +
                               EnumToString(m_arrNPCData[i].m_euCharacterType) + "  ocharacter is null");
            continue;
        }
        // Works on a copy: the pose is taken from the model's transform, so the record holds where
        // the designer has put the model and not the pose stored in its character data.
        Character character = record->GetCharacter();
        character._Pos = record->transform()->position();
        character._Euler = record->transform()->eulerAngles();
        group.m_listCharacter.push_back(character);
    }
    return BaseGroup::Serialize(group);
}

// Sorts the children of trsNPC by their active flag: active ones are returned in child order,
// inactive ones join the caller's spare list. Children without a RecordCharacterData are ignored,
// and without trsNPC the result is empty.
std::vector<engine::Handle<RecordCharacterData>> BaseGroup::GetCharacterChildCount(
    std::vector<engine::Handle<RecordCharacterData>>& inactive) {
    std::vector<engine::Handle<RecordCharacterData>> active;
    engine::Transform* npc = trsNPC.Get();
    if (!npc) return active;
    for (int i = 0; i < npc->childCount(); ++i) {
        engine::GameObject* child = npc->GetChild(i)->gameObject();
        RecordCharacterData* record = child->GetComponent<RecordCharacterData>();
        if (!record) continue;
        if (child->activeSelf())
            active.emplace_back(record);
        else
            AddOnce(inactive, record);
    }
    return active;
}

// The same split for trsPath, except that every child counts as a marker whatever components it
// has.
std::vector<engine::Handle<engine::Transform>> BaseGroup::GetChildPoints(
    std::vector<engine::Handle<engine::Transform>>& inactive) {
    std::vector<engine::Handle<engine::Transform>> active;
    engine::Transform* path = trsPath.Get();
    if (!path) return active;
    for (int i = 0; i < path->childCount(); ++i) {
        engine::Transform* child = path->GetChild(i);
        if (child->gameObject()->activeSelf())
            active.emplace_back(child);
        else
            AddOnce(inactive, child);
    }
    return active;
}

// Rebuilds the lists from object names, since child order need not match member order. The two
// flags make the next CreateNPC and CreatePoint return at once, so the layout just read is not
// rebuilt in that pass.
void BaseGroup::CheckObject() {
    bCheckNPC = true;
    bCheckPoint = true;
    std::vector<engine::Handle<RecordCharacterData>> members = GetCharacterChildCount(m_listCurNoUsedNPC);
    // With no active model in the scene the member list stays as it was, and a later CreateNPC
    // builds models for its entries.
    if (!members.empty()) {
        m_arrNPCData.assign(members.size(), NPCData{});
        m_listCurUsedNPC.assign(members.size(), {});
        for (const auto& member : members) {
            RecordCharacterData* record = member.Get();
            const int index = MemberIndex(record->gameObject()->name());
            // The number of active models sets the valid range: with three, only the indexes 0 to
            // 2 fit the lists sized above.
            if (index < 0 || index >= static_cast<int>(members.size())) {
                engine::Log::Error("cannot read member " + record->gameObject()->name());
                continue;
            }
            m_arrNPCData[index] = {record->GetCharacter()._Character, record->GetCharacter().m_reserveData,
                                   member};
            m_listCurUsedNPC[index] = member;
        }
    }
    std::vector<engine::Handle<engine::Transform>> points = GetChildPoints(m_listNoUsePoint);
    // Without active markers m_iPathPointCount keeps its value, and CreatePoint later makes that
    // many.
    if (!points.empty()) {
        m_listPathPoint.assign(points.size(), {});
        for (const auto& point : points) {
            const int index = PointIndex(point.Get()->gameObject()->name());
            if (index < 0 || index >= static_cast<int>(points.size())) {
                engine::Log::Error("cannot read point " + point.Get()->gameObject()->name());
                continue;
            }
            m_listPathPoint[index] = point;
        }
        m_iPathPointCount = static_cast<int>(points.size());
    }
}

// Run each frame, so renaming the object or moving trsNPC by hand does not last. With the holder's
// position and rotation at zero, a model's local position is its offset from the group object.
void BaseGroup::KeepTransform() {
    gameObject()->SetName(_strHeadName + std::to_string(m_iID));
    if (engine::Transform* npc = trsNPC.Get()) {
        npc->SetLocalPosition({0, 0, 0});
        npc->SetLocalEulerAngles({0, 0, 0});
    }
}

// Replaces an old index instead of stacking a new one in front: (2, "0:Police_1") and (2,
// "Police_1") both give "2:Police_1".
std::string BaseGroup::ChangeName(int id, const std::string& name) {
    size_t colon = name.find(splitChar);
    return std::to_string(id) + splitChar + (colon == std::string::npos ? name : name.substr(colon + 1));
}

// Prefers a hidden spare of the same body over a new copy. The caller must still set its place,
// name and reserve data, because a spare keeps the name and data of its former use.
engine::GameObject* BaseGroup::CloneCharacter(EuCharacter type) {
    const char* path = FakeModelPath(type);
    engine::Transform* npc = trsNPC.Get();
    if (!*path) {
        engine::Log::Error("invalid type");
        return nullptr;
    }
    if (!npc) return nullptr;
    for (auto it = m_listCurNoUsedNPC.begin(); it != m_listCurNoUsedNPC.end(); ++it) {
        RecordCharacterData* spare = it->Get();
        if (!spare || spare->GetCharacter()._Character != type) continue;
        m_listCurNoUsedNPC.erase(it);
        spare->gameObject()->SetActive(true);
        spare->transform()->SetLocalPosition({0, 0, 0});
        return spare->gameObject();
    }
    // Reached only for a type that has a path, so the index stays with the bodies listed in
    // FakeModelPath.
    auto& prefab = m_arrFakeModel[static_cast<int>(type)];
    if (!prefab) prefab = engine::Prefab::Load(path);
    if (!prefab) return nullptr;
    engine::GameObject* obj = engine::Instantiate(*prefab, npc);
    obj->transform()->SetLocalPosition({0, 0, 0});
    RecordCharacterData* record = obj->GetComponent<RecordCharacterData>();
    // The component is what CreateNPC and the child scan look for; a model without it would not
    // count as a member.
    if (!record) record = obj->AddComponent<RecordCharacterData>();
    record->SetCharacterType(static_cast<int>(type));
    return obj;
}

// Brings the models in line with the member list, where entry i of m_arrNPCData belongs to entry i
// of m_listCurUsedNPC. Deleted models are dealt with first, then changed or added entries, then
// surplus models, and last the spares are destroyed.
void BaseGroup::CreateNPC() {
    if (bCheckNPC) {
        bCheckNPC = false;
        return;
    }
    // Fake models deleted in the scene shorten the member list.
    const size_t before = m_listCurUsedNPC.size();
    std::erase_if(m_listCurUsedNPC, [](const auto& h) { return !h.Get(); });
    if (m_listCurUsedNPC.size() != before) {
        // The entries are made anew from the surviving models and renumbered: if model 1 of 0, 1,
        // 2 was deleted, the old 2 becomes 1. Without this the loop below would create the deleted
        // model again.
        m_arrNPCData.clear();
        for (size_t i = 0; i < m_listCurUsedNPC.size(); ++i) {
            RecordCharacterData* record = m_listCurUsedNPC[i].Get();
            m_arrNPCData.push_back({record->GetCharacter()._Character, record->GetCharacter().m_reserveData,
                                    m_listCurUsedNPC[i]});
            record->gameObject()->SetName(ChangeName(static_cast<int>(i), record->gameObject()->name()));
        }
    }
    for (size_t i = 0; i < m_arrNPCData.size(); ++i) {
        NPCData& entry = m_arrNPCData[i];
        engine::Vector3 place;
        if (i < m_listCurUsedNPC.size()) {
            RecordCharacterData* cur = m_listCurUsedNPC[i].Get();
            // Body and reserve data both match, so the model is kept and only the entry's handle
            // is renewed.
            if (cur->GetCharacter()._Character == entry.m_euCharacterType &&
                cur->GetCharacter().m_reserveData == entry.m_iReserveData) {
                entry.m_oCharacter = m_listCurUsedNPC[i];
                continue;
            }
            // The replacement takes over this local position, so changing a member's body does not
            // move it.
            place = cur->transform()->localPosition();
            cur->gameObject()->SetActive(false);
            AddOnce(m_listCurNoUsedNPC, cur);
            // Taken out here and replaced at the same index below, which keeps the later models
            // lined up with their entries.
            m_listCurUsedNPC.erase(m_listCurUsedNPC.begin() + static_cast<long>(i));
        }
        engine::GameObject* obj = CloneCharacter(entry.m_euCharacterType);
        RecordCharacterData* record = obj ? obj->GetComponent<RecordCharacterData>() : nullptr;
        if (!record) continue;
        obj->transform()->SetLocalPosition(place);
        obj->SetName(ChangeName(static_cast<int>(i), obj->name()));
        // The comparison above looks at this value, so a model left with other reserve data would
        // be replaced again on the next frame.
        record->SetReserveData(entry.m_iReserveData);
        entry.m_oCharacter = record;
        // The min keeps the insert position within the list when it is shorter than i; inserting
        // past the end is undefined.
        m_listCurUsedNPC.insert(
            m_listCurUsedNPC.begin() + static_cast<long>(std::min(i, m_listCurUsedNPC.size())),
            engine::Handle<RecordCharacterData>(record));
    }
    // Cutting the member list from five to three hides models 4 and 3, in that order.
    while (m_listCurUsedNPC.size() > m_arrNPCData.size()) {
        if (RecordCharacterData* extra = m_listCurUsedNPC.back().Get()) {
            extra->gameObject()->SetActive(false);
            AddOnce(m_listCurNoUsedNPC, extra);
        }
        m_listCurUsedNPC.pop_back();
    }
    // Spares live only until here, so one can be reused within this pass but not in a later one.
    for (const auto& spare : m_listCurNoUsedNPC)
        if (RecordCharacterData* s = spare.Get()) engine::World::Get().DestroyImmediate(s->gameObject());
    // Markers hidden by CreatePoint go here too. As Update calls CreateNPC first, that happens on
    // the following frame.
    for (const auto& spare : m_listNoUsePoint)
        if (engine::Transform* s = spare.Get()) engine::World::Get().DestroyImmediate(s->gameObject());
    m_listCurNoUsedNPC.clear();
    m_listNoUsePoint.clear();
}

// The name is provisional: CreatePoint gives the marker its "point_" name. Overrides must return
// an object, since the result is used without a null check.
engine::GameObject* BaseGroup::NewPointObject() {
    return engine::GameObject::Create("point");
}

// Adds or hides markers at the end of the list until it has m_iPathPointCount of them, so earlier
// points keep their index and place.
void BaseGroup::CreatePoint() {
    if (bCheckPoint) {
        bCheckPoint = false;
        return;
    }
    engine::Transform* path = trsPath.Get();
    if (!path) return;
    const size_t before = m_listPathPoint.size();
    std::erase_if(m_listPathPoint, [](const auto& h) { return !h.Get(); });
    // A marker deleted in the scene lowers the count before the loops below compare it, or a new
    // one would be added at the end in its place. Deleting point_1 of five leaves a count of four
    // and the names point_0 to point_3.
    if (m_listPathPoint.size() != before) {
        m_iPathPointCount = static_cast<int>(m_listPathPoint.size());
        for (size_t i = 0; i < m_listPathPoint.size(); ++i)
            m_listPathPoint[i].Get()->gameObject()->SetName(POINT_PREFIX + std::to_string(i));
    }
    while (static_cast<int>(m_listPathPoint.size()) < m_iPathPointCount) {
        engine::Transform* marker = nullptr;
        // A spare may have been destroyed since it was listed, so handles are popped until a live
        // one turns up or none is left.
        while (!marker && !m_listNoUsePoint.empty()) {
            marker = m_listNoUsePoint.back().Get();
            m_listNoUsePoint.pop_back();
        }
        if (marker)
            marker->gameObject()->SetActive(true);
        else
            marker = NewPointObject()->transform();
        // The parent comes first because the local position set below is relative to it.
        marker->SetParent(path, false);
        marker->gameObject()->SetName(POINT_PREFIX + std::to_string(m_listPathPoint.size()));
        // The first marker starts at the holder's origin and each later one on top of its
        // predecessor, from where the designer moves it. Raising the count from 0 to 3 puts all
        // three at the origin.
        if (m_listPathPoint.empty())
            marker->SetLocalPosition({0, 0, 0});
        else
            marker->SetPosition(m_listPathPoint.back().Get()->position());
        m_listPathPoint.emplace_back(marker);
    }
    while (static_cast<int>(m_listPathPoint.size()) > m_iPathPointCount) {
        engine::Transform* surplus = m_listPathPoint.back().Get();
        // The handle is live here: dead ones were erased above, and the markers added since are
        // new or were checked.
        AddOnce(m_listNoUsePoint, surplus);
        surplus->gameObject()->SetActive(false);
        m_listPathPoint.pop_back();
    }
}

// Draws an open line: n markers give n - 1 segments, and the last is not joined to the first.
void BaseGroup::DrawPath() {
    if (m_listPathPoint.size() < 2) return;
    for (size_t i = 0; i + 1 < m_listPathPoint.size(); ++i) {
        engine::Transform* a = m_listPathPoint[i].Get();
        engine::Transform* b = m_listPathPoint[i + 1].Get();
        // A slot can be empty in the pass right after CheckObject, when a marker's name could not
        // be read and CreatePoint returned early.
        if (!a || !b) continue;
        a->gameObject()->SetName(POINT_PREFIX + std::to_string(i));
        LevelEditor::DrawLine(a->position(), b->position(), _pathColor);
    }
}

// The holder is reset before models are placed under it, and the path is drawn last so that it
// joins the markers as they stand after this frame's changes.
void BaseGroup::Update() {
    KeepTransform();
    CreateNPC();
    CreatePoint();
    DrawPath();
}

// The types decide the number of members: a shorter list drops the entries at the end.
void BaseGroup::SetMemberTypes(std::vector<int> types) {
    m_arrNPCData.resize(types.size());
    for (size_t i = 0; i < types.size(); ++i)
        m_arrNPCData[i].m_euCharacterType = static_cast<EuCharacter>(types[i]);
}

// Only ever lengthens the list, so a short list of reserves drops no member. Types and reserves
// can therefore be set in either order.
void BaseGroup::SetMemberReserves(std::vector<int> reserves) {
    if (m_arrNPCData.size() < reserves.size()) m_arrNPCData.resize(reserves.size());
    for (size_t i = 0; i < reserves.size(); ++i) m_arrNPCData[i].m_iReserveData = reserves[i];
}

// Members go through two setters taking plain integers, one list for bodies and one for reserve
// data, matched by index.
void BaseGroup::Register() {
    engine::TypeBuilder<BaseGroup>("BaseGroup")
        .Attr("trsNPC", &BaseGroup::trsNPC)
        .Attr("trsPath", &BaseGroup::trsPath)
        .Attr("m_iID", &BaseGroup::m_iID)
        .Attr("m_iPathPointCount", &BaseGroup::m_iPathPointCount)
        .Attr("memberTypes", &BaseGroup::SetMemberTypes)
        .Attr("memberReserves", &BaseGroup::SetMemberReserves);
}

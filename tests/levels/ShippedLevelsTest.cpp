// The shipped story levels and the survival layout against their scenes and tables: every step has
// born points, groups whose enemies have rows and layouts, tasks numbered from 1 that name groups,
// conversations, doors, cabinets and brake boxes that exist; every task and item stands on the
// scene's navigation mesh, reachable from the born point; together the levels use every kind; the
// camera's first view at each level's born point and at each conversation is clear, and in the
// scenes laid out for it nothing stands where the camera trails the player along the ways he walks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "characters/camera/CameraFollow.h"
#include "characters/camera/ThirdPersonFollow.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/common/Layer.h"
#include "foundation/dialog/SessionMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EnemyDataTable.h"
#include "foundation/tables/EquipInfoTable.h"
#include "foundation/tables/LevelInfoDataTable.h"
#include "foundation/tables/PlayerDataTable.h"
#include "levels/level/BaseLevel.h"
#include "levels/world/BaseDoor.h"
#include "levels/world/Cabinet.h"
#include "levels/world/SceneEntryMgr.h"
#include "npc/dog/Dog.h"
#include "npc/group/Group.h"
#include "support/GameFixture.h"

namespace {

struct Record {
    int id = 0, act = 0;
    std::vector<int> content;  // the '_' fields as numbers
    std::string text;
    engine::Vector3 pos;
};

struct ShippedLevel {
    int chapter = 0, level = 0;
    std::unique_ptr<BaseLevel> data;
    std::map<int, std::vector<Record>> records;  // by 1-based step

    std::string Name() const { return std::to_string(chapter) + "_" + std::to_string(level); }
    bool Story() const { return chapter == 1; }
};

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, sep);) out.push_back(part);
    if (!text.empty() && text.back() == sep) out.emplace_back();
    return out;
}

Record ParseRecord(std::string_view chunk) {
    Record r;
    std::vector<std::string> f =
        Split(std::string(chunk.substr(std::string_view(BaseLevel::STEP_DATA_PREFIX).size())), ',');
    r.id = std::stoi(f.at(0));
    r.act = std::stoi(f.at(1));
    r.text = f.at(2);
    if (!r.text.empty())
        for (const std::string& part : Split(r.text, '_')) r.content.push_back(std::stoi(part));
    r.pos = {std::stof(f.at(3)), std::stof(f.at(4)), std::stof(f.at(5))};
    return r;
}

const std::map<std::string, std::string> kSceneFiles = {
    {"prison", "DormitoryScene"},     {"playground", "OutdoorScene"}, {"warehouse", "WareHouseScene"},
    {"restroom", "AntechamberScene"}, {"office", "OfficeHall"},       {"archives", "ArchivesScene"},
    {"passageZ", "cj_zouLang01"},     {"passageU", "cj_zouLang02"},   {"passageL", "cj_zouLang03"},
    {"passageR", "cj_zouLang04"},     {"passageT", "cj_zouLang05"}};

// The most of the first view that anything before the player may cover.
constexpr float kMostCovered = 0.1f;

const std::set<int> kTaskActs = {1, 2, 3, 4, 13, 14, 15, 16, 17, 18};
const std::set<int> kGameTasks = {4, 14, 15, 16, 17, 18};

// The orbit camera's first place for a player standing at `feet` with the camera turned to `yaw`:
// its start pitch, behind and above his head as far as the pinch allows, in front of what stands there.
struct FirstView {
    engine::Vector3 eye, forward, right, up;
    float back = 0;  // metres from the head

    FirstView(const engine::Vector3& feet, float yaw) {
        const engine::Quaternion turn = engine::Quaternion::Euler(16, yaw, 0);
        forward = turn * engine::Vector3::forward();
        right = turn * engine::Vector3::right();
        up = turn * engine::Vector3::up();
        const engine::Vector3 head = feet + engine::Vector3(0, 1.8f, 0);
        back = ThirdPersonFollow::PINCHMOVE_NORMAL_DISTANCE;
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(head, -forward, hit, back, Mask(),
                                     engine::QueryTriggerInteraction::Ignore))
            back = hit.distance - 0.1f;
        eye = head - forward * back;
    }
    static int Mask() { return ~((1 << Layer::CHARACTER) | (1 << Layer::NPC)); }
    // Where a point lies across the picture (-1 to 1 over a 4:3 frame, the narrowest the game
    // shows) and how far ahead.
    float Across(const engine::Vector3& p) const {
        engine::Vector3 d = p - eye;
        return engine::Vector3::Dot(d, right) /
               (engine::Vector3::Dot(d, forward) * std::tan(kHalfFov) * kAspect);
    }
    float Ahead(const engine::Vector3& p) const { return engine::Vector3::Dot(p - eye, forward); }
    // The first solid thing on the sight line to `p`, nearer than `p` by a margin; null when clear.
    engine::Collider* Blocker(const engine::Vector3& p) const {
        engine::Vector3 d = p - eye;
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(eye, d.normalized(), hit, d.magnitude() - 0.3f, Mask(),
                                      engine::QueryTriggerInteraction::Ignore))
            return nullptr;
        return hit.collider;
    }
    // Whether someone standing at `feet` is on the sight line to `p`, short of it.
    bool Crosses(const engine::Vector3& p, const engine::Vector3& feet) const {
        if (Ahead(feet) > Ahead(p) - 0.3f) return false;
        for (int k = 1; k < 20; ++k) {
            engine::Vector3 at = engine::Vector3::Lerp(eye, p, k / 20.0f);
            engine::Vector3 off = at - feet;
            if (off.y < 1.8f && std::hypot(off.x, off.z) < 0.35f) return true;
        }
        return false;
    }
    // The share of the middle half of the 4:3 frame that something nearer than `depth` metres covers:
    // a prop, a wall, a slab overhead, any surface the camera sees before the player but the ground he
    // stands on. A corridor's walls stand at the frame's sides. `worst` names what covers most.
    float CoverShare(float depth, const engine::Vector3& feet, std::string* worst = nullptr) const {
        constexpr int kColumns = 40, kRows = 30;
        std::map<const engine::Collider*, int> covered;
        int total = 0;
        for (int i = kColumns / 4; i < kColumns * 3 / 4; ++i)
            for (int j = 0; j < kRows; ++j) {
                float x = (2 * (i + 0.5f) / kColumns - 1) * std::tan(kHalfFov) * kAspect;
                float y = (2 * (j + 0.5f) / kRows - 1) * std::tan(kHalfFov);
                engine::Vector3 ray = (forward + right * x + up * y).normalized();
                engine::RaycastHit hit;
                // Ahead, not along the slanted ray: the same depth across the frame.
                float reach = depth / engine::Vector3::Dot(ray, forward);
                if (engine::Physics::Raycast(eye, ray, hit, reach, Mask(),
                                             engine::QueryTriggerInteraction::Ignore) &&
                    !Ground(hit, feet) && !SeeThrough(hit.collider)) {
                    ++covered[hit.collider];
                    ++total;
                }
            }
        if (worst) {
            const auto most =
                std::max_element(covered.begin(), covered.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
            *worst = most == covered.end() ? "" : Name(most->first);
        }
        return static_cast<float>(total) / (kColumns / 2 * kRows);
    }
    // Fences are bars: the view passes between them.
    static bool SeeThrough(const engine::Collider* c) {
        return c->gameObject()->name().rfind("Fence_", 0) == 0;
    }
    // Floor facing up no higher than a step above the feet: what the player walks on.
    static bool Ground(const engine::RaycastHit& hit, const engine::Vector3& feet) {
        return hit.normal.y > 0.7f && hit.point.y < feet.y + 0.5f;
    }
    static std::string Name(const engine::Collider* c) {
        const engine::Transform* t = c->transform();
        return (t->parent() ? t->parent()->gameObject()->name() + "/" : "") + c->gameObject()->name();
    }

    static constexpr float kHalfFov = 25 * 3.14159265f / 180;  // the scene cameras' 50 degrees
    static constexpr float kAspect = 4.0f / 3;
};

class ShippedLevelsTest : public GameTest {
  protected:
    // The room's walls, the lintels over its doorways and its doors.
    static bool RoomShell(const engine::Collider* c) {
        const std::string& name = c->gameObject()->name();
        return name.rfind("Wall_", 0) == 0 || name.rfind("Lintel_", 0) == 0 ||
               c->GetComponentInParent<BaseDoor>();
    }
    // What keeps the camera from trailing a player standing at `feet`: anything but a wall of the room
    // on its way back from his head (which pulls it in), or anything on its sight lines to his head and
    // chest. Empty when nothing does.
    static std::string Hindrance(const engine::Transform* cam, const engine::Vector3& feet,
                                 const engine::Vector3& head, float back) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(head, -cam->forward(), hit, back, FirstView::Mask(),
                                     engine::QueryTriggerInteraction::Ignore) &&
            !RoomShell(hit.collider))
            return FirstView::Name(hit.collider) + " pulls the camera in";
        for (float h : {1.0f, 1.6f}) {
            const engine::Vector3 d = feet + engine::Vector3(0, h, 0) - cam->position();
            if (engine::Physics::Raycast(cam->position(), d.normalized(), hit, d.magnitude() - 0.3f,
                                         FirstView::Mask(), engine::QueryTriggerInteraction::Ignore))
                return FirstView::Name(hit.collider) + " hides the player";
        }
        return "";
    }
    // Walks the player along the navigation mesh's paths between the places of `route` at a run, the
    // camera following frame by frame. Returns the frames where something keeps it from trailing him,
    // and counts the frames and names the first hindrance.
    static int Walk(engine::Transform* player, CameraFollow* rig, const std::vector<engine::Vector3>& route,
                    int* frames, std::string* first) {
        const ThirdPersonFollow* orbit = rig->GetThirdPersonFollow();
        constexpr float kStep = 4.0f / 60;
        int hindered = 0;
        for (size_t leg = 1; leg < route.size(); ++leg) {
            engine::NavMeshHit from, to;
            engine::NavMeshPath path;
            EXPECT_TRUE(engine::NavMesh::SamplePosition(route[leg - 1], from, 0.6f));
            EXPECT_TRUE(engine::NavMesh::SamplePosition(route[leg], to, 0.6f));
            EXPECT_TRUE(engine::NavMesh::CalculatePath(from.position, to.position, path));
            for (size_t c = 1; c < path.corners.size(); ++c) {
                const engine::Vector3 p = path.corners[c - 1], q = path.corners[c];
                const int n = std::max(1, static_cast<int>(std::ceil((q - p).magnitude() / kStep)));
                for (int i = 1; i <= n; ++i) {
                    const engine::Vector3 feet = engine::Vector3::Lerp(p, q, static_cast<float>(i) / n);
                    player->SetPosition(feet);
                    Frame();
                    ++*frames;
                    const std::string fault =
                        Hindrance(rig->transform(), feet, feet + orbit->headOffset, orbit->maxDistance);
                    if (!fault.empty() && hindered++ == 0)
                        *first = fault + " at " + std::to_string(feet.x) + ":" + std::to_string(feet.z);
                }
            }
        }
        return hindered;
    }
    void SetUp() override {
        GameTest::SetUp();
        for (int level = 1; level <= 30; ++level) Load(1, level);
        Load(0, 1);
    }
    void Load(int chapter, int level) {
        auto shipped = std::make_unique<ShippedLevel>();
        shipped->chapter = chapter;
        shipped->level = level;
        shipped->data = std::make_unique<BaseLevel>();
        ShippedLevel* s = shipped.get();
        shipped->data->Init(chapter, level, [s](int step, std::string_view chunk) {
            s->records[step].push_back(ParseRecord(chunk));
        });
        levels.push_back(std::move(shipped));
    }
    static const Group* FindGroup(const BaseLevel::StepData& step, int id) {
        for (const auto& g : step.m_listGroup)
            if (g->m_iId == id) return g.get();
        return nullptr;
    }
    // The way the camera faces when step s starts: as the player at the born point on the first step,
    // as he comes through the door the last step left by on the others; NaN when no door leads in.
    static float StartYaw(const ShippedLevel& shipped, int s, SceneEntryMgr* entry) {
        const BaseLevel& level = *shipped.data;
        if (s == 1) return level.m_listStepData[0]->m_listBornEuler[0].y;
        int door = 0;
        auto before = shipped.records.find(s - 1);
        if (before != shipped.records.end())
            for (const Record& r : before->second)
                if (r.id <= 100 && (r.act == 13 || r.act == 14)) door = r.content.back();
        int through = -1;
        for (const SceneDoorData& d : level.m_listStepData[s - 2]->m_listDoorData)
            if (d.m_iFromDoorId == door) through = d.m_iToDoorId;
        if (through < 1) return std::nanf("");
        engine::GameObject* stand = engine::GameObject::Create("Stand");
        entry->SetPlayerTransform(through, stand->transform());
        const float yaw = stand->transform()->eulerAngles().y;
        engine::Destroy(stand);
        return yaw;
    }
    // The doors as step s leaves them: through one left open the camera backs out of the room, and
    // the wall around the doorway stands between it and the player.
    static void SetDoors(const BaseLevel::StepData& step, SceneEntryMgr* entry) {
        for (BaseDoor* door : engine::FindObjectsOfType<BaseDoor>()) door->CloseDoor(false);
        for (const SceneDoorData& d : step.m_listDoorData) entry->SetDoorData(&d);
        Seconds(2);
    }
    // Runs fn(shipped, s, step) for every shipped step played in scene `name`.
    template <class Fn>
    void ForEachStepIn(const std::string& name, Fn fn) const {
        for (const auto& shipped : levels) {
            const BaseLevel& level = *shipped->data;
            for (int s = 1; s <= level.m_iMaxStep; ++s) {
                const BaseLevel::StepData& step = *level.m_listStepData[s - 1];
                if (step.m_strSceneName != name) continue;
                SCOPED_TRACE("level " + shipped->Name() + " step " + std::to_string(s));
                fn(*shipped, s, step);
            }
        }
    }
    static bool IsStep(const BaseLevel& level, EuScene scene) {
        for (const auto& step : level.m_listStepData)
            if (BaseLevel::GetSceneTypeFromName(step->m_strSceneName) == scene) return true;
        return false;
    }

    std::vector<std::unique_ptr<ShippedLevel>> levels;
};

TEST_F(ShippedLevelsTest, EveryStepHasBornPointsGroupsWithRowsAndTasksThatNameWhatExists) {
    GameDataMgr* data = GameDataMgr::GetInstance();
    SessionMgr sessions;
    for (const auto& shipped : levels) {
        const BaseLevel& level = *shipped->data;
        SCOPED_TRACE("level " + shipped->Name());
        ASSERT_TRUE(level.HasLevelFiles());
        if (shipped->Story()) {
            const auto* info = data->m_oLevelInfoTable->Item(shipped->level);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->m_iSceneCount, level.m_iMaxStep);
        }
        for (int s = 1; s <= level.m_iMaxStep; ++s) {
            const BaseLevel::StepData& step = *level.m_listStepData[s - 1];
            SCOPED_TRACE("step " + std::to_string(s) + " " + step.m_strSceneName);
            EXPECT_NE(BaseLevel::GetSceneTypeFromName(step.m_strSceneName), EuScene::eu_default);
            EXPECT_FALSE(step.m_listBornPos.empty());
            EXPECT_EQ(step.m_listBornPos.size(), step.m_listBornEuler.size());
            EXPECT_FALSE(step.m_listGroup.empty());
            std::set<int> groupIds;
            for (const auto& g : step.m_listGroup) {
                SCOPED_TRACE("group " + std::to_string(g->m_iId));
                EXPECT_TRUE(groupIds.insert(g->m_iId).second) << "duplicate group id";
                EXPECT_TRUE(g->m_strType == "A" || g->m_strType == "B" || g->m_strType == "C")
                    << g->m_strType;
                EXPECT_EQ(g->m_iNPCCount, static_cast<int>(g->m_arrIdPerNPC.size()));
                EXPECT_EQ(g->m_listCharacter.size(), g->m_arrIdPerNPC.size()) << "a placement per enemy";
                EXPECT_FALSE(g->m_listPoints.empty());
                for (int id : g->m_arrIdPerNPC) {
                    EXPECT_NE(data->m_oEnemyDataTable->GetEnemyDataByID(id), nullptr) << id;
                    // Survival groups come back at any level offset: their ids carry a level of 1 to 9.
                    if (!shipped->Story()) {
                        EXPECT_LT(id % 100, 10) << id;
                    }
                }
                if (!shipped->Story()) {
                    EXPECT_GT(g->m_fRebornTime, 0);
                }
            }

            const std::vector<Record>& records = shipped->records[s];
            if (!shipped->Story()) continue;
            ASSERT_FALSE(records.empty()) << "a story step needs step records";
            std::vector<const Record*> tasks;
            std::set<int> itemIds, brakes;
            for (const Record& r : records) {
                if (r.id > 100) {
                    EXPECT_TRUE(itemIds.insert(r.id).second) << "duplicate item " << r.id;
                    if (r.act == 5) brakes.insert(r.id);
                    continue;
                }
                EXPECT_TRUE(kTaskActs.count(r.act)) << "task " << r.id << " act " << r.act;
                tasks.push_back(&r);
            }
            ASSERT_FALSE(tasks.empty());
            for (size_t i = 0; i < tasks.size(); ++i) EXPECT_EQ(tasks[i]->id, static_cast<int>(i) + 1);
            for (const Record& r : records) {
                SCOPED_TRACE("record " + std::to_string(r.id) + " act " + std::to_string(r.act) + " " +
                             r.text);
                switch (r.act) {
                    case 2:
                    case 3: {
                        ASSERT_EQ(r.content.size(), r.act == 2 ? 1u : 2u);
                        const Group* g = FindGroup(step, r.content[0]);
                        ASSERT_NE(g, nullptr) << "no such group in the step";
                        if (r.act == 3) {
                            EXPECT_NE(sessions.GetSession(r.content[1]), nullptr) << "no such conversation";
                            EXPECT_NE(g->m_iCampId, 2) << "a talk partner who attacks";
                            float d = (g->m_listCharacter[0]._Pos - r.pos).magnitude();
                            EXPECT_LT(d, 1.5f) << "the talk place is away from the partner";
                        } else {
                            EXPECT_EQ(g->m_iCampId, 2) << "a kill task on a group that never fights";
                        }
                        break;
                    }
                    case 4:
                    case 16:
                        ASSERT_EQ(r.content.size(), 1u);
                        break;
                    case 13:
                        ASSERT_EQ(r.content.size(), 1u);
                        break;
                    case 14:
                    case 15:
                        ASSERT_EQ(r.content.size(), 2u);
                        if (r.act == 15) {
                            EXPECT_TRUE(brakes.count(r.content[1])) << "no such brake box in the step";
                        }
                        break;
                    case 17:
                        ASSERT_EQ(r.content.size(), 3u);
                        EXPECT_GE(r.content[2], 1);
                        EXPECT_LE(r.content[2], 3);
                        break;
                    case 18:
                        ASSERT_EQ(r.content.size(), 4u);
                        EXPECT_NE(data->m_oEquipInfoDataTable->FindEquipInfo(r.content[2]), nullptr);
                        EXPECT_GT(r.content[3], 0);
                        break;
                    case 6:
                        ASSERT_EQ(r.content.size(), 4u);
                        break;
                    case 7:
                        ASSERT_EQ(r.content.size(), 1u);
                        EXPECT_GT(r.content[0], 0);
                        break;
                    case 8:
                        ASSERT_EQ(r.content.size(), 1u);
                        EXPECT_GE(r.content[0], 1);
                        EXPECT_LE(r.content[0], 3);
                        break;
                    case 9:
                    case 10:
                    case 11:
                        ASSERT_GE(r.content.size(), r.act == 10 ? 4u : 2u);
                        EXPECT_NE(data->m_oEquipInfoDataTable->FindEquipInfo(r.content[0]), nullptr);
                        break;
                    case 12:
                        ASSERT_EQ(r.content.size(), 2u);
                        EXPECT_GT(r.content[1], 0);
                        break;
                    default:
                        break;
                }
                if (kGameTasks.count(r.act)) {
                    EXPECT_GE(r.content[0], 1);
                    EXPECT_LE(r.content[0], 6) << "no such mini-game";
                }
            }
        }
        // A step's last task that opens a door walks the player through it: that door must lead to
        // another step, and the level's very last task must open none.
        for (int s = 1; shipped->Story() && s <= level.m_iMaxStep; ++s) {
            const BaseLevel::StepData& step = *level.m_listStepData[s - 1];
            const Record* last = nullptr;
            for (const Record& r : shipped->records[s])
                if (r.id <= 100) last = &r;
            if (!last || (last->act != 13 && last->act != 14)) continue;
            SCOPED_TRACE("step " + std::to_string(s) + " " + step.m_strSceneName);
            EXPECT_LT(s, level.m_iMaxStep) << "the level ends walking out of a door";
            const SceneDoorData* record = nullptr;
            for (const SceneDoorData& d : step.m_listDoorData)
                if (d.m_iFromDoorId == last->content.back()) record = &d;
            ASSERT_NE(record, nullptr) << "the walk-through door has no record";
            EXPECT_NE(record->m_euTargetScene, EuScene::eu_default) << "the walk-through door leads nowhere";
            EXPECT_NE(record->m_euTargetScene, BaseLevel::GetSceneTypeFromName(step.m_strSceneName));
        }
        // Doors lead to steps of the level, or nowhere.
        for (const auto& step : level.m_listStepData)
            for (const SceneDoorData& d : step->m_listDoorData) {
                if (d.m_euTargetScene == EuScene::eu_default) continue;
                EXPECT_TRUE(IsStep(level, d.m_euTargetScene))
                    << step->m_strSceneName << " door " << d.m_iFromDoorId << " leads off the level";
            }
    }
}

TEST_F(ShippedLevelsTest, EveryDoorCabinetTaskAndItemExistsInItsSceneAndStandsOnTheMesh) {
    std::map<std::string, size_t> triggers, cabinets;
    std::set<std::string> dogs;
    for (const auto& [name, file] : kSceneFiles) {
        SCOPED_TRACE(file);
        LoadScene(file);
        if (!engine::FindObjectsOfType<Dog>().empty()) dogs.insert(name);
        SceneEntryMgr* entry = SceneEntryMgr::GetInstance();
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(engine::NavMesh::isBuilt());
        triggers[name] = entry->_listSceneTrigger.size();
        cabinets[name] = entry->_listCabinet.size();
        const std::string& scene = name;  // clang 14 lets no lambda capture a structured binding
        ForEachStepIn(name, [&](ShippedLevel& shipped, int s, const BaseLevel::StepData& step) {
            for (const SceneDoorData& d : step.m_listDoorData) {
                EXPECT_GE(d.m_iFromDoorId, 1);
                EXPECT_LE(d.m_iFromDoorId, static_cast<int>(triggers[scene])) << "no such door";
            }
            ASSERT_FALSE(step.m_listBornPos.empty());
            engine::NavMeshHit born;
            ASSERT_TRUE(engine::NavMesh::SamplePosition(step.m_listBornPos[0], born, 0.5f))
                << "born point off the mesh";
            auto reachable = [&](const engine::Vector3& at, const std::string& what) {
                engine::NavMeshHit hit;
                ASSERT_TRUE(engine::NavMesh::SamplePosition(at, hit, 0.6f)) << what << " off the mesh";
                engine::Vector3 off = hit.position - at;
                off.y = 0;
                EXPECT_LT(off.magnitude(), 0.3f) << what << " inside an obstacle";
                engine::NavMeshPath path;
                ASSERT_TRUE(engine::NavMesh::CalculatePath(born.position, hit.position, path)) << what;
                EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << what << " out of reach";
            };
            for (size_t b = 0; b < step.m_listBornPos.size(); ++b)
                reachable(step.m_listBornPos[b], "born point " + std::to_string(b + 1));
            for (const auto& g : step.m_listGroup)
                for (const Character& c : g->m_listCharacter)
                    reachable(c._Pos, "a member of group " + std::to_string(g->m_iId));
            for (const Record& r : shipped.records[s]) {
                std::string what = "record " + std::to_string(r.id) + " act " + std::to_string(r.act);
                // Brake boxes and monitors stand on walls and masts; their tasks stand in front.
                if (r.act != 5 && r.act != 6) reachable(r.pos, what);
                if (r.act == 13 || r.act == 14) {
                    int door = r.content.back();
                    EXPECT_GE(door, 1) << what;
                    EXPECT_LE(door, static_cast<int>(triggers[scene])) << what << ": no such door";
                }
                if (r.act == 17 || r.act == 18) {
                    EXPECT_GE(r.content[1], 1) << what;
                    ASSERT_LE(r.content[1], static_cast<int>(cabinets[scene])) << what << ": no such cabinet";
                    // The cabinet opens towards the player: its zone stands on open floor.
                    Cabinet* cabinet = entry->_listCabinet[r.content[1] - 1].Get();
                    ASSERT_NE(cabinet, nullptr);
                    auto* zone = cabinet->GetComponent<engine::Collider>();
                    ASSERT_NE(zone, nullptr);
                    engine::Vector3 front = cabinet->transform()->TransformPoint(zone->center());
                    front.y = cabinet->transform()->position().y;
                    reachable(front, what + ": the cabinet's front");
                }
            }
        });
    }
    // The guard dog keeps a scene that the story comes through.
    EXPECT_FALSE(dogs.empty());
    // Every door record enters its target scene by a door that scene has.
    for (const auto& shipped : levels)
        for (const auto& step : shipped->data->m_listStepData)
            for (const SceneDoorData& d : step->m_listDoorData) {
                if (d.m_euTargetScene == EuScene::eu_default) continue;
                std::string target;
                for (const auto& [name, file] : kSceneFiles)
                    if (BaseLevel::GetSceneTypeFromName(name) == d.m_euTargetScene) target = name;
                EXPECT_GE(d.m_iToDoorId, 1) << shipped->Name();
                EXPECT_LE(d.m_iToDoorId, static_cast<int>(triggers[target]))
                    << shipped->Name() << " into " << target;
            }
}

TEST_F(ShippedLevelsTest, TheCamerasFirstViewShowsThePlayerAndWhoHeTalksToClearly) {
    for (const auto& [name, file] : kSceneFiles) {
        SCOPED_TRACE(file);
        LoadScene(file);
        SceneEntryMgr* entry = SceneEntryMgr::GetInstance();
        ASSERT_NE(entry, nullptr);
        ForEachStepIn(name, [&](ShippedLevel& shipped, int s, const BaseLevel::StepData& step) {
            SetDoors(step, entry);
            // The camera turns as the player faces when the step starts.
            const float yaw = StartYaw(shipped, s, entry);
            if (std::isnan(yaw)) return;  // the step is not entered by a door
            if (s == 1) {
                const engine::Vector3 feet = step.m_listBornPos[0];
                FirstView born(feet, yaw);
                std::string what;
                const float share = born.CoverShare(born.Ahead(feet + engine::Vector3(0, 1, 0)), feet, &what);
                EXPECT_LT(share, kMostCovered) << what << " covers the view at the born point";
            }
            for (const Record& r : shipped.records[s]) {
                if (r.act != 3) continue;
                SCOPED_TRACE("conversation " + std::to_string(r.content[1]));
                const Group* group = FindGroup(step, r.content[0]);
                ASSERT_NE(group, nullptr);
                const engine::Vector3 player = r.pos, speaker = group->m_listCharacter.at(0)._Pos;
                FirstView view(player, yaw);
                EXPECT_GT(view.back, 2.0f) << "the camera presses on the player";
                const engine::Vector3 chest(0, 1, 0);
                // The speaker stands beyond the player or beside him, not in front or hidden behind.
                EXPECT_GT(view.Ahead(speaker + chest), view.Ahead(player + chest) - 0.2f);
                EXPECT_GT(std::abs(engine::Vector3::Dot(speaker - player, view.right)), 0.5f);
                for (const engine::Vector3& who : {player, speaker}) {
                    EXPECT_LT(std::abs(view.Across(who + chest)), 0.5f) << "off the middle of the picture";
                    for (float h : {0.3f, 1.0f, 1.6f}) {
                        const engine::Collider* blocker = view.Blocker(who + engine::Vector3(0, h, 0));
                        EXPECT_EQ(blocker, nullptr) << FirstView::Name(blocker) << " hides a speaker";
                        // Nor does anyone else of the step stand on the sight line.
                        for (const auto& g : step.m_listGroup)
                            for (const Character& c : g->m_listCharacter) {
                                if (&c == &group->m_listCharacter[0]) continue;
                                EXPECT_FALSE(view.Crosses(who + engine::Vector3(0, h, 0), c._Pos))
                                    << "someone of group " << g->m_iId << " stands between";
                            }
                    }
                }
                std::string what;
                const float share = view.CoverShare(view.Ahead(player + chest), player, &what);
                EXPECT_LT(share, kMostCovered) << what << " covers the view";
            }
        });
    }
}

// The places a player walks between through step s from where he starts, in order: what lies to be
// picked up, then each task's group (where it stands or walks) before the task's own place, and last
// the groups no task names, which come after him.
std::vector<engine::Vector3> Route(const ShippedLevel& shipped, int s, const BaseLevel::StepData& step,
                                   const engine::Vector3& start) {
    std::vector<engine::Vector3> route = {start};
    std::set<int> met;
    auto meet = [&](const Group& g) {
        if (met.insert(g.m_iId).second)
            route.insert(route.end(), g.m_listPoints.begin(), g.m_listPoints.end());
    };
    auto records = shipped.records.find(s);
    if (records != shipped.records.end()) {
        // Brake boxes and monitors stand on walls and masts: their tasks stand in front.
        for (const Record& r : records->second)
            if (r.id > 100 && r.act != 5 && r.act != 6) route.push_back(r.pos);
        for (const Record& r : records->second) {
            if (r.id > 100) continue;
            if (r.act == 2)
                for (const auto& g : step.m_listGroup)
                    if (g->m_iId == r.content[0]) meet(*g);
            route.push_back(r.pos);
        }
    }
    for (const auto& g : step.m_listGroup)
        if (g->m_iCampId == 2 || !shipped.Story()) meet(*g);
    return route;
}

// The scenes laid out so that along the ways a player walks nothing but the room's walls stands
// where the camera trails him.
const std::set<std::string> kClearWays = {"warehouse"};

TEST_F(ShippedLevelsTest, AlongTheWaysThePlayerWalksTheCameraTrailsHimAndSeesHim) {
    for (const auto& [name, file] : kSceneFiles) {
        if (!kClearWays.count(name)) continue;
        SCOPED_TRACE(file);
        LoadScene(file);
        SceneEntryMgr* entry = SceneEntryMgr::GetInstance();
        ASSERT_NE(entry, nullptr);
        CameraFollow* rig = CameraFollow::GetInstance();
        ASSERT_NE(rig, nullptr);
        ASSERT_NE(rig->GetThirdPersonFollow(), nullptr);
        // The camera follows the first player it finds: one walks every step of the scene.
        engine::GameObject* body = engine::GameObject::Create("Player");
        body->SetLayer(Layer::CHARACTER);
        body->AddComponent<PlayerMgr>();
        ForEachStepIn(name, [&](ShippedLevel& shipped, int s, const BaseLevel::StepData& step) {
            SetDoors(step, entry);
            const float doorYaw = s == 1 ? std::nanf("") : StartYaw(shipped, s, entry);
            // A survival run starts at any of its born points.
            for (size_t b = 0; b < step.m_listBornPos.size(); ++b) {
                SCOPED_TRACE("born point " + std::to_string(b + 1));
                const float yaw = std::isnan(doorYaw) ? step.m_listBornEuler[b].y : doorYaw;
                const std::vector<engine::Vector3> route = Route(shipped, s, step, step.m_listBornPos[b]);
                body->transform()->SetPosition(route[0]);
                body->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
                rig->ShiftToPlayerBack();
                Seconds(2);
                int frames = 0;
                std::string first;
                const int hindered = Walk(body->transform(), rig, route, &frames, &first);
                EXPECT_GT(frames, 0);
                EXPECT_EQ(hindered, 0) << "frames of " << frames << "; first: " << first;
            }
        });
    }
}

TEST_F(ShippedLevelsTest, TogetherTheLevelsUseEveryTaskGameItemLockGroupAndNPCKind) {
    std::set<int> acts, games, tools, props, currencies, locks, kinds, models, camps, states;
    std::set<std::string> groupTypes;
    bool sideTask = false;
    for (const auto& shipped : levels) {
        if (!shipped->Story()) continue;
        for (const auto& [step, records] : shipped->records)
            for (const Record& r : records) {
                acts.insert(r.act);
                if (kGameTasks.count(r.act)) games.insert(r.content[0]);
                if (r.act == 8) tools.insert(r.content[0]);
                if (r.act == 17) tools.insert(r.content[2]);
                if (r.act == 11 || r.act == 18) props.insert(r.act == 11 ? r.content[0] : r.content[2]);
                if (r.act == 12) currencies.insert(r.content[0]);
                if (r.id > 100 && kTaskActs.count(r.act)) sideTask = true;
            }
        for (const auto& step : shipped->data->m_listStepData) {
            for (const SceneDoorData& d : step->m_listDoorData)
                locks.insert(static_cast<int>(d.m_euOpenType));
            for (const auto& g : step->m_listGroup) {
                groupTypes.insert(g->m_strType);
                camps.insert(g->m_iCampId);
                for (int id : g->m_arrIdPerNPC) kinds.insert(id / 100);
                for (const Character& c : g->m_listCharacter) {
                    models.insert(static_cast<int>(c._Character));
                    states.insert(c.m_reserveData);
                }
            }
        }
    }
    for (int act = 1; act <= 18; ++act) EXPECT_TRUE(acts.count(act)) << "act " << act;
    EXPECT_EQ(games, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(tools, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(props, (std::set<int>{301, 501, 502, 511, 521}));
    EXPECT_EQ(currencies, (std::set<int>{1, 2, 4}));
    EXPECT_EQ(locks, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(groupTypes, (std::set<std::string>{"A", "B", "C"}));
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(models, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(camps, (std::set<int>{0, 2, 3}));
    for (int state : {1, 3, 6, 7, 8, 9, 11, 12, 13}) EXPECT_TRUE(states.count(state)) << "state " << state;
    EXPECT_TRUE(sideTask);
}

TEST_F(ShippedLevelsTest, TheFirstLevelsTeachInTheTutorialsOrder) {
    // The task kinds of a story step in order, the first n of them (all with n = 0).
    auto kinds = [&](int level, int step, size_t n = 0) {
        std::vector<int> out;
        for (const Record& r : levels[level - 1]->records[step])
            if (r.id <= 100 && (n == 0 || out.size() < n)) out.push_back(r.act);
        return out;
    };
    // Level 1: move and look (reach), a man in trouble (talk), two guys to defeat (kill).
    EXPECT_EQ(kinds(1, 1, 3), (std::vector<int>{1, 3, 2}));
    // Level 2: the sprint comes after a talk, then a group marked on the map, then the door.
    EXPECT_EQ(kinds(2, 1), (std::vector<int>{3, 2, 13}));
    // Level 3: a lock mini-game opens the cell, then the sneak kill of the guard.
    EXPECT_EQ(kinds(3, 1, 2), (std::vector<int>{14, 2}));
    // Level 4: a surveillance camera in the first scene; level 6: a fight where the grenades lie.
    bool monitor = false, grenade = false;
    for (const Record& r : levels[3]->records[1]) monitor = monitor || r.act == 6;
    for (const Record& r : levels[5]->records[1]) grenade = grenade || (r.act == 11 && r.content[0] == 501);
    EXPECT_TRUE(monitor);
    EXPECT_TRUE(grenade);
}

TEST_F(ShippedLevelsTest, TheAlarmsPoliceAreAMatchForANewPrisoner) {
    GameDataMgr* data = GameDataMgr::GetInstance();
    const auto* police = data->m_oEnemyDataTable->GetEnemyDataByID(650);
    const auto* player = data->m_oPlayerLevelDataTable->FindDataByLevelID(1);
    ASSERT_NE(police, nullptr);
    ASSERT_NE(player, nullptr);
    // Each blow takes at most a tenth of a level-one player's health, and a few blows fell one.
    EXPECT_LE(police->m_fMeleeAttackPower, player->m_fHP / 10);
    EXPECT_LE(police->m_fRangedAttackPower, player->m_fHP / 10);
    EXPECT_LE(police->m_iHP, player->m_fHP);
}

}  // namespace

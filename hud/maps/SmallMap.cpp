/*
 * Turns world positions into places on a scrolling picture and draws the player's arrow, the NPC
 * dots and the task flag from them. Start picks the floor records by scene name and finds the
 * picture's parent, the widget that is moved; without either, Update does nothing. Each frame the
 * floor is chosen first, since the projection of the map, the dots and the flag depends on
 * _oCurFloorData. The map is moved next, and the flag comes last because it reads the map's new
 * position back. UpdateStepPointPos only stores the destination and dresses the flag and ring,
 * leaving the placing to Update.
 */
#include "hud/maps/SmallMap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITools.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/common/Saturating.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "npc/ai/AIController.h"

// The picture's size is scaled and then cut to whole units: 538 by 353 at the default 0.3 shows as
// 161 by 105. The scroll limits are taken as given, in UI units.
SmallMap::MapProjectData::MapProjectData(std::string texture, int width, int height, float xMin, float xMax,
                                         float yMin, float yMax, float xScale, float xOff, float yScale,
                                         float yOff, engine::Vector3 euler, float mapScale)
    : xMinMapPos(xMin),
      xMaxMapPos(xMax),
      yMinMapPos(yMin),
      yMaxMapPos(yMax),
      xPosScale(xScale),
      xPosOff(xOff),
      yPosScale(yScale),
      yPosOff(yOff),
      _texture(MAP_TEXTURE_FOLDER + texture),
      _vtMapEuler(euler),
      m_iTextureWidth(static_cast<int>(static_cast<float>(width) * mapScale)),
      m_iTextureHeight(static_cast<int>(static_cast<float>(height) * mapScale)) {}

namespace {

using Data = SmallMap::MapProjectData;

// The level names its NPCs by their objects' names.
AIController* NPCByName(const std::string& name) {
    // The search may hit an object that is no NPC; it then counts as not found.
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<AIController>() : nullptr;
}

// Every awake NPC is on the live list, so a name none of them bears finds no NPC: the scene search
// (every object) is left for names that can come back with one. A path is left to the search.
bool SomeNPCAnswersTo(const std::string& name) {
    if (name.find('/') != std::string::npos) return true;
    for (const AIController* npc : AIController::All()) {
        const engine::GameObject* go = npc->gameObject();
        // These are the conditions ListedNPC sets for keeping a remembered NPC, so the two agree
        // on who bears a name.
        if (go->activeInHierarchy() && !go->destroyed() && go->name() == name) return true;
    }
    return false;
}

// How far the map may move from the middle along one axis before the view would pass the edge of a
// picture shown `shown` units across; a picture narrower than the view stays in the middle.
float EdgeReach(int shown) {
    // With the 112 unit view, a picture 161 across may move 24.5 either way, and one 105 across
    // may not move.
    return std::max(0.0f, (static_cast<float>(shown) - SmallMap::VIEW_SIZE) / 2);
}

// A floor's record, its scroll range where its picture ends: the shown size as the record works it
// out, across the map's axes after the picture's turn.
std::unique_ptr<Data> Floor(const char* texture, int w, int h, float xScale, float xOff, float yScale,
                            float yOff, float eulerZ) {
    // The limits start at 0 because they depend on the shown size, which the constructor works
    // out; they are filled in below.
    auto data = std::make_unique<Data>(texture, w, h, 0, 0, 0, 0, xScale, xOff, yScale, yOff,
                                       engine::Vector3(0, 0, eulerZ));
    // An odd number of quarter turns lays the picture's height along the map's x. Comparing with 0
    // rather than 1 covers negative turns too: -90 gives -1, whose remainder is -1.
    const bool across = std::lround(eulerZ / 90) % 2 != 0;
    const float xReach = EdgeReach(across ? data->m_iTextureHeight : data->m_iTextureWidth);
    const float yReach = EdgeReach(across ? data->m_iTextureWidth : data->m_iTextureHeight);
    // The range is symmetric about the middle. For the 161 by 105 picture it is -24.5 to 24.5 in x
    // and 0 to 0 in y, so that map scrolls sideways only.
    data->xMinMapPos = -xReach;
    data->xMaxMapPos = xReach;
    data->yMinMapPos = -yReach;
    data->yMaxMapPos = yReach;
    return data;
}

}  // namespace

void SmallMap::Awake() {
    instance = this;
    engine::Transform* root = transform();
    // The widgets are found by child name, so renaming one in the layout leaves its handle empty;
    // the methods that use these handles test them first.
    _textureMap = DescendantComponent<engine::UITexture>(root, "TextureMap");
    _spritePlayer = DescendantComponent<engine::UISprite>(root, "SpritePlayer");
    _spriteTaskStepPoint = DescendantComponent<engine::UISprite>(root, "SpriteTaskStepPoint");
    _spriteCircle = DescendantComponent<engine::UISprite>(root, "SpriteCircle");
    // Flag and ring stay hidden until UpdateStepPointPos gives them a destination.
    if (engine::UISprite* flag = _spriteTaskStepPoint.Get()) flag->SetEnabled(false);
    if (engine::UISprite* ring = _spriteCircle.Get()) ring->SetEnabled(false);
}

void SmallMap::OnDestroy() {
    // A newer map may already have taken the place; it must not be cleared then.
    if (instance.Get() == this) instance.Reset();
}

// Each record keeps the scene's walls inside its picture (scripts/make_minimap_pictures.py draws the
// pictures through the same figures), and its map stops where its picture ends, so the view never
// shows past the picture's edge and near an edge the arrow leaves the middle. The hallways' and the
// yard's pictures leave about half a view round their floors: there the map scrolls under him nearly
// to the floors' ends.
bool SmallMap::ReadSceneRecords(const std::string& scene) {
    if (scene == "ArchivesScene") {
        // After the size come the x scale and offset, then the z scale and offset. Scales are
        // world units per UI unit, so a smaller one spreads the floor wider: at 0.25 a player at x
        // 10 lies 40 units from the picture's middle.
        m_oFirstFloorData = Floor("DangAnShi_DiTu", 538, 353, 0.25f, 0, 0.25f, 0, 0);
        m_oSecondFloorData = Floor("DangAnShi_DiTu_2", 519, 351, 0.25f, 0, 0.25f, 0, 0);
    } else if (scene == "OutdoorScene") {
        m_oFirstFloorData = Floor("ShiWai_DiTu", 1162, 800, 0.2f, 0, 0.2f, 0, 0);
    } else if (scene == "WareHouseScene") {
        m_oFirstFloorData = Floor("cangKu_DiTu", 488, 332, 0.24f, 0, 0.27f, -2, 0);
    } else if (scene == "DormitoryScene") {
        m_oFirstFloorData = Floor("SuShe_DiTu", 744, 353, 0.18f, 6, 0.18f, 0, 0);
        // The two floors project differently: x 9 falls at 56 on the first (9 / 0.18 + 6) and at
        // 55 on the second (9 / 0.2 + 10). Positions must therefore go through the record of the
        // floor on show.
        m_oSecondFloorData = Floor("SuShe_DiTu_2", 627, 353, 0.2f, 10, 0.18f, 0, 0);
    } else if (scene == "cj_zouLang01") {
        // Shown at 420 by 285, this picture scrolls 154 units either way in x and 86.5 in y.
        m_oFirstFloorData = Floor("ZouLang01_DiTu", 1400, 950, 0.1f, 0, 0.1f, -10, 0);
    } else if (scene == "cj_zouLang02") {
        m_oFirstFloorData = Floor("ZouLang02_DiTu", 1180, 800, 0.1f, 60, 0.1f, -50, 0);
    } else if (scene == "cj_zouLang03") {
        m_oFirstFloorData = Floor("ZouLang03_DiTu", 1134, 769, 0.1f, 0, 0.1f, -40, 0);
    } else if (scene == "cj_zouLang04") {
        m_oFirstFloorData = Floor("ZouLang04_DiTu", 1474, 1000, 0.1f, 0, 0.1f, 20, 0);
    } else if (scene == "cj_zouLang05") {
        m_oFirstFloorData = Floor("ZouLang05_DiTu", 1267, 860, 0.1f, 0, 0.1f, -30, 0);
    } else if (scene == "AntechamberScene") {
        // The shown height is 82, less than the view, so this map does not scroll in y.
        m_oFirstFloorData = Floor("JieDaiShi_DiTu", 625, 276, 0.25f, 0, 0.25f, 0, 0);
    } else if (scene == "OfficeHall") {
        m_oFirstFloorData = Floor("BanGongLou_DiTu", 535, 353, 0.22f, 0, 0.22f, 0, 0);
        m_oSecondFloorData = Floor("BanGongLou_DiTu_2", 547, 331, 0.22f, 0, 0.22f, 0, 0);
    } else {
        return false;
    }
    return true;
}

void SmallMap::FindPlayer() {
    if (engine::GameObject* player = engine::GameObject::Find("Player")) trsPlayer = player->transform();
}

void SmallMap::Start() {
    // The parent is what scrolls; the picture rides on it, and the NPC dots are added under it so
    // that they move along.
    if (engine::UITexture* map = _textureMap.Get()) _trsMapWidget = map->transform()->parent();
    // Half the view is 56, so limits of 45 keep the flag's centre 11 units inside the edge. Values
    // set on these fields before Start are overwritten here.
    xMinStepFlagPos = -45;
    xMaxStepFlagPos = 45;
    yMinStepFlagPos = -45;
    yMaxStepFlagPos = 45;
    engine::Scene* scene = engine::SceneManager::activeScene();
    if (!ReadSceneRecords(scene ? scene->name() : std::string())) {
        // Switches the whole minimap off. _oCurFloorData stays null, which the methods that
        // project positions check before using it.
        engine::UITools::SetActiveRecursively(gameObject(), false);
        return;
    }
    // A bare pointer into the records owned by this object; replacing a record while it is on show
    // would leave it dangling.
    _oCurFloorData = m_oFirstFloorData.get();
    SetTextureData(*_oCurFloorData);
    // True means the first floor is on show and the second can be switched to.
    if (m_oSecondFloorData) _bShiftToTexture2 = true;
    FindPlayer();
    // Settles the floor at once for a player who starts upstairs. If he is not there yet, Update
    // finds him and does it later.
    if (engine::Transform* player = trsPlayer.Get()) ChangeMap(player->position().y);
    if (GameMgr* mgr = GameMgr::GetInstance())
        for (const std::string& name : mgr->m_listNPC)
            if (AIController* npc = NPCByName(name)) npc->SetBlip(CreateNPC(npc->Camp()));
}

bool SmallMap::ShowsGuideLine() {
    if (GameDataMgr::m_euLevelMode != EuLevelMode::eu_normal_level) return false;
    const NormalModeLevel* level = GameDataMgr::GetInstance()->m_oNormalModeLevel.get();
    // Without a level the id is 0, which matches neither of the levels below.
    const int id = level ? level->m_iLevelId : 0;
    if (id == 6) return true;
    // The map lessons of the second level walk the player along the line.
    using Step = GuideProgressMgr::EuGudie;
    const Step step = GuideProgressMgr::GetInstance()->GetCurGuide();
    // The test relies on the order of the guide steps in their enum: a step added between these
    // two also gets the line.
    return id == 2 && step >= Step::eu_minimap_control_ui && step <= Step::eu_to_open_door_control_ui;
}

const char* SmallMap::BlipSpriteName(EuCamp camp) {
    switch (camp) {
        case EuCamp::eu_no_active_attack:
        case EuCamp::eu_evil_value_to_active_attack:
            return "zhongLi_NPC";
        case EuCamp::eu_no_hitted:
            return "youFang_NPC";
        default:
            return "diRen_NPC";
    }
}

// Returns null while the map widget or the arrow is missing; UpdateNPCBlips then tries again on
// the next frame.
engine::UISprite* SmallMap::CreateNPC(EuCamp camp) {
    engine::Transform* mapWidget = _trsMapWidget.Get();
    engine::UISprite* arrow = _spritePlayer.Get();
    if (!mapWidget || !arrow) return nullptr;
    // One depth below the arrow, so the arrow is drawn over a dot it meets. The saturating sum
    // keeps the lowest possible depth from wrapping round to the highest.
    auto* dot = engine::UITools::AddWidget<engine::UISprite>(mapWidget->gameObject(),
                                                             AddSaturating(arrow->depth(), -1), "NPCBlip");
    // The dot borrows the arrow's atlas, so the names BlipSpriteName returns must exist in it.
    dot->SetAtlas(arrow->atlas());
    dot->SetSpriteName(BlipSpriteName(camp));
    dot->SetDimensions(10, 10);
    return dot;
}

void SmallMap::UpdateNPCBlips(const engine::Vector3& playerPos) {
    GameMgr* mgr = GameMgr::GetInstance();
    if (!mgr || !_oCurFloorData) return;
    for (size_t i = 0; i < mgr->m_listNPC.size(); ++i) {
        AIController* npc = ListedNPC(i, mgr->m_listNPC[i]);
        if (!npc) continue;  // a name the level no longer knows
        engine::UISprite* dot = npc->m_spriteBlip.Get();
        // NPCs listed later (rebirths, reinforcements) get their dot when first seen.
        if (!dot) {
            dot = CreateNPC(npc->Camp());
            if (!dot) continue;
            npc->SetBlip(dot);
        }
        const engine::Vector3 p = npc->transform()->position();
        // Dots show only for living NPCs within 1 unit of the player's height: with him at 0, one
        // at 0.8 shows and one at 3.5 does not. The dot is disabled rather than destroyed, so it
        // can return when the heights match again.
        const bool shown = !npc->IsDead() && std::abs(p.y - playerPos.y) <= 1;
        dot->SetEnabled(shown);
        if (shown)
            dot->transform()->SetLocalPosition({_oCurFloorData->MapX(p.x), _oCurFloorData->MapY(p.z), 0});
    }
}

// Looks in two caches before searching: the list place, which costs a string comparison, then the
// map by name, which costs a hash. The places hold pointers to the map's values; these survive
// growth of an unordered_map but not the erasing of their element.
AIController* SmallMap::ListedNPC(size_t index, const std::string& name) {
    if (index >= m_vecListedEntry.size()) m_vecListedEntry.resize(index + 1);
    auto& [entryName, entry] = m_vecListedEntry[index];
    // A place that is new, or whose name has changed, is tied to the map's entry for the name; the
    // lookup creates an empty entry if there is none.
    if (!entry || entryName != name) {
        entry = &m_dictListedNPC[name];
        entryName = name;
    }
    if (AIController* npc = entry->Get()) {
        const engine::GameObject* go = npc->gameObject();
        // An NPC that was switched off, destroyed or renamed no longer counts, and the name is
        // looked up afresh.
        if (go->activeInHierarchy() && !go->destroyed() && go->name() == name) return npc;
    }
    // A name without an NPC comes here on every call, so the short live list is asked before the
    // whole scene is searched.
    AIController* npc = SomeNPCAnswersTo(name) ? NPCByName(name) : nullptr;
    // Survival names its police by the clock: forget names the level no longer lists.
    if (m_dictListedNPC.size() > 64) {
        std::erase_if(m_dictListedNPC, [](const auto& e) { return !e.second.Get(); });
        // The erase may have removed entries these pointers lead to, so all places are dropped and
        // tied again as they are next asked for.
        m_vecListedEntry.clear();
        // Written through the name because entry refers into the vector just cleared, and the
        // name's own element may have been erased while its handle was empty.
        m_dictListedNPC[name] = npc;
    } else {
        *entry = npc;
    }
    return npc;
}

float SmallMap::PlayerYaw(const engine::Quaternion& rotation) {
    // Bit for bit: a signed zero can turn the angle.
    auto same = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
    if (!m_bYawKnown || !same(rotation.x, m_qYawFrom.x) || !same(rotation.y, m_qYawFrom.y) ||
        !same(rotation.z, m_qYawFrom.z) || !same(rotation.w, m_qYawFrom.w)) {
        // The flag is needed because the first rotation could equal the default value of
        // m_qYawFrom, and m_fYaw would then never be worked out.
        m_bYawKnown = true;
        m_qYawFrom = rotation;
        m_fYaw = rotation.eulerAngles().y;
    }
    return m_fYaw;
}

void SmallMap::SetTextureData(const MapProjectData& data) {
    engine::UITexture* map = _textureMap.Get();
    if (!map) return;
    map->transform()->SetLocalEulerAngles(data._vtMapEuler);
    map->SetDimensions(data.m_iTextureWidth, data.m_iTextureHeight);
    map->SetTexturePath(data._texture);
}

// Crossing the height changes the record once; at exactly 3 the current floor stays. The current
// floor's picture, size and angle are set on each call in a two-floor scene, not only on a
// crossing.
void SmallMap::ChangeMap(float height) {
    if (!m_oSecondFloorData) return;
    if (height > SECOND_FLOOR_HEIGHT && _bShiftToTexture2) {
        _oCurFloorData = m_oSecondFloorData.get();
        _bShiftToTexture2 = false;
    } else if (height < SECOND_FLOOR_HEIGHT && !_bShiftToTexture2) {
        _oCurFloorData = m_oFirstFloorData.get();
        _bShiftToTexture2 = true;
    }
    SetTextureData(*_oCurFloorData);
}

void SmallMap::Update() {
    if (!trsPlayer.Get()) FindPlayer();
    engine::Transform* player = trsPlayer.Get();
    engine::Transform* mapWidget = _trsMapWidget.Get();
    if (!player || !mapWidget || !_oCurFloorData) return;
    engine::Vector3 p = player->position();
    ChangeMap(p.y);
    // Taken after ChangeMap, which may have pointed _oCurFloorData at the other floor.
    const MapProjectData& d = *_oCurFloorData;

    // The map moves so that the player sits at the view's centre, and stops at its edges, where the
    // arrow leaves the centre instead.
    engine::Vector3 m(-d.MapX(p.x), -d.MapY(p.z), 0);
    engine::Vector3 arrow;
    // What the map cannot move is handed to the arrow, so the two together still mark the player's
    // place. With limits of 24.5 and a player projected to x 40, the map wants -40, stops at
    // -24.5, and the arrow moves to 15.5, which is 40 - 24.5.
    auto clamp = [](float& mapPos, float& arrowPos, float lo, float hi) {
        if (mapPos < lo) {
            arrowPos = lo - mapPos;
            mapPos = lo;
        } else if (mapPos > hi) {
            arrowPos = hi - mapPos;
            mapPos = hi;
        } else {
            arrowPos = 0;
        }
    };
    clamp(m.x, arrow.x, d.xMinMapPos, d.xMaxMapPos);
    clamp(m.y, arrow.y, d.yMinMapPos, d.yMaxMapPos);
    if (engine::UISprite* sprite = _spritePlayer.Get()) {
        sprite->transform()->SetLocalPosition(arrow);
        // The heading about the world's upright axis becomes a turn about the screen's z, with its
        // sign reversed.
        sprite->transform()->SetLocalEulerAngles({0, 0, -PlayerYaw(player->rotation())});
    }
    // Must come before PlaceStepFlag, which would otherwise clamp the flag against last frame's
    // scroll.
    mapWidget->SetLocalPosition(m);
    UpdateNPCBlips(p);
    PlaceStepFlag();
}

void SmallMap::PlaceStepFlag() {
    engine::UISprite* flag = _spriteTaskStepPoint.Get();
    engine::Transform* mapWidget = _trsMapWidget.Get();
    if (!flag || !mapWidget || !_oCurFloorData) return;
    engine::Vector3 mapPos = mapWidget->localPosition();
    engine::Vector3 p(_oCurFloorData->MapX(m_vtStepPoint.x), _oCurFloorData->MapY(m_vtStepPoint.z), 0);
    // p is relative to the map and v to the view, so the limits are tested on v while p is
    // corrected.
    engine::Vector3 v = p + mapPos;
    // A destination outside the view shows at its edge, in its direction.
    if (v.x < xMinStepFlagPos) p.x = xMinStepFlagPos - mapPos.x;
    // With the map at -24.5, a destination projected to 100 would appear at 75.5; p.x becomes
    // 69.5, which the scroll brings to 45. Each axis is limited on its own, so a destination far
    // off in both ends up in a corner.
    if (v.x > xMaxStepFlagPos) p.x = xMaxStepFlagPos - mapPos.x;
    if (v.y < yMinStepFlagPos) p.y = yMinStepFlagPos - mapPos.y;
    if (v.y > yMaxStepFlagPos) p.y = yMaxStepFlagPos - mapPos.y;
    flag->transform()->SetLocalPosition(p);
}

void SmallMap::UpdateStepPointPos(engine::Vector3 destination, EuStepTaskType type) {
    if (ShowsGuideLine()) {
        // A task may start before the map has found the player, and the line needs his position.
        if (!trsPlayer.Get()) FindPlayer();
        GameMgr* mgr = GameMgr::GetInstance();
        if (engine::Transform* player = trsPlayer.Get(); player && mgr)
            mgr->DrawLine(player->position(), destination);
    }
    // Stored even when no line is drawn; the flag moves there at the next Update.
    m_vtStepPoint = destination;
    const char* flagName = "";
    const char* ringName = "";
    switch (type) {
        // Places to reach, doors and small games share one marker; fights and talks have their
        // own.
        case EuStepTaskType::eu_reach_point:
        case EuStepTaskType::eu_play_small_game:
        case EuStepTaskType::eu_enter_door:
        case EuStepTaskType::eu_open_door_by_small_game:
        case EuStepTaskType::eu_close_monitor_in_brake_play_small_game:
        case EuStepTaskType::eu_close_monitor_by_play_small_game:
        case EuStepTaskType::eu_play_small_game_open_boxcabinet_tmpprop:
        case EuStepTaskType::eu_play_small_game_open_boxcabinet_perminenttool:
            flagName = "tiShiDian";
            ringName = "tiShiDianQuan";
            break;
        case EuStepTaskType::eu_kill_groupai:
            flagName = "jingJieDian";
            ringName = "jingJieDianQuan";
            break;
        case EuStepTaskType::eu_chat_with_npc:
            flagName = "duiHua";
            ringName = "duiHuanQuan";
            break;
        default:
            engine::Log::Warning("not deal task type" + EnumToString(type));
            break;
    }
    if (engine::UISprite* flag = _spriteTaskStepPoint.Get()) {
        flag->SetSpriteName(flagName);
        // Undoes the hiding done in Awake. Nothing in this class hides the flag or ring again, so
        // they stay on between tasks.
        flag->SetEnabled(true);
    }
    if (engine::UISprite* ring = _spriteCircle.Get()) {
        ring->SetSpriteName(ringName);
        ring->SetEnabled(true);
    }
}

void SmallMap::Register() {
    // No fields are registered, since Awake finds the widgets by name.
    engine::TypeBuilder<SmallMap>("SmallMap");
}

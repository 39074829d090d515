/*
 * Picks a picture, a plane pose and two position divisors by scene name in Start, then lets Update
 * move the follower with the player and swap the plane between floors. The record's fields also
 * act as switches: divisors of 0 keep the follower still and an empty _texture2 rules out floor
 * changes, so a scene without a record needs no extra flag. ApplyPlane is the one place here that
 * touches the plane, for the first pose and for each later swap.
 */
#include "hud/maps/Radar.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace {

std::shared_ptr<engine::Texture> MapTexture(const char* name) {
    return engine::Resources::Load<engine::Texture>(std::string(Radar::MAP_TEXTURE_FOLDER) + name);
}

// The warehouse and the hallways: one floor each, their pictures drawn like the others'.
const char* PlainFloorPicture(const std::string& scene) {
    // The table is static and holds string literals, so the returned pointer stays valid after the
    // call.
    static const std::pair<const char*, const char*> kPictures[] = {
        {"WareHouseScene", "cangKu_DiTu"},  {"cj_zouLang01", "ZouLang01_DiTu"},
        {"cj_zouLang02", "ZouLang02_DiTu"}, {"cj_zouLang03", "ZouLang03_DiTu"},
        {"cj_zouLang04", "ZouLang04_DiTu"}, {"cj_zouLang05", "ZouLang05_DiTu"}};
    for (const auto& [name, picture] : kPictures)
        if (scene == name) return picture;
    // Null sends ReadSceneRecord on to its last branch, which reports a scene without a record.
    return nullptr;
}

// Plane sizes are given per floor as a base scale times a factor on x and z.
engine::Vector3 Widened(engine::Vector3 base, float factor) {
    // Only x and z grow: {3.65, 1, 2.44} with factor 2 gives {7.3, 1, 4.88}.
    return {base.x * factor, base.y, base.z * factor};
}

}  // namespace

void Radar::Awake() {
    instance = this;
}

void Radar::OnDestroy() {
    // Clears the handle only if it still points here, so a Radar that woke later and took the
    // place keeps it.
    if (instance.Get() == this) instance.Reset();
}

// Leaves the handle as it was when no object bears the name; Update asks again on each frame until
// there is a target.
void Radar::FindPlayer() {
    if (engine::GameObject* player = engine::GameObject::Find("Player"))
        _trsFollowTarget = player->transform();
}

bool Radar::ReadSceneRecord(const std::string& scene) {
    // The same height serves both floors, so a swap never raises or lowers the plane.
    constexpr float y = -230;
    if (scene == "OutdoorScene") {
        _texture1 = MapTexture("ShiWai_DiTu");
        _mapPos = {3, y, 4};
        _mapEuler = {0, 270, 0};
        _mapScale = {13.4f, 1, 9.2f};
        xFactor = 0.97f;
        zFactor = 1.05f;
    } else if (scene == "DormitoryScene") {
        _texture1 = MapTexture("SuShe_DiTu");
        _mapPos = {1.82f, y, 0};
        _mapEuler = {0, 180, 0};
        _mapScale = {4.25f, 1, 2.2f};
        // Both floors share one pose here, so crossing the stairs changes the picture alone.
        _texture2 = MapTexture("SuShe_DiTu_2");
        _mapPos2 = _mapPos;
        _mapEuler2 = _mapEuler;
        _mapScale2 = _mapScale;
        xFactor = 1;
        zFactor = 1;
    } else if (scene == "OfficeHall") {
        _texture1 = MapTexture("BanGongLou_DiTu");
        _mapPos = {-5.06f, y, 3};
        _mapEuler = {0, 270, 0};
        // The widening factor and the divisors belong together: a plane twice as large needs the
        // follower to travel twice as far, hence 0.5, and a player at x 5 puts the follower at x
        // 10. The second floor must use the same factor, because the divisors do not change with
        // the floor.
        _mapScale = Widened({3.65f, 1, 2.44f}, 2);
        _texture2 = MapTexture("BanGongLou_DiTu_2");
        _mapPos2 = {-2.25f, y, 1.846f};
        _mapEuler2 = {0, 270, 0};
        _mapScale2 = Widened({3.62f, 1, 2.25f}, 2);
        xFactor = 0.5f;
        zFactor = 0.5f;
    } else if (scene == "ArchivesScene") {
        _texture1 = MapTexture("DangAnShi_DiTu");
        _mapPos = {1.9f, y, 0.85f};
        _mapEuler = {0, 180, 0};
        _mapScale = Widened({2.4f, 1, 1.565f}, 4);
        _texture2 = MapTexture("DangAnShi_DiTu_2");
        _mapPos2 = {0.342f, y, 0.4f};
        _mapEuler2 = {0, 180, 0};
        _mapScale2 = Widened({2.124f, 1, 1.454f}, 4);
        xFactor = 0.25f;
        zFactor = 0.25f;
    } else if (scene == "AntechamberScene") {
        _texture1 = MapTexture("JieDaiShi_DiTu");
        _mapPos = {0, y, 0.22f};
        _mapEuler = {0, 270, 0};
        _mapScale = Widened({1.57f, 1, 0.71f}, 6);
        // One sixth, the inverse of the widening factor 6 above.
        xFactor = 0.166667f;
        zFactor = 0.166667f;
    } else if (const char* picture = PlainFloorPicture(scene)) {
        // One floor, a plane the size of the level's floors, the follower on the player.
        _texture1 = MapTexture(picture);
        _mapPos = {0, y, 0};
        _mapEuler = {0, 180, 0};
        _mapScale = {3.2f, 1, 2.4f};
        xFactor = 1;
        zFactor = 1;
    } else {
        // Nothing has been written at this point, so the divisors stay 0 and both textures stay
        // empty.
        return false;
    }
    return true;
}

void Radar::Start() {
    FindPlayer();
    // Start poses the first floor whatever the player's height; with the flag true, the first
    // Update upstairs swaps to the second.
    _bShiftToTexture2 = true;
    engine::Scene* scene = engine::SceneManager::activeScene();
    // Without a record the plane stays where the scene keeps it, far below: posed at the origin, a
    // blank plane would lie on the level's floor and fight it for depth.
    if (ReadSceneRecord(scene ? scene->name() : std::string()))
        ApplyPlane(_texture1, _mapPos, _mapEuler, _mapScale);
}

void Radar::ApplyPlane(const std::shared_ptr<engine::Texture>& texture, engine::Vector3 pos,
                       engine::Vector3 euler, engine::Vector3 scale) {
    engine::GameObject* plane = _objMap.Get();
    if (!plane) return;
    if (engine::Renderer* renderer = plane->GetComponent<engine::Renderer>())
        if (engine::Material* material = renderer->material()) material->SetMainTexture(texture);
    plane->transform()->SetLocalEulerAngles(euler);
    plane->transform()->SetPosition(pos);
    // Position is set in world space, while the angles and scale are relative to the plane's
    // parent.
    plane->transform()->SetLocalScale(scale);
}

void Radar::Update() {
    if (!_trsFollowTarget.Get()) FindPlayer();
    engine::Transform* target = _trsFollowTarget.Get();
    if (!target) return;
    engine::Vector3 p = target->position();
    // Scenes without a record leave both factors 0: the follower stays where it is.
    if (engine::Transform* follower = _trsRadar.Get(); follower && xFactor != 0 && zFactor != 0)
        follower->SetPosition({p.x / xFactor, p.y, p.z / zFactor});
    if (!_texture2) return;
    // Both comparisons are strict, so at exactly 3 the current picture stays. The flag limits the
    // work to the crossing itself: going from 2.9 to 3.1 applies the second floor once, and later
    // frames upstairs do nothing.
    if (p.y > SECOND_FLOOR_HEIGHT && _bShiftToTexture2) {
        ApplyPlane(_texture2, _mapPos2, _mapEuler2, _mapScale2);
        _bShiftToTexture2 = false;
    } else if (p.y < SECOND_FLOOR_HEIGHT && !_bShiftToTexture2) {
        ApplyPlane(_texture1, _mapPos, _mapEuler, _mapScale);
        _bShiftToTexture2 = true;
    }
}

void Radar::Register() {
    engine::TypeBuilder<Radar>("Radar").Attr("_trsRadar", &Radar::_trsRadar).Attr("_objMap", &Radar::_objMap);
}

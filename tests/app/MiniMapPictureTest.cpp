// The minimap as a player walks a scene: wherever he stands on a floor, the picture under his arrow
// shows drawn floor, not the dark around the map, the whole arrow stays inside the minimap's view and
// the floor fills a good part of it; the arrow points the way he faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/PngReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataStatics.h"
#include "hud/maps/SmallMap.h"
#include "levels/GameMgr.h"
#include "support/GameFixture.h"

namespace {

constexpr const char* kMap = "UIRoot/ControlUI(Clone)/SmallMapPanel";

class MiniMapArrowTest : public GameTest {
  protected:
    static engine::Transform* Part(const std::string& path) {
        return Find(std::string(kMap) + "/" + path)->transform();
    }
};

class MiniMapPictureTest : public MiniMapArrowTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // The parameter's scene with the display open over it and a player to move; null without one.
    engine::Transform* OpenSceneWithPlayer() {
        UseDataFolder();
        GameDataStatics::m_euLevelMode = EuLevelMode::eu_survive_level;
        LoadScene(GetParam());
        engine::Transform* player = engine::GameObject::Create("Player")->transform();
        UIMgr::GetInstance()->ActiveControlUI();
        Frames(2);
        return player;
    }
};

// The way a sprite's arrow points, in the UI's frame (y up): away from its widest end, the shaft's.
engine::Vector3 PointOf(const engine::UISprite& sprite) {
    const engine::UISpriteData* data = sprite.atlas()->GetSprite(sprite.spriteName());
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (!data || !engine::ReadPng(std::string(CELLBLOCK_RESOURCES) + "/" + sprite.atlas()->image() + ".png",
                                  &w, &h, &rgba))
        return {};
    auto solid = [&](int x, int y) {
        return rgba[(static_cast<size_t>(data->y + y) * w + data->x + x) * 4 + 3] > 128;
    };
    int x0 = data->width, x1 = -1, y0 = data->height, y1 = -1;
    for (int y = 0; y < data->height; ++y)
        for (int x = 0; x < data->width; ++x)
            if (solid(x, y))
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    auto row = [&](int y) {
        int n = 0;
        for (int x = x0; x <= x1; ++x) n += solid(x, y);
        return n;
    };
    auto column = [&](int x) {
        int n = 0;
        for (int y = y0; y <= y1; ++y) n += solid(x, y);
        return n;
    };
    const std::pair<int, engine::Vector3> ends[] = {
        {row(y0), {0, -1, 0}}, {row(y1), {0, 1, 0}}, {column(x0), {1, 0, 0}}, {column(x1), {-1, 0, 0}}};
    return std::max_element(std::begin(ends), std::end(ends),
                            [](const auto& a, const auto& b) { return a.first < b.first; })
        ->second;
}

TEST_P(MiniMapPictureTest, TheArrowLiesOnDrawnFloorWhereverThePlayerStands) {
    const std::string scene = GetParam();
    engine::Transform* player = OpenSceneWithPlayer();
    ASSERT_NE(SmallMap::GetInstance(), nullptr);
    ASSERT_NE(SmallMap::GetInstance()->GetCurFloorData(), nullptr);
    auto* texture = Part("MapWidget/TextureMap")->gameObject()->GetComponent<engine::UITexture>();
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(engine::ReadPng(std::string(CELLBLOCK_RESOURCES) + "/" + texture->texturePath() + ".png", &w,
                                &h, &rgba));
    const float turn = -texture->transform()->localEulerAngles().z * 3.14159265f / 180;
    // The arrow shows whole while its centre keeps half its size inside the view's edges.
    const engine::Vector4 view = Find(kMap)->GetComponent<engine::UIPanel>()->baseClipRegion();
    auto* arrowSprite = Part("SpritePlayer")->gameObject()->GetComponent<engine::UISprite>();
    const float reachX = (view.z - arrowSprite->width()) / 2, reachY = (view.w - arrowSprite->height()) / 2;

    std::vector<engine::Transform*> floors;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
        if (t->gameObject()->name().rfind("Floor_", 0) == 0 && t->position().y <= 0.5f) floors.push_back(t);
    ASSERT_FALSE(floors.empty());
    float shown = 0;  // summed over where he stands: the share of the view that is his floor
    int stands = 0;
    for (engine::Transform* t : floors) {
        const std::string& name = t->gameObject()->name();
        // The middle and the four corners, half a metre in.
        const engine::Vector3 c0 = t->position(), half = t->lossyScale() * 0.5f;
        const float ix = std::max(half.x - 0.5f, 0.0f), iz = std::max(half.z - 0.5f, 0.0f);
        for (const auto& [dx, dz] : {std::pair{0.0f, 0.0f}, {-ix, -iz}, {-ix, iz}, {ix, -iz}, {ix, iz}}) {
            const engine::Vector3 at(c0.x + dx, 0, c0.z + dz);
            player->SetPosition(at);
            Frame();
            const engine::Vector3 arrow = Part("SpritePlayer")->localPosition();
            const std::string where = scene + ": " + name + " at (" + std::to_string(at.x) + ", " +
                                      std::to_string(at.z) + "), arrow (" + std::to_string(arrow.x) + ", " +
                                      std::to_string(arrow.y) + ")";
            EXPECT_TRUE(std::abs(arrow.x) <= reachX && std::abs(arrow.y) <= reachY)
                << where << " reaches past the view";
            // A point of the view, on the moving map, then on the turned picture.
            const engine::Vector3 mapAt = Part("MapWidget")->localPosition();
            const auto pixelOf = [&](const engine::Vector3& viewPoint) {
                const engine::Vector3 m = viewPoint - mapAt;
                const float tx = m.x * std::cos(turn) - m.y * std::sin(turn);
                const float ty = m.x * std::sin(turn) + m.y * std::cos(turn);
                return std::pair{static_cast<int>(std::floor((tx / texture->width() + 0.5f) * w)),
                                 static_cast<int>(std::floor((0.5f - ty / texture->height()) * h))};
            };
            const auto [px, py] = pixelOf(arrow);
            const uint8_t* p = px >= 0 && px < w && py >= 0 && py < h
                                   ? &rgba[(static_cast<size_t>(py) * w + px) * 4]
                                   : nullptr;
            // Floor is lighter than the dark around the map.
            EXPECT_TRUE(p && (p[0] > 60 || p[1] > 60 || p[2] > 60))
                << where << " is not on drawn floor at pixel " << px << "," << py;
            // The view round him shows his floor, not mostly the dark beyond it.
            int lit = 0, all = 0;
            for (float vx = -view.z / 2 + 2.5f; vx < view.z / 2; vx += 5)
                for (float vy = -view.w / 2 + 2.5f; vy < view.w / 2; vy += 5) {
                    const auto [ix, iy] = pixelOf(engine::Vector3(vx, vy, 0));
                    ++all;
                    if (ix >= 0 && ix < w && iy >= 0 && iy < h)
                        lit += rgba[(static_cast<size_t>(iy) * w + ix) * 4] > 60;
                }
            shown += static_cast<float>(lit) / all;
            ++stands;
        }
    }
    // As in the rooms, the floor fills a good part of the view as he walks: no thin strip of corridor in
    // the dark, no small patch of yard.
    EXPECT_GE(shown / stands, 0.2f) << scene << ": the view shows little of the floor";
}

// Walking from a floor's middle to its far end, the one where a map that kept him in the middle would
// show the most past its picture: the map stops where its picture ends, so no step shows past the
// picture's edge (a picture narrower than the view stays in its middle), and there the arrow has left
// the view's centre.
TEST_P(MiniMapPictureTest, AtAFloorsFarEndTheMapStopsWhereItsPictureEnds) {
    const std::string scene = GetParam();
    engine::Transform* player = OpenSceneWithPlayer();
    const SmallMap::MapProjectData* floor = SmallMap::GetInstance()->GetCurFloorData();
    ASSERT_NE(floor, nullptr);
    const engine::Vector4 view = Find(kMap)->GetComponent<engine::UIPanel>()->baseClipRegion();
    auto* texture = Part("MapWidget/TextureMap")->gameObject()->GetComponent<engine::UITexture>();
    const bool turned = std::lround(texture->transform()->localEulerAngles().z / 90) % 2 != 0;
    // The picture's extent along the map's axes, and the view's.
    const float pictureX = static_cast<float>(turned ? texture->height() : texture->width());
    const float pictureY = static_cast<float>(turned ? texture->width() : texture->height());
    // How far past the picture's edge a view centred on a map point would show.
    const auto past = [&](float mapX, float mapY) {
        float most = -1e9f;
        if (pictureX >= view.z) most = std::max(most, std::abs(mapX) - (pictureX - view.z) / 2);
        if (pictureY >= view.w) most = std::max(most, std::abs(mapY) - (pictureY - view.w) / 2);
        return most;
    };
    engine::Vector3 from, to;
    float deepest = -1e9f;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>()) {
        if (t->gameObject()->name().rfind("Floor_", 0) != 0 || t->position().y > 0.5f) continue;
        const engine::Vector3 c = t->position(), half = t->lossyScale() * 0.5f;
        const float ix = std::max(half.x - 0.5f, 0.0f), iz = std::max(half.z - 0.5f, 0.0f);
        for (const auto& [dx, dz] : {std::pair{-ix, -iz}, {-ix, iz}, {ix, -iz}, {ix, iz}}) {
            const engine::Vector3 at(c.x + dx, 0, c.z + dz);
            const float p = past(floor->MapX(at.x), floor->MapY(at.z));
            if (p > deepest) deepest = p, from = engine::Vector3(c.x, 0, c.z), to = at;
        }
    }
    ASSERT_GT(deepest, 0) << scene << ": no floor end lies where the map has to stop";
    constexpr int kSteps = 60;
    for (int i = 0; i <= kSteps; ++i) {
        player->SetPosition(from + (to - from) * (static_cast<float>(i) / kSteps));
        Frame();
        const engine::Vector3 m = Part("MapWidget")->localPosition();
        const std::string where = scene + " step " + std::to_string(i) + ", map at (" + std::to_string(m.x) +
                                  ", " + std::to_string(m.y) + ")";
        if (pictureX >= view.z)
            EXPECT_LE(std::abs(m.x), (pictureX - view.z) / 2 + 1e-3f)
                << where << " shows past the picture's side";
        else
            EXPECT_NEAR(m.x, 0, 1e-3f) << where << ": a narrow picture stays in the middle";
        if (pictureY >= view.w)
            EXPECT_LE(std::abs(m.y), (pictureY - view.w) / 2 + 1e-3f)
                << where << " shows past the picture's end";
        else
            EXPECT_NEAR(m.y, 0, 1e-3f) << where << ": a low picture stays in the middle";
    }
    const engine::Vector3 arrow = Part("SpritePlayer")->localPosition();
    EXPECT_GT(std::max(std::abs(arrow.x), std::abs(arrow.y)), 0.5f)
        << scene << ": at (" << to.x << ", " << to.z << ") the arrow is still in the middle";
    // Not before: the view stands on the picture's edge there.
    const engine::Vector3 m = Part("MapWidget")->localPosition();
    if (std::abs(arrow.x) > 0.5f && pictureX >= view.z) {
        EXPECT_NEAR(std::abs(m.x), (pictureX - view.z) / 2, 1e-3f)
            << scene << ": the map stops short of its side";
    }
    if (std::abs(arrow.y) > 0.5f && pictureY >= view.w) {
        EXPECT_NEAR(std::abs(m.y), (pictureY - view.w) / 2, 1e-3f)
            << scene << ": the map stops short of its end";
    }
}

// The full map, opened by a tap on the minimap, takes the scene's own radar picture: the floor drawn
// light on the dark around it, not a blank rectangle.
TEST_P(MiniMapPictureTest, TheFullMapShowsTheFloor) {
    const std::string scene = GetParam();
    UseDataFolder();
    GameDataStatics::m_euLevelMode = EuLevelMode::eu_survive_level;
    LoadScene(scene);
    if (!GameMgr::GetInstance()) engine::GameObject::Create("GameManager")->AddComponent<GameMgr>();
    GameMgr::GetInstance()->m_euGameState = EuGameState::eu_running;
    engine::GameObject::Create("Player");
    TeachEveryControl();
    UIMgr::GetInstance()->ActiveControlUI();
    Frames(2);
    Tap("UIRoot/ControlUI(Clone)/BtnMiniMap");
    engine::GameObject* shown = Find("UIRoot/MiniMapPanel(Clone)/ScaleContainer/TextureMap");
    ASSERT_NE(shown, nullptr) << "the tap opens no map";
    auto* map = shown->GetComponent<engine::UITexture>();
    ASSERT_FALSE(map->texturePath().empty()) << "a blank map";
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(
        engine::ReadPng(std::string(CELLBLOCK_RESOURCES) + "/" + map->texturePath() + ".png", &w, &h, &rgba));
    size_t floor = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) floor += rgba[i] > 100 && rgba[i + 1] > 100 ? 1 : 0;
    EXPECT_GT(floor, rgba.size() / 4 / 10) << "little floor on " << map->texturePath();
}

TEST_F(MiniMapArrowTest, TheArrowPointsTheWayThePlayerFaces) {
    LoadScene("cj_zouLang04");
    engine::Transform* player = engine::GameObject::Create("Player")->transform();
    UIMgr::GetInstance()->ActiveControlUI();
    Frames(2);
    engine::Transform* arrow = Part("SpritePlayer");
    const engine::Vector3 point = PointOf(*arrow->gameObject()->GetComponent<engine::UISprite>());
    ASSERT_TRUE(point.x != 0 || point.y != 0) << "the arrow's sprite is missing";
    // Map x runs with world x and map y with world z, so facing north the arrow points up the map.
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        player->SetEulerAngles({0, yaw, 0});
        Frame();
        const float turn = arrow->localEulerAngles().z * 3.14159265f / 180, face = yaw * 3.14159265f / 180;
        EXPECT_NEAR(point.x * std::cos(turn) - point.y * std::sin(turn), std::sin(face), 1e-3)
            << "facing " << yaw;
        EXPECT_NEAR(point.x * std::sin(turn) + point.y * std::cos(turn), std::cos(face), 1e-3)
            << "facing " << yaw;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, MiniMapPictureTest,
                         ::testing::Values("DormitoryScene", "OutdoorScene", "WareHouseScene",
                                           "AntechamberScene", "OfficeHall", "ArchivesScene", "cj_zouLang01",
                                           "cj_zouLang02", "cj_zouLang03", "cj_zouLang04", "cj_zouLang05"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

#pragma once
// The minimap of the heads-up display: the scene's picture scrolled so that the player's arrow stays
// at the view's centre (stopping at the picture's edges), and the flag and ring of the current task's
// destination, kept at the view's edge when it lies outside. Two-floor scenes switch pictures with the
// player's height.
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "levels/EuStepTaskType.h"
#include "npc/fight/EuCamp.h"

namespace engine {
class Transform;
class UISprite;
class UITexture;
}  // namespace engine

class AIController;

class SmallMap : public engine::Component {
  public:
    // One floor's projection from world x and z to the picture's x and y, and the picture.
    class MapProjectData {
      public:
        MapProjectData(std::string texture, int width, int height, float xMin, float xMax, float yMin,
                       float yMax, float xScale, float xOff, float yScale, float yOff, engine::Vector3 euler,
                       float mapScale = 0.3f);

        float MapX(float worldX) const { return worldX / xPosScale + xPosOff; }
        float MapY(float worldZ) const { return worldZ / yPosScale + yPosOff; }

        float xMinMapPos, xMaxMapPos;  // range of the map's local x: outside it the map stops scrolling
        float yMinMapPos, yMaxMapPos;
        float xPosScale, xPosOff;
        float yPosScale, yPosOff;
        std::string _texture;  // resource path of the picture
        engine::Vector3 _vtMapEuler;
        int m_iTextureWidth, m_iTextureHeight;  // UI units
    };

    static constexpr const char* MAP_TEXTURE_FOLDER = "Texture/miniMap/";
    static constexpr float SECOND_FLOOR_HEIGHT = 3;
    // The minimap's clipped view across, in UI units, as the display's template cuts it.
    static constexpr float VIEW_SIZE = 112;

    static SmallMap* GetInstance() { return instance.Get(); }

    // Marks a new destination; every step task calls it when it starts.
    void UpdateStepPointPos(engine::Vector3 destination, EuStepTaskType type);
    engine::Vector3 GetStepPoint() const { return m_vtStepPoint; }
    // The floor on show; null before the first frame or in a scene without a map.
    const MapProjectData* GetCurFloorData() const { return _oCurFloorData; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Register();
    // The dot's sprite for an NPC's camp.
    static const char* BlipSpriteName(EuCamp camp);
    // A new destination also lays the ground guide line: in the map lessons of the second story
    // level and in the sixth.
    static bool ShowsGuideLine();

    float xMinStepFlagPos = -45;
    float xMaxStepFlagPos = 45;
    float yMinStepFlagPos = -45;
    float yMaxStepFlagPos = 45;

  private:
    // The scene's floors; false for a scene without a minimap.
    bool ReadSceneRecords(const std::string& sceneName);
    // A dot on the moving map, just under the player's arrow.
    engine::UISprite* CreateNPC(EuCamp camp);
    void UpdateNPCBlips(const engine::Vector3& playerPos);
    // The NPC the name at this place of the level's list stands for; the object found is kept while
    // it still answers to the name as a search would find it, so the dots need no search of the
    // scene every frame.
    AIController* ListedNPC(size_t index, const std::string& name);
    void ChangeMap(float height);
    void SetTextureData(const MapProjectData& data);
    void PlaceStepFlag();
    void FindPlayer();
    // The player's heading in degrees, worked out again only when the player has turned.
    float PlayerYaw(const engine::Quaternion& rotation);

    static inline engine::Handle<SmallMap> instance;
    RESET_WITH_ENGINE(instance);

    engine::Handle<engine::Transform> _trsMapWidget;
    engine::Handle<engine::UITexture> _textureMap;
    engine::Handle<engine::UISprite> _spritePlayer;
    engine::Handle<engine::UISprite> _spriteTaskStepPoint;
    engine::Handle<engine::UISprite> _spriteCircle;
    engine::Vector3 m_vtStepPoint;
    engine::Handle<engine::Transform> trsPlayer;
    bool _bShiftToTexture2 = false;
    const MapProjectData* _oCurFloorData = nullptr;
    std::unique_ptr<MapProjectData> m_oFirstFloorData;
    std::unique_ptr<MapProjectData> m_oSecondFloorData;
    std::unordered_map<std::string, engine::Handle<AIController>> m_dictListedNPC;
    // The entry each place of the level's list had last frame, so an unchanged list needs no hashing.
    std::vector<std::pair<std::string, engine::Handle<AIController>*>> m_vecListedEntry;
    bool m_bYawKnown = false;
    engine::Quaternion m_qYawFrom;
    float m_fYaw = 0;
};

#pragma once
// Gameplay constants shared by the whole game, a few statics set at start-up and small helpers
// (battle distance per weapon, squared distance, rounding for the text records, random values in one
// of two ranges, angles, armour-free rates, ragdoll push, currency sprites).
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Globals.h"
#include "engine/math/Vector3.h"
#include "foundation/common/EuMissionType.h"
#include "foundation/common/EuWeaponType.h"

class CommonData {
  public:
    CommonData() = default;

    static constexpr float MOVETYPE_BTN_CD_TIME = -1.0f;
    static constexpr int PERSUIT_POLICE_RESERVATE_DATA = 100;
    static constexpr std::string_view SURVIVE_MODE_LEVEL_PREFIX = "SurviveLevelData_";
    static constexpr std::string_view DATA_TABLE_FILENAME = "Data/QDX_TableData/";
    static constexpr std::string_view STAR_LIGHT_NAME = "zhuangBeiXingXing";
    static constexpr std::string_view STAR_GRAY_NAME = "zhuangBeiXingXingDi";
    static constexpr float ATTACK_COLLIDER_RADIUS = 0.3f;
    static constexpr float SHOTGUN_UP_FACTOR = 0.6f;
    static constexpr float SHOTGUN_UP_POWER = 7.0f;
    static constexpr float ACC_DURATION_TIME = 15.0f;  // seconds of quick run
    static constexpr float FRONT_ROLL_RESPOND_TIME = 0.35f;
    static constexpr int INTI_CAMERA_VIEW = 50;
    static constexpr float RANGED_ATTACK_DISTANCE = 10.0f;
    static constexpr int CHARM_CALL_POLICE_TIME_INTERVAL = 20;  // seconds between police reinforcements
    static constexpr int CHARM_CALL_POLICE_MIN_EVIL_VALUE = 100;
    static constexpr int RAGDOLL_EXIST_TIME = 10;
    static constexpr int ROLL_FRONT_EXPENSE_ENERGY = 50;
    static constexpr int FAST_RUN_EXPENSE_ENERGY_PER_FRAME = 5;
    static constexpr int FULL_ENERGY = 1000;
    static constexpr float MELEE_ATTACK_DISTANCE = 2.2f;
    static constexpr float LEAVE_INIT_POS_MAX_DISTANCE = 4.0f;
    static constexpr float NPC_FORWARD_WARNING_RADIUS = 4.0f;
    static constexpr float FIGHT_STARE_DISTANCE = 10.0f;
    static constexpr float NPC_BACK_WARNING_RADIUS = 1.0f;
    static constexpr float NPC_WARNING_VIEW = 60.0f;  // degrees
    static constexpr float MAX_PERSUIT_DIS = 10.0f;
    static constexpr float POLICE_INIT_HP = 50.0f;
    static constexpr std::string_view strPlayName = "Player";
    static constexpr float RUN_SPEED = 8.0f;
    static constexpr float AUTO_AIM_AT_DISTANCE = 6.0f;
    static constexpr float BOW_MAX_SHOOT_DISTANCE = 50.0f;
    static constexpr float STARE_TARGET_VIEW_HALF_ANGLE = 30.0f;  // degrees
    static constexpr float BATTLE_DIS_DELTA = 0.35f;
    static constexpr std::string_view LOADING_SCENE = "LoadingScene";
    static constexpr std::string_view DORMITORY_SCENE = "DormitoryScene";
    static constexpr std::string_view OUTDOOR_SCENE = "OutdoorScene";
    static constexpr std::string_view WAREHOUSE_SCENE = "WareHouseScene";
    static constexpr std::string_view ANTECHAMBER_SCENE = "AntechamberScene";
    static constexpr std::string_view OFFICE_HALL = "OfficeHall";
    static constexpr std::string_view ARCHIVES_SCENE = "ArchivesScene";
    static constexpr std::string_view HALLWAY_1 = "cj_zouLang01";
    static constexpr std::string_view HALLWAY_2 = "cj_zouLang02";
    static constexpr std::string_view HALLWAY_3 = "cj_zouLang03";
    static constexpr std::string_view HALLWAY_4 = "cj_zouLang04";
    static constexpr std::string_view HALLWAY_5 = "cj_zouLang05";
    static constexpr std::string_view UI_SCENE = "UIScene";
    static constexpr std::string_view SCENE_PARENT_NAME = "SceneParent";
    static constexpr float pistol_man_shoot_dis = 100.0f;
    static constexpr int PISTOL_DEFAULT_SHOOTED_NEAR_DISTANCE = 4;
    static constexpr int BOW_DEFAULT_NEAR_HITED_DISTANCE = 5;
    static constexpr int CONSOLE_OPERATE_INTERNAL_TIME = 10;
    static constexpr int MAX_SEARCH_POLICE_COUNT = 4;
    static constexpr int CREATE_SEARCH_POLICE_COUNT_PER_TIME = 3;
    static constexpr int PRONEGRAPHIC_MAGAZINE_DURATION_TIME = 5;  // seconds
    static constexpr int ATTRACTED_INTERVAL_TIME = 20;             // seconds
    static constexpr int CIGARETTE_DURATION_TIME = 10;
    static constexpr std::string_view ATTACK_NPC_SPAWN_POINT = "AttackNPCSpawnPoint";
    static constexpr float ATTACK_ESCORT_DIS = 8.0f;
    static constexpr std::string_view SNEAK_MISSION_END_POINT = "sneakMissionEndPoint";
    static constexpr std::string_view EAVESDROP_POINT = "eavesdropPoint";
    static constexpr int THROW_GRENATE_DISTANCE = 12;
    static constexpr int POSINUT_MIN_DIS_FROM_DOG = 8;
    static constexpr int ARROW_SHAKE_DURATION = 1;
    static constexpr float ARROW_SHAKE_RANGED_MIN = 0.05f;
    static constexpr float ARROW_SHAKE_RANGED_MAX = 0.05f;
    static constexpr int GRENADE_SHAKE_DURATION = 7;
    static constexpr float GRENADE_SHAKE_RANGED_MIN = 0.15f;
    static constexpr float GRENADE_SHAKE_RANGED_MAX = 0.35f;
    static constexpr int SHOTGUN_SHAKE_DURATION = 1;
    static constexpr float SHOTGUN_SHAKE_RANGED_MIN = 0.15f;
    static constexpr float SHOTGUN_SHAKE_RANGED_MAX = 0.25f;
    static constexpr int PISTOL_SHAKE_DURATION = 1;
    static constexpr float PISTOL_SHAKE_RANGED_MIN = 0.05f;
    static constexpr float PISTOL_SHAKE_RANGED_MAX = 0.05f;
    static constexpr int SUBMACHINE_SHAKE_DURATION = 5;
    static constexpr float SUMMACHINE_SHAKE_RANGED_MIN = 0.025f;
    static constexpr float SUMMACHINE_SHAKE_RANGED_MAX = 0.025f;

    // Statics with start values; ChangeView and Init change some of them.
    static inline int NPC_CULL_DISTANCE = 50;
    RESET_WITH_ENGINE(NPC_CULL_DISTANCE);
    static inline float FORWARD_CHASE_DISTANCE = 5.5f;
    RESET_WITH_ENGINE(FORWARD_CHASE_DISTANCE);
    static inline float BACK_CHASE_DISTANCE = 2.0f;
    RESET_WITH_ENGINE(BACK_CHASE_DISTANCE);
    static inline float BACK_SNEAK_DISTANCE = 4.0f;
    RESET_WITH_ENGINE(BACK_SNEAK_DISTANCE);
    static inline int ScreenHalfWidth = 0;  // pixels, set by Init
    RESET_WITH_ENGINE(ScreenHalfWidth);
    static inline int ScreenHalfHeight = 0;
    RESET_WITH_ENGINE(ScreenHalfHeight);
    static inline int g_layerMaskCharacter = 0;  // layer 10 alone, set by Init
    RESET_WITH_ENGINE(g_layerMaskCharacter);
    static inline int g_layerNoNpcAndCharacter = 0;  // every layer but 10 and 19, set by Init
    RESET_WITH_ENGINE(g_layerNoNpcAndCharacter);
    static inline int CONSOLE_INDEX = 2;
    RESET_WITH_ENGINE(CONSOLE_INDEX);
    static inline int THROW_MOLOTOV_DISTANCE = 14;
    RESET_WITH_ENGINE(THROW_MOLOTOV_DISTANCE);
    static inline const std::array<std::string_view, 8> arrOtherObjectName = {
        "Cabinet", "Dog", "Prop_Console", "Prop_Key", "Prop_Radio", "Prop_Monitor", "Item", "eavesdropPoint"};
    static inline const std::array<std::string_view, 8> arrOtherObjectClonePath = {
        "Prop/Cabinet",    "Prop/Dog",          "Prop/Prop_Console", "Prop/Prop_Key",
        "Prop/Prop_Radio", "Prop/Prop_Monitor", "Prop/Item",         "Prop/eavesdropPoint"};
    static inline float INIT_CRITICAL_DAMAGE = 0.1f;
    RESET_WITH_ENGINE(INIT_CRITICAL_DAMAGE);

    // Half the screen size and the two ray masks; the level manager calls it when it is made.
    static void Init();

    // The distance at which a fighter with that weapon strikes.
    static float BATTLE_DIS(EuWeaponType equip);
    static float RangedWeaponAttackRange(EuWeaponType weaponType);
    static float DisSquare(const engine::Vector3& a, const engine::Vector3& b);
    // Rounds at the third decimal for the text records: half up for positive values from the fourth
    // decimal alone, toward zero for negative ones.
    static float FormatFloat(float d);
    // Uniform over the union of the closed ranges [s1, e1] and [s2, e2].
    static int Randin2Scope(int s1, int e1, int s2, int e2);
    // The same over reals in steps of 0.001; reversed bounds log "error parameter" and give 0.
    static float Randin2Scope(float min1, float max1, float min2, float max2);
    // Signed angle in degrees from dirA to dirB seen about the axis.
    static float GetXZEulerAngle(const engine::Vector3& dirA, const engine::Vector3& dirB,
                                 const engine::Vector3& axis);
    // Heading in degrees: 0 along +z, positive toward +x.
    static float HorizontalAngle(const engine::Vector3& direction);
    static float GetMeleeArmorFreeRate(float defend, int level);
    static float GetRangedArmorFreeRate(float defend, int level, float sunder);
    static std::string GetUnitSpriteName(int unit);
    static std::string GetTypeName(EuMissionType missionType);
    static int GetObjectIndex(std::string_view name);
    static std::string GetOtherObjectClonePath(int id);
    static void ChangeView(bool bDecrease);
    // The push given to a body hit by a gun, from the direction toward it.
    static engine::Vector3 RagdollForceWeapon(EuWeaponType type, bool bFlyHit, const engine::Vector3& toAI);
};

/*
 * Holds two fixed lookups that meet at the scene name: one goes from identifier to name, the other
 * from name to the models to build. A new level scene needs an entry in both. The two signal
 * "nothing here" differently, with a null pointer and with an empty list, and callers must check
 * the pointer before making a string of it.
 */
#include "foundation/flow/SceneInfo.h"

#include "foundation/common/CommonData.h"

// data() drops the length, so the constants must be null-terminated for the result to work as a C
// string.
const char* SceneInfo::GetSceneName(EuScene scene) {
    switch (scene) {
        case EuScene::eu_ui:
            return CommonData::UI_SCENE.data();
        case EuScene::eu_dormitory:
            return CommonData::DORMITORY_SCENE.data();
        case EuScene::eu_outdoor:
            return CommonData::OUTDOOR_SCENE.data();
        case EuScene::eu_warehouse:
            return CommonData::WAREHOUSE_SCENE.data();
        case EuScene::eu_antechamber:
            return CommonData::ANTECHAMBER_SCENE.data();
        case EuScene::eu_office_hall:
            return CommonData::OFFICE_HALL.data();
        case EuScene::eu_archives:
            return CommonData::ARCHIVES_SCENE.data();
        case EuScene::eu_hallways_1:
            return CommonData::HALLWAY_1.data();
        case EuScene::eu_hallways_2:
            return CommonData::HALLWAY_2.data();
        case EuScene::eu_hallways_3:
            return CommonData::HALLWAY_3.data();
        case EuScene::eu_hallways_4:
            return CommonData::HALLWAY_4.data();
        case EuScene::eu_hallways_5:
            return CommonData::HALLWAY_5.data();
        // Identifiers with no case of their own end here, as does any value outside the
        // enumeration.
        default:
            return nullptr;
    }
}

// Compares by content, so the name may come from any buffer and need not be the constant itself.
// The menu scene has a name above but no branch here, so it gets an empty list.
std::vector<SceneInfo::SceneModel> SceneInfo::GetSceneModels(std::string_view sceneName) {
    // In each entry the first flag is static batching and the second leaves the model out on small
    // phones. Here the main model is batched and appears everywhere, while the extra one is
    // unbatched and dropped on small phones.
    if (sceneName == CommonData::DORMITORY_SCENE)
        return {{"SceneModel/cj_Dormitory_Showing", true, false},
                {"SceneModel/Dormitory_noshowInSmallPhone", false, true}};
    if (sceneName == CommonData::OUTDOOR_SCENE)
        return {{"SceneModel/cj_Outdoor_170607", true, false},
                {"SceneModel/_noShowInSmallPhone_OutDoor", false, true},
                {"SceneModel/_noShowInSmallPhoneCollider_OutDoor", false, true}};
    if (sceneName == CommonData::WAREHOUSE_SCENE) return {{"SceneModel/cj_Warehouse_revise", true, false}};
    if (sceneName == CommonData::ANTECHAMBER_SCENE)
        return {{"SceneModel/cj_Reception Room_170510", true, false}};
    if (sceneName == CommonData::OFFICE_HALL) return {{"SceneModel/cj_Office_170505", true, false}};
    // Unlike the optional models of the dormitory and outdoor scenes, the one here is batched as
    // well as left out on small phones.
    if (sceneName == CommonData::ARCHIVES_SCENE)
        return {{"SceneModel/cj_Archives_170512", true, false},
                {"SceneModel/_noShowInSmallPhone_Archives", true, true}};
    if (sceneName == CommonData::HALLWAY_1) return {{"SceneModel/cj_zouLang01", true, false}};
    if (sceneName == CommonData::HALLWAY_2) return {{"SceneModel/cj_zouLang02", true, false}};
    if (sceneName == CommonData::HALLWAY_3) return {{"SceneModel/cj_zouLang03", true, false}};
    if (sceneName == CommonData::HALLWAY_4) return {{"SceneModel/cj_zouLang04", true, false}};
    if (sceneName == CommonData::HALLWAY_5) return {{"SceneModel/cj_zouLang05", true, false}};
    return {};
}

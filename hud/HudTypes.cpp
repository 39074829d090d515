/*
 * Adds the in-level screens and map components to the type registry in one call. LevelInfoUI and
 * PauseUI name UILogic as their base, so this belongs after the foundation's types and before
 * content that uses these components is loaded.
 */
#include "hud/HudTypes.h"

#include "hud/CharacterSessionUI.h"
#include "hud/LevelInfoUI.h"
#include "hud/PauseUI.h"
#include "hud/TutorialUI.h"
#include "hud/display/ControlUI.h"
#include "hud/endscreens/FailedUI.h"
#include "hud/endscreens/ReviveUI.h"
#include "hud/endscreens/SuccessUI.h"
#include "hud/maps/MiniMapUI.h"
#include "hud/maps/Radar.h"
#include "hud/maps/SmallMap.h"
#include "hud/maps/mapArrow.h"

void RegisterHudTypes() {
    ControlUI::Register();
    MiniMapUI::Register();
    Radar::Register();
    SmallMap::Register();
    mapArrow::Register();
    PauseUI::Register();
    SuccessUI::Register();
    FailedUI::Register();
    LevelInfoUI::Register();
    ReviveUI::Register();
    TutorialUI::Register();
    CharacterSessionUI::Register();
}

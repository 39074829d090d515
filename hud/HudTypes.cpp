#include "hud/HudTypes.h"

#include "hud/CharacterSessionUI.h"
#include "hud/ControlUI.h"
#include "hud/FailedUI.h"
#include "hud/LevelInfoUI.h"
#include "hud/MiniMapUI.h"
#include "hud/PauseUI.h"
#include "hud/Radar.h"
#include "hud/ReviveUI.h"
#include "hud/SmallMap.h"
#include "hud/SuccessUI.h"
#include "hud/TutorialUI.h"
#include "hud/mapArrow.h"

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

/*
 * Slides a leaf between two local positions by a shared progress value, _fProcess. OpenDoor and
 * CloseDoor set m_bOpenState to the state being left and start a coroutine, which advances the
 * progress each frame and switches the state at the end of the travel. The state is thus both the
 * answer of IsAlreadyOpenDoor and the condition that keeps a loop running.
 */
#include "levels/world/DormitorySlideDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "foundation/stores/GameDataStatics.h"
#include "levels/world/SlideTravel.h"

void DormitorySlideDoor::Awake() {
    if (GameDataStatics::g_euPhoneConfig == EuPhoneConfiguration::eu_config_smallphone) {
        // The glazing behind the bars costs a draw the small phones are spared.
        if (engine::Transform* leaf = m_trsDoor.Get())
            if (engine::Transform* glass = leaf->Find("Repeat_Metal_001_07"))
                if (auto* r = glass->gameObject()->GetComponent<engine::Renderer>()) r->SetEnabled(false);
    }
    // Tells triggers not to pass a swing side, which a sliding leaf has no use for.
    m_bIsSingleDirOpen = true;
    _fProcess = 0;
    if (engine::Transform* leaf = m_trsDoor.Get()) {
        // The position at Awake is taken as closed, so the leaf must be placed shut in the scene.
        m_vtClosePos = leaf->localPosition();
        m_vtOpenPos = SlideTravel::OpenPosition(*leaf, 1.1f);
    }
}

void DormitorySlideDoor::Place() {
    SlideTravel::Place(m_trsDoor.Get(), m_vtClosePos, m_vtOpenPos, _fProcess);
}

void DormitorySlideDoor::OpenDoor(bool bPlayAudio) {
    BaseDoor::OpenDoor(bPlayAudio);
    // Also ends a running Closing loop at its next check. Opening then continues from the shared
    // progress, so a leaf caught at 0.6 moves on from 0.6 without a jump.
    m_bOpenState = false;
    StartCoroutine(Opening());
}

void DormitorySlideDoor::CloseDoor(bool bPlayAudio) {
    BaseDoor::CloseDoor(bPlayAudio);
    m_bOpenState = true;
    StartCoroutine(Closing());
}

engine::Routine DormitorySlideDoor::Opening() {
    while (!m_bOpenState) {
        if (SlideTravel::Advance(_fProcess, true)) m_bOpenState = true;
        Place();
        co_await engine::NextFrame();
    }
}

engine::Routine DormitorySlideDoor::Closing() {
    while (m_bOpenState) {
        if (SlideTravel::Advance(_fProcess, false)) m_bOpenState = false;
        // Runs after the state has switched too, so the end position is applied before the loop
        // stops.
        Place();
        co_await engine::NextFrame();
    }
}

void DormitorySlideDoor::Register() {
    engine::TypeBuilder<DormitorySlideDoor>("DormitorySlideDoor")
        .Base<BaseDoor>()
        .Attr("m_trsDoor", &DormitorySlideDoor::m_trsDoor);
}

/*
 * Branches on the stored consent value at start: with consent it goes straight to the banners and
 * the delayed scene load, without it the flow waits on the panel until Accept runs. Both routes
 * end in the same delayed call to Level. Readmore only opens the policy page and leaves the
 * waiting state as it is.
 */
#include "foundation/flow/Splash.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/services/AdsManager.h"
#include "foundation/services/ServiceSettings.h"

void Splash::Start() {
    // Only a stored 1 counts as consent; the fallback of 0 makes a fresh installation ask.
    if (PRIVACY_KEY.Read(0) == 1) {
        if (engine::GameObject* panel = Privacy.Get()) panel->SetActive(false);
        ShowBanners();
        Invoke("Level", LEVEL_DELAY);
        return;
    }
    engine::AudioListener::SetVolume(0);
    if (engine::GameObject* panel = Privacy.Get()) panel->SetActive(true);
}

void Splash::Accept() {
    if (engine::GameObject* panel = Privacy.Get()) panel->SetActive(false);
    // Stored before the scene changes, so that the next start takes the short route in Start.
    engine::Prefs::SetInt(PRIVACY_KEY, 1);
    ShowBanners();
    engine::AudioListener::SetVolume(1);
    Invoke("Level", LEVEL_DELAY);
}

void Splash::Readmore() {
    engine::Application::OpenURL(ServiceSettings::GetPrivacyUrl());
}

void Splash::Level() {
    engine::SceneManager::LoadScene(1);
}

void Splash::ShowBanners() {
    AdsManager* ads = AdsManager::GetInstance();
    ads->ShowBannerTop();
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomRight();
}

// Invoke finds Level by its string, so the name registered here and the ones passed to Invoke must
// change together.
void Splash::Register() {
    engine::TypeBuilder<Splash>("Splash")
        .Attr("Privacy", &Splash::Privacy)
        .Method("Accept", &Splash::Accept)
        .Method("Readmore", &Splash::Readmore)
        .Method("Level", &Splash::Level);
}

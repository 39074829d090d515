/*
 * Keeps one component alive across scenes and runs device events through it. GetInstance and Awake
 * both fill the shared _instance handle; OnApplicationQuit and OnDestroy empty it only while it
 * still points at the object being closed. Losing focus and quitting write game state first and
 * flush the preferences last. Toasts go through Java to the Android UI thread, and the video calls
 * end in VideoAdRewardMgr, which is notified after the ready flag is set.
 */
#include "foundation/services/Platform.h"

#include "characters/player/PlayerMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/services/FakeAndroidPlayer.h"
#include "engine/services/JavaClass.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/services/ServiceSettings.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/display/ControlUI.h"
#include "menus/rewards/VideoAdRewardMgr.h"

namespace {

// Once the tutorial is finished its progress is no longer written, neither at focus loss nor at
// quit.
void SaveTutorialUnlessFinished() {
    if (!GameDataMgr::GetInstance()->IsFinishedTutorial())
        GuideProgressMgr::GetInstance()->SaveTutorialData();
}

}  // namespace

Platform* Platform::GetInstance() {
    if (Platform* p = _instance.Get()) return p;
    if (Platform* found = engine::FindObjectOfType<Platform>()) {
        // Storing the found component spares later calls the scene search.
        _instance = found;
        return found;
    }
    engine::GameObject* obj = engine::GameObject::Create("Platform");
    // The source must not start by itself when the object is made; it stays silent until something
    // plays it.
    obj->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    Platform* platform = obj->AddComponent<Platform>();
    engine::DontDestroyOnLoad(obj);
    _instance = platform;
    return platform;
}

void Platform::Awake() {
    // The second test covers an object that GetInstance has already stored: it must not destroy
    // itself as a duplicate.
    if (_instance.IsNone() || _instance.Get() == this) {
        _instance = this;
        engine::DontDestroyOnLoad(gameObject());
    } else {
        engine::Destroy(gameObject());
    }
    GameDataMgr* data = GameDataMgr::GetInstance();
    if (data->IsFirstStartupGame()) {
        // The static flag is set before the store saves its mark, so this run keeps the answer
        // whatever the store reports afterwards.
        IsFirstStartupGame = true;
        data->SaveFirstStartupGame();
    }
}

void Platform::Update() {
    VideoReceiveSuccess();
}

void Platform::OnApplicationFocus(bool isFocus) {
    if (!isFocus) {
        // The player and tutorial saves come before Prefs::Save, so what they put into the
        // preferences is part of the same flush.
        if (PlayerMgr* player = PlayerMgr::GetInstance()) player->SaveData();
        SaveTutorialUnlessFinished();
        engine::Prefs::Save();
        return;
    }
    // From here on focus has come back. Only on Android, and only with the control UI on top, is
    // that treated like a back press.
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    UIMgr* ui = UIMgr::GetInstance();
    ControlUI* hud = ControlUI::GetInstance();
    // The display itself checks that the player lives.
    if (ui && hud && ui->m_euTopUI == EuUIType::eu_control_ui) hud->OnDealBack();
}

void Platform::OnApplicationQuit() {
    SaveTutorialUnlessFinished();
    engine::Prefs::Save();
    engine::Destroy(gameObject());
    if (_instance.Get() == this) _instance.Reset();
}

void Platform::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

int64_t Platform::GetServerTime(bool /*isBackServerTime*/) {
    return engine::LocalClock::NowSeconds();
}

int64_t Platform::GetRunTime() {
    // The cast drops the fraction: 12.9 s gives 12.
    return static_cast<int64_t>(engine::Time::realtimeAsDouble());
}

bool Platform::IsNetworkAccess() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

bool Platform::CheckNetworkAccess() {
    return IsNetworkAccess();
}

void Platform::ShowMoreGames() {
    std::string url = ServiceSettings::GetMoreGamesUrl();
    // A missing setting comes back as an empty string, and then no page is opened.
    if (!url.empty()) engine::Application::OpenURL(url);
}

void Platform::Rating() {
    std::string url = ServiceSettings::GetStoreUrl();
    if (!url.empty()) engine::Application::OpenURL(url);
}

void Platform::ToastShort(const std::string& toastString) {
    // 0 and 1 are Android's LENGTH_SHORT and LENGTH_LONG.
    Toast(toastString, 0);
}
void Platform::ToastLong(const std::string& toastString) {
    Toast(toastString, 1);
}

void Platform::Toast(const std::string& toastString, int duration) {
    engine::JavaObject activity =
        engine::JavaClass(engine::kJavaPlayerClass).GetStatic<engine::JavaObject>("currentActivity");
    if (activity.IsNull()) return;
    // The closure runs on the Android UI thread: it holds copies of the activity, the text and the class
    // only.
    engine::JavaClass toastClass("android.widget.Toast");
    activity.Call("runOnUiThread", engine::JavaRunnable{[activity, toastString, duration, toastClass] {
                      // makeText only builds the toast; nothing appears until show is called on
                      // the object it returns.
                      toastClass.CallStatic<engine::JavaObject>("makeText", activity, toastString, duration)
                          .Call("show");
                  }});
}

void Platform::VideoReceiveSuccess() {
    g_bAdIsReady = true;
    RefreshVideoBtnState();
}

void Platform::RefreshVideoBtnState() {
    if (VideoAdRewardMgr* mgr = VideoAdRewardMgr::GetInstance()) mgr->NotifyChangeBtnState();
}

void Platform::VideoClosed(const std::string& res) {
    // Any other result skips the reward, but the line after still marks videos ready and refreshes
    // the buttons.
    if (res == "complete")
        if (VideoAdRewardMgr* mgr = VideoAdRewardMgr::GetInstance()) mgr->ActiveVideoAdRewardUI();
    VideoReceiveSuccess();
}

int Platform::RegisterFullScreenExitClosedListener(OnFullSCreenExitClosedListener action) {
    // Ids count up from 1 and are not reused: after 1 and 2 are given out and 1 is removed, the
    // next is 3.
    int id = m_iNextListenerId++;
    onFullSCreenExitClosed.emplace(id, std::move(action));
    return id;
}

void Platform::UnRegisterFullScreenExitClosedListener(int listenerId) {
    onFullSCreenExitClosed.erase(listenerId);
}

void Platform::HideFullScreenSmallFromAndroid() {
    // A listener may unregister itself while it runs.
    auto listeners = onFullSCreenExitClosed;
    // Running over the copy goes in id order, and a listener removed by an earlier one still gets
    // this call.
    for (auto& [id, action] : listeners)
        if (action) action();
}

void Platform::Register() {
    engine::TypeBuilder<Platform>("Platform");
}

/*
 * Calls fake Android classes through the Java bridge and checks how calls are matched, on which
 * thread they run and what is kept. A class is looked up by name, and its methods by name and
 * argument types; a miss gives a null object or a default value and, on Android, a record instead
 * of an error. Effects are read back from the service log's records, from the fakes' own counters
 * or from files. In the preference tests Restart plays a new process, so whatever is still there
 * afterwards must have come from the data folder.
 */
#include <fstream>
#include <limits>
#include <string>
#include <thread>

#include "ServicesFixture.h"
#include "engine/services/FakeAndroidPlayer.h"
#include "engine/services/FakeAppInitializer.h"
#include "engine/services/FakeAppPreferences.h"
#include "engine/services/JavaClass.h"
#include "engine/services/JavaRuntime.h"
#include "engine/services/ServiceLog.h"

using engine::JavaClass;
using engine::JavaObject;
using engine::ServiceLog;

namespace {

// Null when the platform has no bridge, as NoBridgeOffAndroid shows.
JavaObject Activity() {
    return JavaClass(engine::kJavaPlayerClass).GetStatic<JavaObject>("currentActivity");
}

// The tests call this again after each Restart instead of carrying an object across it.
JavaObject Preferences() {
    return JavaClass(engine::FakeAppPreferences::kClassName)
        .CallStatic<JavaObject>("getInstance", Activity());
}

}  // namespace

TEST_F(ServicesTest, ToastRunsOnTheUiThreadAndIsRecorded) {
    JavaObject activity = Activity();
    ASSERT_FALSE(activity.IsNull());
    EXPECT_EQ(activity.className(), "android.app.Activity");
    JavaClass toast("android.widget.Toast");
    std::thread::id uiThread;
    // The runnable writes uiThread by reference from another thread, so WaitUiThread must come
    // before the value is read and before the local goes away.
    activity.Call("runOnUiThread", engine::JavaRunnable{[&uiThread, activity, toast] {
                      uiThread = std::this_thread::get_id();
                      // The last argument is the duration; 1 is the long one, which the record
                      // spells out.
                      toast.CallStatic<JavaObject>("makeText", activity, "Saved", 1).Call("show");
                  }});
    engine::JavaRuntime::WaitUiThread();
    EXPECT_NE(uiThread, std::this_thread::get_id());
    EXPECT_EQ(ServiceLog::CountRecords("toast: long: Saved"), 1);
    EXPECT_EQ(ServiceLog::CountRecords("android.app.Activity@"), 2);  // runOnUiThread and makeText's argument
}

TEST_F(ServicesTest, CallsResolveByNameAndSignature) {
    JavaClass library(engine::FakeAppInitializer::kClassName);
    JavaObject bridge = library.CallStatic<JavaObject>("getInstance", Activity());
    ASSERT_FALSE(bridge.IsNull());
    EXPECT_EQ(library.CallStatic<JavaObject>("getInstance", Activity()), bridge);  // one instance

    // The one call here that matches; its scene name is what the fake reports below.
    bridge.Call("CurrentLoadedScene", Activity(), "UIScene", "null", "-1");
    bridge.Call("CurrentLoadedScene", Activity(), "UIScene", 0, "-1");  // wrong signature
    bridge.Call("SetHandler");
    EXPECT_EQ(engine::FakeAppInitializer::scenesReported(), (std::vector<std::string>{"UIScene"}));
    EXPECT_EQ(engine::FakeAppInitializer::handlersSet(), 0);
    // The two misses are the call with the number 0 where a string belongs and SetHandler without
    // arguments. Neither reaches the fake.
    EXPECT_EQ(ServiceLog::CountRecords(": no such method"), 2);

    // The device identifier never reaches a record.
    bridge.Call("SaveStatistics", "device-secret", "1", 4096, 8, "x86_64", 1280, 768, 160.0f, "gpu", "vendor",
                2048, 4096);
    EXPECT_EQ(engine::FakeAppInitializer::statisticsSaved(), 1);
    EXPECT_EQ(ServiceLog::CountRecords("device-secret"), 0);
    // Only the identifier is masked; the arguments after it are still recorded.
    EXPECT_EQ(ServiceLog::CountRecords("SaveStatistics(<hidden>, \"1\", 4096"), 1);
    std::string stats = bridge.Call<std::string>("GetStatistics");
    EXPECT_NE(stats.find("app 1"), std::string::npos);
    EXPECT_EQ(stats.find("device-secret"), std::string::npos);

    EXPECT_TRUE(JavaClass("com.example.Missing").IsNull());
    EXPECT_EQ(ServiceLog::CountRecords("class com.example.Missing not found"), 1);
    // A call on a null object returns the default of the requested type, so callers need no null
    // check first.
    EXPECT_EQ(JavaObject().Call<int>("anything"), 0);
}

TEST_F(ServicesTest, NoBridgeOffAndroid) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_TRUE(JavaClass(engine::kJavaPlayerClass).IsNull());
    EXPECT_TRUE(Activity().IsNull());
    // Off Android a lookup leaves no record at all, unlike the missing class on Android, which is
    // recorded as not found.
    EXPECT_TRUE(ServiceLog::Records().empty());
}

// Puts change only the running store; apply is what carries them over a restart. The first half
// leaves apply out and loses its values, the second calls it and keeps them.
TEST_F(ServicesTest, AppPreferencesKeepTypedValuesInTheDataFolderOnApply) {
    JavaObject prefs = Preferences();
    EXPECT_EQ(prefs.Call<int>("getInt", "isSavedStatistis", 0), 0);
    prefs.Call("putInt", "isSavedStatistis", 1);
    prefs.Call("putString", "name", "x");
    prefs.Call("putFloat", "volume", 0.5f);
    EXPECT_EQ(prefs.Call<int>("getInt", "name", 7), 7);  // another kind: the default
    EXPECT_TRUE(prefs.Call<bool>("contains", "name"));
    prefs.Call("remove", "name");
    EXPECT_FALSE(prefs.Call<bool>("contains", "name"));

    Restart();  // nothing applied yet
    EXPECT_EQ(Preferences().Call<int>("getInt", "isSavedStatistis", 0), 0);
    Preferences().Call("putInt", "isSavedStatistis", 1);
    Preferences().Call("putFloat", "volume", 0.5f);
    Preferences().Call("apply");

    Restart();
    EXPECT_EQ(Preferences().Call<int>("getInt", "isSavedStatistis", 0), 1);
    EXPECT_FLOAT_EQ(Preferences().Call<float>("getFloat", "volume", 0.0f), 0.5f);
    // Clearing follows the same rule as putting: without the apply below, the volume would be back
    // after the restart.
    Preferences().Call("clear");
    Preferences().Call("apply");
    Restart();
    EXPECT_FALSE(Preferences().Call<bool>("contains", "volume"));
}

TEST_F(ServicesTest, DamagedAppPreferenceFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Written before the first Preferences call, so that the store finds it when it loads.
    std::ofstream(engine::FakeAppPreferences::File()) << "{ not json";
    engine::LogCapture log;
    // The default of 5 comes back, so the store works and is empty.
    EXPECT_EQ(Preferences().Call<int>("getInt", "isSavedStatistis", 5), 5);
    Frames(1);
    EXPECT_TRUE(log.Contains("is damaged"));
    auto aside = engine::FakeAppPreferences::File();
    // The suffix is added to the full file name, extension included.
    aside += ".damaged";
    EXPECT_TRUE(std::filesystem::exists(aside));
}

TEST_F(ServicesTest, UnreadableAppPreferenceFileIsNeverWrittenOver) {
    // A folder in the file's place cannot be read, even by root.
    std::filesystem::create_directories(engine::FakeAppPreferences::File());
    engine::LogCapture log;
    JavaObject prefs = Preferences();
    prefs.Call("putInt", "isSavedStatistis", 1);
    prefs.Call("apply");
    Frames(1);
    EXPECT_TRUE(log.Contains("will not be saved this run"));
    // The folder must be untouched after apply, and no temporary file may be left beside it. What
    // could not be read might still hold values worth keeping.
    EXPECT_TRUE(std::filesystem::is_directory(engine::FakeAppPreferences::File()));
    auto tmp = engine::FakeAppPreferences::File();
    tmp += ".tmp";
    EXPECT_FALSE(std::filesystem::exists(tmp));
}

TEST_F(ServicesTest, AppPreferencesRefuseNumbersThatWouldBeLost) {
    auto tmp = engine::FakeAppPreferences::File();
    tmp += ".tmp";
    // A cut-off temporary file, as a process killed while writing would leave it.
    std::ofstream(tmp) << "{ cut";
    // 1e300 fits a double but not a float, whose limit is about 3.4e38; 1e999 is beyond a double
    // as well. Both entries are dropped while the good one next to them loads.
    std::ofstream(engine::FakeAppPreferences::File())
        << R"({"big": {"f": 1e300}, "huge": {"f": 1e999}, "volume": {"f": 0.25}})";
    engine::LogCapture log;
    JavaObject prefs = Preferences();
    EXPECT_FALSE(std::filesystem::exists(tmp)) << "a killed write's leftover is removed";
    EXPECT_FALSE(prefs.Call<bool>("contains", "big"));
    EXPECT_FALSE(prefs.Call<bool>("contains", "huge"));
    EXPECT_TRUE(log.Contains(R"(app preference huge has a bad value ({"f": 1e999}))"));
    // JSON has no way to write NaN or infinity. Both are refused when put, and the earlier 0.25
    // stays in place.
    prefs.Call("putFloat", "volume", std::numeric_limits<float>::quiet_NaN());
    prefs.Call("putFloat", "volume", std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(prefs.Call<float>("getFloat", "volume", 0.0f), 0.25f);
    prefs.Call("apply");
    Frames(1);
    EXPECT_TRUE(log.Contains("app preference volume refused"));

    Restart();
    // The refused puts have not spoiled the file either: the old value survives the apply and the
    // restart.
    EXPECT_FLOAT_EQ(Preferences().Call<float>("getFloat", "volume", 0.0f), 0.25f);
}

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/app/KeyMap.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

// A key map file from a player: good entries remap keys, bad ones are logged and the defaults stay.
TEST(KeyMap, BadEntriesAreLoggedAndTheDefaultsStay) {
    engine::Log::SetEcho(false);
    const fs::path file =
        fs::temp_directory_path() / ("cellblock-keymap-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file)
        << R"({"Q": "escape", "I": "stick-up", "W": "stick-sideways", "E": 5, "R": "nosuchkey"})";
    engine::LogCapture log;
    engine::KeyMap map;
    map.LoadFile(file.string());
    fs::remove(file);

    EXPECT_EQ(map.Lookup("Q"), engine::KeyCode::Escape);
    int dx = 0, dy = 0;
    EXPECT_TRUE(map.StickDirection("I", dx, dy));
    EXPECT_EQ(dy, 1);
    EXPECT_EQ(map.Lookup("W"), engine::KeyCode::W) << "an unknown stick direction keeps the default";
    for (const char* key : {"W", "E", "R"})
        EXPECT_TRUE(log.Contains(std::string("unknown game key for ") + key)) << key;
    engine::Log::SetEcho(true);
}

// W/A/S/D reach the game as keys only, so the display moves the player once, not the stick as well.
TEST(KeyMap, MoveKeysAreKeysAndTheArrowsDriveTheStick) {
    engine::KeyMap map;
    int dx = 0, dy = 0;
    for (const char* key : {"W", "A", "S", "D"}) EXPECT_FALSE(map.StickDirection(key, dx, dy)) << key;
    EXPECT_EQ(map.Lookup("A"), engine::KeyCode::A);
    EXPECT_EQ(map.Lookup("R"), engine::KeyCode::R);
    EXPECT_TRUE(map.StickDirection("Left", dx, dy));
    EXPECT_EQ(dx, -1);
}

// The display's button keys reach the game as keys, never as stick directions.
TEST(KeyMap, ButtonKeysReachTheGameAsKeys) {
    engine::KeyMap map;
    const std::pair<const char*, engine::KeyCode> cases[] = {
        {"J", engine::KeyCode::J},         {"E", engine::KeyCode::E},
        {"Space", engine::KeyCode::Space}, {"Left Shift", engine::KeyCode::LeftShift},
        {"1", engine::KeyCode::Alpha1},    {"3", engine::KeyCode::Alpha3},
        {"P", engine::KeyCode::P}};
    int dx = 0, dy = 0;
    for (const auto& [sdl, key] : cases) {
        EXPECT_EQ(map.Lookup(sdl), key) << sdl;
        EXPECT_FALSE(map.StickDirection(sdl, dx, dy)) << sdl;
    }
}

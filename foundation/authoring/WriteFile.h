#pragma once
// The text files the authoring scenes write: UTF-16 big-endian with a byte-order mark, each file
// replaced whole.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Globals.h"

class WriteFile {
  public:
    // The editor's resource folder as the authoring paths name it.
    static constexpr std::string_view ASSETS_RESOURCES = "./Assets/Resources/";

    // Writes FE FF and the content as UTF-16 big-endian beside the file and renames it over the old
    // one, so a failed write leaves the old file whole. False, with the error logged, on a failure.
    static bool StoreData(const std::string& fileName, const std::string& content);

    // FE FF then the UTF-8 text as UTF-16 big-endian code units; a bad UTF-8 byte becomes U+FFFD.
    static std::string EncodeUtf16BE(std::string_view utf8);
    // A path under "./Assets/Resources/" lands in the authoring output folder; others stay as given.
    static std::filesystem::path ResolvePath(std::string_view fileName);
    // Where "./Assets/Resources/" points; empty (the default) is the resource root.
    static void SetOutputRoot(const std::filesystem::path& root) { s_outputRoot = root; }
    static const std::filesystem::path& OutputRoot() { return s_outputRoot; }

  private:
    static inline std::filesystem::path s_outputRoot;
    RESET_WITH_ENGINE(s_outputRoot);
};

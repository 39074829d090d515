#pragma once
// The build's service settings, read from the resource "Settings/services": the ad unit ids and the
// engine ads game id ("ads"), and the privacy, store and maker page addresses ("links").
#include <string>
#include <string_view>

class ServiceSettings {
  public:
    // The text at section.key; a missing file or key logs "missing service setting " + section.key
    // once and gives "".
    static std::string Get(std::string_view section, std::string_view key);

    static std::string GetPrivacyUrl() { return Get("links", "privacy"); }
    static std::string GetStoreUrl() { return Get("links", "store"); }
    static std::string GetMoreGamesUrl() { return Get("links", "moreGames"); }

    static constexpr const char* SETTINGS_PATH = "Settings/services";
};

/*
 * Turns an asset name into a path with a map that is filled from a text resource on the first
 * lookup. Parsing skips bad records one by one, so a single broken line does not lose the rest.
 */
#include "foundation/events/ResMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"

void ResMgr::LoadAssetPaths() {
    auto text = engine::Resources::LoadText("res");
    if (!text) return;
    const std::string& all = text->text;
    size_t start = 0;
    // The bound includes size() so that text without a final line feed still yields its last
    // record. After "a=b" and a line feed, start is 4, equal to the size: one empty line is
    // skipped, start becomes 5 and the loop ends.
    while (start <= all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        // Records end at line feeds only: a carriage return stays at the end of the folder.
        std::string line = all.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            engine::Log::Error("bad resource path record " + line);
            continue;
        }
        std::string name = line.substr(0, eq);
        // A second '=' ends the folder and what follows it is dropped: "a=b=c" gives name "a" and
        // folder "b".
        size_t next = line.find('=', eq + 1);
        std::string folder =
            line.substr(eq + 1, next == std::string::npos ? std::string::npos : next - eq - 1);
        if (!m_dictAssetPath.emplace(name, folder).second)
            engine::Log::Warning("repeated resource path record " + name);
    }
}

std::string ResMgr::GetFileFullPath(const std::string& assetName) {
    // An empty map is the only sign of "not loaded yet", so while the resource is missing or holds
    // no valid record, every lookup tries to read it again.
    if (m_dictAssetPath.empty()) LoadAssetPaths();
    auto it = m_dictAssetPath.find(assetName);
    if (it == m_dictAssetPath.end()) {
        engine::Log::Error("no resource path for asset " + assetName);
        return "";
    }
    return it->second + "/" + assetName;
}

void ResMgr::Register() {
    engine::TypeBuilder<ResMgr>("ResMgr").Base<EventMgr>();
}

// The dialogue table: any bytes as its text, then every conversation walked to its end.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Resources.h"
#include "foundation/common/CommonData.h"
#include "foundation/dialog/SessionMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto root = fuzz::Scratch() / "dialogue";
    fuzz::WriteFile(root / std::filesystem::path(CommonData::DATA_TABLE_FILENAME) /
                        (std::string(SessionMgr::TABLE_NAME) + ".txt"),
                    fuzz::Bytes(data, size));
    engine::Resources::SetRoot(root);
    SessionMgr sessions;
    // Ids found by walking the table from a few starts; a loop of next ids must not run forever.
    for (int start : {0, 1, 100, 1001, -1}) {
        bool ended = false;
        sessions.BeginDialog(start, [&ended] { ended = true; });
        for (int said = 0; said <= sessions.GetLineCount() && !sessions.IsCompleteSession(); ++said) {
            sessions.IsPlayerDialog();
            sessions.Say();
        }
    }
    return 0;
}

#pragma once
// The resource path of a table, as log lines name it: "Data/QDX_TableData/<table>.txt".
#include <string>
#include <string_view>

#include "foundation/common/CommonData.h"

namespace QDX_DATA_TABLE {

inline std::string TablePath(std::string_view table) {
    return std::string(CommonData::DATA_TABLE_FILENAME) + std::string(table) + ".txt";
}

}  // namespace QDX_DATA_TABLE

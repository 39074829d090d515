// The command line: the bytes cut into arguments at line feeds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/Options.h"

// Feeds the parser one argument per line, empty ones included, so empty input still gives one
// empty argument. Refused options end the run normally; accepted ones must hold sane numbers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string_view text = fuzz::Bytes(data, size);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::string error;
    auto options = cellblock::ParseOptions(args, &error);
    // Written as a negated comparison so that a NaN frame time traps too.
    if (options && (!(options->frameTime > 0) || options->maxSeconds < 0 || options->frames < 0))
        __builtin_trap();
    return 0;
}

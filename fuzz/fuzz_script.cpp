// Input scripts: any bytes as a script, checked line by line as before a run.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Scratch();
    cellblock::ScriptRunner script;
    std::string error;
    script.LoadText(std::string(fuzz::Bytes(data, size)), "fuzz.txt", &error);
    return 0;
}

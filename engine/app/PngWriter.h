#pragma once
// Writes RGBA pixels as a PNG file (for screenshots).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Rows top to bottom, 4 bytes a pixel. False (and a log line) when the file cannot be written.
bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine

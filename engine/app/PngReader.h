#pragma once
// Reads a PNG file into RGBA pixels (for code that looks at what an image shows).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Rows top to bottom, 4 bytes a pixel. False (and a log line) when the file cannot be read as a PNG.
bool ReadPng(const std::string& file, int* width, int* height, std::vector<uint8_t>* rgba);

}  // namespace engine

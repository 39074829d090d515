#pragma once
// Reads a PNG file into RGBA pixels (for code that looks at what an image shows).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Rows top to bottom, 4 bytes a pixel. False when the file cannot be read as a PNG: with a log line,
// or quietly with the reason in `error` when one is given.
bool ReadPng(const std::string& file, int* width, int* height, std::vector<uint8_t>* rgba,
             std::string* error = nullptr);

// The same pixels a few rows at a time, for a caller that copies them elsewhere and need not hold
// the whole picture: `start(width, height)` once, then `rows(first, count, rgba)` top to bottom.
// Pictures not read that way (other than 8-bit RGB or RGBA, interlaced, or with gamma, colour or
// transparency chunks) come whole as one strip. False when the file cannot be read as a PNG or
// `start` refuses it; quiet, so the caller says what it does instead.
bool ReadPngRows(const std::string& file, const std::function<bool(int width, int height)>& start,
                 const std::function<void(int first, int count, const uint8_t* rgba)>& rows);

}  // namespace engine

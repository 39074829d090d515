#pragma once
// Mip levels of a picture made on the processor, as a GL makes them.
#include <cstdint>
#include <vector>

namespace engine {

// The next smaller level of an RGBA picture (rows top to bottom): max(1, width / 2) by
// max(1, height / 2), each pixel the linear blend of the picture at the pixel's centre, across then
// down, rounded as llvmpipe's filter rounds (so a halved side averages two by two, each step
// rounding halves up), which makes the levels its glGenerateMipmap makes.
std::vector<uint8_t> NextMipLevel(const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace engine

/*
 * Checks that the buffer holds the stated picture, then has libpng encode it to a file, logging
 * the reason on failure.
 */
#include "engine/app/PngWriter.h"

#include <png.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba) {
    // Widening to size_t before multiplying keeps large sizes from overflowing int. A longer
    // buffer passes, and just its first width × height × 4 bytes are used.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        Log::Error("cannot write screenshot " + file + ": no " + std::to_string(width) + "x" +
                   std::to_string(height) + " image to write");
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), width * 4, nullptr)) {
        Log::Error("cannot write screenshot " + file + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace engine

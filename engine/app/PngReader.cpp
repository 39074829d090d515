#include "engine/app/PngReader.h"

#include <png.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

bool ReadPng(const std::string& file, int* width, int* height, std::vector<uint8_t>* rgba) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        Log::Error("cannot read image " + file + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        Log::Error("cannot read image " + file + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    *rgba = std::move(pixels);
    return true;
}

}  // namespace engine

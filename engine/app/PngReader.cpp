/*
 * Decodes PNG files into 8-bit RGBA, either whole through libpng's simplified interface or in
 * strips through its row interface. The strip path opens the file, reads the header and checks
 * that the format suits it; if any of that fails, the file is read again whole and handed to the
 * same callbacks. Errors in the row interface arrive by longjmp and are turned into false returns.
 */
#include "engine/app/PngReader.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The size and pixels are set only after a full decode, so a failure leaves them as they were and
// fills just `error`, which must not be null here.
bool ReadWhole(const std::string& file, int* width, int* height, std::vector<uint8_t>* rgba,
               std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        *error = image.message;
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        *error = image.message;
        png_image_free(&image);
        return false;
    }
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    *rgba = std::move(pixels);
    return true;
}

// Owns the file and the libpng state, so each early return from ReadPngRows releases whatever had
// been created by then.
struct RowReader {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~RowReader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

void Quiet(png_structp, png_const_charp) {}

// libpng reports errors by longjmp, so each step that can fail sits alone behind its own setjmp.
bool ReadHeader(const RowReader& r) {
    // The jump target is valid only while this function runs, so ReadRows has to set its own
    // before it reads.
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_init_io(r.png, r.file);
    png_read_info(r.png, r.info);
    return true;
}

// Only the kinds the whole-picture read passes through unchanged (no gamma or colour conversion),
// so both give the same pixels.
bool Streamable(const RowReader& r) {
    const int type = png_get_color_type(r.png, r.info);
    return png_get_bit_depth(r.png, r.info) == 8 &&
           (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGB_ALPHA) &&
           png_get_interlace_type(r.png, r.info) == PNG_INTERLACE_NONE &&
           !png_get_valid(r.png, r.info,
                          PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP | PNG_INFO_cHRM);
}

bool ReadRows(const RowReader& r, uint8_t* out, int count, size_t stride) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    for (int i = 0; i < count; ++i) png_read_row(r.png, out + i * stride, nullptr);
    return true;
}

}  // namespace

bool ReadPng(const std::string& file, int* width, int* height, std::vector<uint8_t>* rgba,
             std::string* error) {
    std::string why;
    if (ReadWhole(file, width, height, rgba, error ? error : &why)) return true;
    if (!error) Log::Error("cannot read image " + file + ": " + why);
    return false;
}

bool ReadPngRows(const std::string& file, const std::function<bool(int width, int height)>& start,
                 const std::function<void(int first, int count, const uint8_t* rgba)>& rows) {
    RowReader r;
    r.file = std::fopen(file.c_str(), "rb");
    if (r.file) r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Quiet);
    if (r.png) r.info = png_create_info_struct(r.png);
    // The tests stop at the first failure: the header is read only with a live info struct, and
    // the format is asked for only after the header.
    if (!r.info || !ReadHeader(r) || !Streamable(r)) {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        std::string error;
        if (!ReadWhole(file, &width, &height, &rgba, &error) || !start(width, height)) return false;
        rows(0, height, rgba.data());
        return true;
    }
    const int width = static_cast<int>(png_get_image_width(r.png, r.info));
    const int height = static_cast<int>(png_get_image_height(r.png, r.info));
    // RGB rows would take 3 bytes a pixel; an opaque alpha after each makes the 4 that the stride
    // counts on. It has to be requested before the first row is read.
    if (png_get_color_type(r.png, r.info) == PNG_COLOR_TYPE_RGB)
        png_set_filler(r.png, 0xff, PNG_FILLER_AFTER);
    if (!start(width, height)) return false;
    constexpr int kStrip = 16;  // rows held at a time
    const size_t stride = 4 * static_cast<size_t>(width);
    std::vector<uint8_t> strip(stride * kStrip);
    for (int first = 0; first < height; first += kStrip) {
        // The last strip may be short: 40 rows come as 16, 16 and 8.
        const int count = std::min(kStrip, height - first);
        // A damaged file can fail here after earlier strips went out, so a false return does not
        // mean that `rows` was not called.
        if (!ReadRows(r, strip.data(), count, stride)) return false;
        rows(first, count, strip.data());
    }
    return true;
}

}  // namespace engine

/*
 * Turns WAV bytes or JSON metadata into clips. LoadResource tries the WAV first: ParseWav checks
 * and decodes it to floats, then FromSamples trims them to whole frames and derives the length. If
 * there is no WAV or it cannot be used, the JSON path builds a clip that has timing but no
 * samples. Failure gives null, with the reason in *error from ParseWav and in the log from
 * LoadResource.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

uint32_t U32(const std::string& b, size_t at) {
    // Little-endian. Each byte passes through unsigned char first, or one of 0x80 and up would
    // sign-extend over the higher bytes. The caller checks that four bytes exist.
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1])
                                                                         << 8);
}

std::string LastPathPart(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// Values that are not positive become 0 seconds, 44100 Hz and 1 channel, so later divisions by
// frequency or channels never meet zero.
AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, int channels)
    : name_(std::move(name)),
      length_(lengthSeconds > 0 ? lengthSeconds : 0),
      frequency_(frequency > 0 ? frequency : 44100),
      channels_(channels > 0 ? channels : 1) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved,
                                                  int channels, int frequency) {
    channels = channels > 0 ? channels : 1;
    frequency = frequency > 0 ? frequency : 44100;
    // Integer division counts whole frames only: 7 stereo samples make 3 frames, and the resize
    // below drops the seventh so samples and length agree.
    float length = static_cast<float>(interleaved.size() / channels) / static_cast<float>(frequency);
    auto clip = std::make_shared<AudioClip>(std::move(name), length, frequency, channels);
    interleaved.resize(interleaved.size() / channels * channels);
    clip->samples_ = std::move(interleaved);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::ParseWav(const std::string& bytes, std::string name,
                                               std::string* error) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        *error = "not a RIFF WAVE file";
        return nullptr;
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    size_t dataAt = 0, dataSize = 0;
    // Walks the chunks in whatever order they come, skipping unknown ids. The condition guarantees
    // a full 8-byte header, so body never lies past the end of the bytes.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        size_t size = U32(bytes, at + 4);
        size_t body = at + 8;
        if (id == "fmt ") {
            // The fields read below end at byte 16 of the body, where the bit depth stops.
            if (size < 16 || body + 16 > bytes.size()) {
                *error = "short fmt chunk";
                return nullptr;
            }
            format = U16(bytes, body);
            channels = U16(bytes, body + 2);
            rate = U32(bytes, body + 4);
            bits = U16(bytes, body + 14);
            // 0xFFFE marks the extensible layout, where the real format code is in the first two
            // bytes of the sub-format field at offset 24.
            if (format == 0xFFFE && size >= 26 && body + 26 <= bytes.size()) format = U16(bytes, body + 24);
            haveFormat = true;
        } else if (id == "data") {
            dataAt = body;
            dataSize = std::min(size, bytes.size() - body);  // a truncated file keeps what it has
        }
        // Chunks are padded to an even length that the size leaves out: a size of 5 moves on by 6.
        at = body + size + (size & 1);
    }
    // A found body starts at 20 or later, so 0 can mean that no data chunk was seen.
    if (!haveFormat || dataAt == 0) {
        *error = haveFormat ? "no data chunk" : "no fmt chunk";
        return nullptr;
    }
    // This check must come before the divisions below: it rules out a zero width and zero
    // channels.
    bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool floats = format == 3 && bits == 32;
    if ((!pcm && !floats) || channels == 0 || rate == 0) {
        *error = "unsupported format " + std::to_string(format) + " with " + std::to_string(bits) +
                 " bits, " + std::to_string(channels) + " channels at " + std::to_string(rate) + " Hz";
        return nullptr;
    }
    size_t width = bits / 8;
    // Rounds down to whole frames: 10 bytes of 16-bit stereo hold 5 samples, of which 4 are kept.
    size_t count = dataSize / width / channels * channels;
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        size_t at = dataAt + i * width;
        float v = 0;
        if (floats) {
            uint32_t raw = U32(bytes, at);
            std::memcpy(&v, &raw, sizeof v);
        } else if (bits == 8) {
            // 8-bit samples are unsigned with silence at 128, so 0 gives -1 and 255 gives about
            // 0.992; the wider widths are signed.
            v = (static_cast<unsigned char>(bytes[at]) - 128) / 128.0f;
        } else if (bits == 16) {
            v = static_cast<int16_t>(U16(bytes, at)) / 32768.0f;
        } else if (bits == 24) {
            // The three bytes go into the top of the word so that the shift back by 8 copies the
            // sign: FF FF FF becomes 0xFFFFFF00, then -1.
            int32_t s = static_cast<int32_t>(static_cast<uint32_t>(U16(bytes, at)) << 8 |
                                             static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2]))
                                                 << 24) >>
                        8;
            v = s / 8388608.0f;
        } else {
            v = static_cast<int32_t>(U32(bytes, at)) / 2147483648.0f;
        }
        samples[i] = v;
    }
    return FromSamples(std::move(name), std::move(samples), channels, static_cast<int>(rate));
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(std::string_view path) {
    std::string name = LastPathPart(path);
    std::filesystem::path wav = Resources::Find(path, {".wav"});
    if (!wav.empty()) {
        std::string error;
        bool ok = false;
        std::string bytes = ReadFileBytes(wav, &ok);
        auto clip = ok ? ParseWav(bytes, name, &error) : nullptr;
        if (clip) return clip;
        // A WAV that fails is logged but does not end the load; the metadata below can still
        // supply the clip.
        Log::Error("bad audio clip " + wav.string() + ": " + (ok ? error : "cannot read"));
    }
    // Logged as missing only when there was no WAV either, since a bad WAV has already been
    // reported.
    if (Resources::Find(path, {".json"}).empty()) {
        if (wav.empty()) Log::Error("missing audio clip " + std::string(path));
        return nullptr;
    }
    auto doc = Resources::LoadJson(path);
    if (!doc) return nullptr;
    const nlohmann::json& j = *doc;
    // Starts negative and must end at 0 or more; unlike the two optional fields, a bad length
    // rejects the whole clip.
    float length = -1;
    if (!j.is_object() || !j.contains("length") || !JsonNumber(j["length"], length) || length < 0) {
        Log::Error(std::string(path) + ": length: expected seconds >= 0");
        return nullptr;
    }
    // A count that is no whole number or does not fit keeps its default.
    auto positive = [&](const char* key, int& out, const char* what) {
        if (!j.contains(key)) return;
        int value = 0;
        if (j[key].is_number_integer() && JsonNumber(j[key], value) && value > 0)
            out = value;
        else
            Log::Error(std::string(path) + ": " + key + ": expected " + what + " > 0");
    };
    int frequency = 44100, channels = 1;
    positive("frequency", frequency, "Hz");
    positive("channels", channels, "a count");
    return std::make_shared<AudioClip>(name, length, frequency, channels);
}

}  // namespace engine

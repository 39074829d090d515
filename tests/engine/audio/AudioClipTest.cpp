// Clips from WAV bytes and from metadata files; bad files are logged and fall back.
#include <cstdint>
#include <cstring>

#include "AudioFixture.h"

namespace {

// A minimal RIFF WAVE with one fmt and one data chunk.
std::string Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data) {
    // WAV numbers are stored low byte first, so 8000 (0x1F40) comes out as the bytes 0x40, 0x1F.
    auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
    // The low half goes first here too, which keeps all four bytes in ascending order of weight.
    auto u32 = [&](uint32_t v) { return u16(v & 0xFFFF) + u16(v >> 16); };
    // These fields add up to 2+2+4+4+2+2 = 16 bytes, the size written before them below. The last
    // three are bytes per second, bytes per frame and bits per sample: 16-bit stereo at 8000 Hz
    // gives 32000, 4 and 16.
    std::string fmt = u16(format) + u16(channels) + u32(rate) + u32(rate * channels * bits / 8) +
                      u16(channels * bits / 8) + u16(bits);
    // A LIST chunk the reader has no use for sits before the data. Its size, 3, is odd, so a zero
    // byte that the size does not count pads it to an even offset; a reader that skips only 3
    // bytes would look for "data" one byte too early.
    std::string body =
        "WAVEfmt " + u32(16) + fmt + "LIST" + u32(3) + "abc" + '\0' + "data" + u32(data.size()) + data;
    // The outer size counts what follows it, from "WAVE" to the end, and so leaves out the first 8
    // bytes.
    return "RIFF" + u32(body.size()) + body;
}

// Takes ints because a braced list of char would reject constants such as 0xC0 as narrowing where
// char is signed.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

class AudioClipTest : public AudioTest {};

// Each file encodes the same two levels in another sample format, so one set of expectations
// covers all the decoders.
TEST_F(AudioClipTest, WavFormatsDecodeToTheSameLevels) {
    float half = 0.5f;
    uint32_t halfBits;
    // Copies the bit pattern of 0.5f, 0x3F000000, so that the float case can spell it out byte by
    // byte, lowest first.
    std::memcpy(&halfBits, &half, 4);
    struct Case {
        const char* what;
        std::string file;
        int channels;
        float first, second;
    };
    // 8-bit samples are unsigned around 128: (192 - 128) / 128 = 0.5 and (64 - 128) / 128 = -0.5.
    // The wider integers are signed: 0x4000 / 32768 = 0.5, and 0xC000 is -16384, so -0.5. The
    // float case ends in four zero bytes, a second sample of 0.
    const Case cases[] = {
        {"8-bit", Wav(1, 1, 8000, 8, Bytes({192, 64})), 1, 0.5f, -0.5f},
        {"16-bit", Wav(1, 1, 8000, 16, Bytes({0x00, 0x40, 0x00, 0xC0})), 1, 0.5f, -0.5f},
        {"24-bit", Wav(1, 1, 8000, 24, Bytes({0, 0, 0x40, 0, 0, 0xC0})), 1, 0.5f, -0.5f},
        {"32-bit", Wav(1, 1, 8000, 32, Bytes({0, 0, 0, 0x40, 0, 0, 0, 0xC0})), 1, 0.5f, -0.5f},
        {"float",
         Wav(3, 1, 8000, 32,
             Bytes({int(halfBits & 0xFF), int(halfBits >> 8 & 0xFF), int(halfBits >> 16 & 0xFF),
                    int(halfBits >> 24)}) +
                 std::string(4, '\0')),
         1, 0.5f, 0.0f},
        {"stereo", Wav(1, 2, 8000, 16, Bytes({0x00, 0x40, 0x00, 0xC0})), 2, 0.5f, -0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto clip = engine::AudioClip::ParseWav(c.file, "x", &error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), 8000);
        // Samples are counted over all channels: the stereo file holds one frame, left 0.5 and
        // right -0.5, and still has two.
        ASSERT_EQ(clip->samples().size(), 2u);
        EXPECT_NEAR(clip->samples()[0], c.first, 1e-6);
        EXPECT_NEAR(clip->samples()[1], c.second, 1e-6);
        // Length goes by frames, not samples: 2 / 8000 s for mono but 1 / 8000 s for stereo.
        EXPECT_FLOAT_EQ(clip->length(), (2.0f / c.channels) / 8000.0f);
    }
}

TEST_F(AudioClipTest, FilesWeCannotReadSayWhy) {
    struct Case {
        std::string file;
        const char* why;
    };
    // The cut at 36 bytes keeps the 12-byte RIFF header, the 8-byte fmt header and its 16-byte
    // body, so the format reads well and only the data chunk is absent. The last case has a good
    // format and data but no channels to divide the samples among.
    const Case cases[] = {
        {"not a wave at all", "not a RIFF WAVE"},
        {Wav(2, 1, 8000, 4, "xx"), "unsupported format 2"},
        {Wav(1, 1, 8000, 16, "").substr(0, 36), "no data chunk"},
        {Wav(1, 0, 8000, 16, "xx"), "0 channels"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(engine::AudioClip::ParseWav(c.file, "x", &error), nullptr);
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

TEST_F(AudioClipTest, LoaderTakesWavThenMetadataAndLogsWhatIsMissingOrBroken) {
    // Resource paths carry no extension, and the clip is named after the last part of its path.
    auto beep = engine::Resources::Load<engine::AudioClip>("Audio/beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_TRUE(beep->hasSamples());
    EXPECT_FLOAT_EQ(beep->length(), 0.25f);
    EXPECT_EQ(beep->name(), "beep");

    // A clip known only by metadata has no samples to render but still has a length, so a source
    // can time it.
    auto battle = engine::Resources::Load<engine::AudioClip>("Audio/battle");
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(battle->hasSamples());
    EXPECT_FLOAT_EQ(battle->length(), 2.5f);
    EXPECT_EQ(battle->frequency(), 22050);
    EXPECT_EQ(battle->channels(), 2);

    engine::LogCapture log;
    auto broken = engine::Resources::Load<engine::AudioClip>("Audio/broken");
    ASSERT_NE(broken, nullptr) << "a broken WAV falls back to its metadata";
    EXPECT_FLOAT_EQ(broken->length(), 0.75f);
    EXPECT_TRUE(log.Contains("bad audio clip"));
    EXPECT_TRUE(log.Contains("broken.wav"));

    // With neither a usable WAV nor usable metadata the result is null, and the log names the
    // resource.
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Audio/nothing"), nullptr);
    EXPECT_TRUE(log.Contains("missing audio clip Audio/nothing"));
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Audio/badmeta"), nullptr);
    EXPECT_TRUE(log.Contains("Audio/badmeta: length"));
}

// Metadata numbers that do not fit: a length past the float range gives no clip, counts past the
// int range keep their defaults; each is logged.
TEST_F(AudioClipTest, MetadataNumbersOutOfRangeAreLoggedAndRefused) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Audio/hugelength"), nullptr);
    EXPECT_TRUE(log.Contains("Audio/hugelength: length"));
    // Unlike a bad length, bad counts do not cost the clip: it loads with 44100 Hz and one
    // channel.
    auto counts = engine::Resources::Load<engine::AudioClip>("Audio/hugecounts");
    ASSERT_NE(counts, nullptr);
    EXPECT_TRUE(log.Contains("Audio/hugecounts: frequency"));
    EXPECT_TRUE(log.Contains("Audio/hugecounts: channels"));
    EXPECT_EQ(counts->frequency(), 44100);
    EXPECT_EQ(counts->channels(), 1);
}

}  // namespace

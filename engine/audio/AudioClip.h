#pragma once
// A sound clip: length, sample rate, channels and, when a WAV file was found, its samples.
//
// Resources "Audio/<name>": "<name>.wav" (PCM 8/16/24/32-bit or 32-bit float) when present,
// otherwise "<name>.json" with the facts timing needs: { "length": 1.25, "frequency": 44100,
// "channels": 1 } (seconds, Hz; frequency and channels optional).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string name, float lengthSeconds, int frequency = 44100, int channels = 1);
    // A clip holding interleaved samples in [-1, 1]; the length follows from them.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved,
                                                  int channels, int frequency);

    const std::string& name() const { return name_; }
    // Seconds, >= 0.
    float length() const { return length_; }
    // Sample frames a second, > 0.
    int frequency() const { return frequency_; }
    // 1 (mono) or more, interleaved.
    int channels() const { return channels_; }
    // Interleaved, in [-1, 1]; empty for a clip known only by its metadata.
    const std::vector<float>& samples() const { return samples_; }
    bool hasSamples() const { return !samples_.empty(); }
    int sampleFrames() const { return channels_ > 0 ? static_cast<int>(samples_.size()) / channels_ : 0; }

    // Decodes a WAV file's bytes; null with the reason in *error when it is not one we read.
    static std::shared_ptr<AudioClip> ParseWav(const std::string& bytes, std::string name,
                                               std::string* error);
    // The resource loader: WAV, else metadata, else a log line naming the path and null.
    static std::shared_ptr<AudioClip> LoadResource(std::string_view path);

  private:
    std::string name_;
    float length_ = 0;
    int frequency_ = 44100;
    int channels_ = 1;
    std::vector<float> samples_;
};

}  // namespace engine

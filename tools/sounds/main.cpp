// Writes every clip of the game as a WAV file, so that its loudness can be measured: see scripts/loudness.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "content/sounds/Sounds.h"

namespace {

// The argument's type sets the width of the field, so callers must pass exactly the type the
// format needs.
template <class Number>
void Put(std::ostream& out, Number number) {
    out.write(reinterpret_cast<const char*>(&number), sizeof number);
}

/// Mono, 16 bits, little-endian like the machines this runs on.
void WriteWav(const std::filesystem::path& file, const brumvale::AudioClip::Samples& samples) {
    constexpr std::uint16_t kBytesPerSample = 2;
    constexpr float kFullScale = 32767;
    const auto rate = static_cast<std::uint32_t>(brumvale::AudioClip::kSampleRate);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36. With 1000 samples that is 36 + 2000 = 2036.
    Put(out, std::uint32_t{36} + bytes);
    out.write("WAVEfmt ", 8);
    Put(out, std::uint32_t{16});
    // Format 1 is plain PCM; the 1 after it is the channel count.
    Put(out, std::uint16_t{1});
    Put(out, std::uint16_t{1});
    Put(out, rate);
    Put(out, rate * kBytesPerSample);
    Put(out, kBytesPerSample);
    Put(out, std::uint16_t{16});
    out.write("data", 4);
    Put(out, bytes);
    // Clamping comes first because a sample of 1.5 would scale to about 49150, beyond what 16 bits
    // hold.
    for (const float sample : samples)
        Put(out, static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale)));
    // A stream stays failed after an error, so this one check also catches a file that could not
    // be opened.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: brumvale-sounds DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        // An existing folder is no error.
        std::filesystem::create_directories(folder);
        for (const brumvale::AudioClip* clip : brumvale::sounds::All())
            WriteWav(folder / (clip->name + ".wav"), clip->synthesise());
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "brumvale-sounds: " << error.what() << '\n';
        return 1;
    }
}

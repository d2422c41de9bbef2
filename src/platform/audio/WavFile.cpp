/*
 * Writes and reads 16-bit PCM WAV files, holding the whole file in memory either way. Write builds
 * the header and samples in a string through Put16 and Put32, then saves it in one go. Read walks
 * the chunks with Get16 and Get32 and converts the first data chunk that follows a usable format
 * chunk. Numbers are handled byte by byte, low byte first, whatever the host's byte order.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/core/Log.h"

namespace platform::WavFile {

namespace {

void Put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::uint32_t Get32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t Get16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

bool Write(const std::filesystem::path& file, std::span<const float> samples, int sampleRate, int channels) {
    if (channels < 1 || channels > 8) {
        Log::Error("Cannot write the WAV file {}: {} channels", file.string(), channels);
        return false;
    }
    // The integer division below drops an incomplete last frame: 5 samples in stereo make 2 frames
    // of 4 bytes, so 8 bytes are written.
    const auto frameBytes = static_cast<std::uint16_t>(2 * channels);
    const auto dataBytes =
        static_cast<std::uint32_t>(samples.size() / static_cast<std::size_t>(channels) * frameBytes);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // This size leaves out the 8 bytes up to and including itself: 36 header bytes follow, then
    // the samples.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate) * frameBytes);
    Put16(out, frameBytes);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float s : samples.first(dataBytes / 2)) {
        // A sample that is not finite becomes silence, since lround has no defined result for it.
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0f))));
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open is caught here as well, because writing to an unopened stream sets its error
    // state.
    if (!stream) {
        Log::Error("Cannot write the WAV file {}", file.string());
        return false;
    }
    return true;
}

bool Read(const std::filesystem::path& file, Data& data) {
    std::ifstream stream(file, std::ios::binary);
    // A file that cannot be opened yields no bytes and fails the size check below.
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) {
        Log::Error("{} is not a WAV file", file.string());
        return false;
    }
    int bits = 0;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = Get32(p + at + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction so that a huge size cannot overflow; the loop condition ensures
        // body is within the file.
        if (size > bytes.size() - body) {
            break;
        }
        if (std::memcmp(p + at, "fmt ", 4) == 0 && size >= 16) {
            haveFormat = Get16(p + body) == 1;
            // These fields are set before the file is accepted, so data may have changed even when
            // Read returns false.
            data.channels = Get16(p + body + 2);
            data.sampleRate = static_cast<int>(Get32(p + body + 4));
            bits = Get16(p + body + 14);
        } else if (std::memcmp(p + at, "data", 4) == 0 && haveFormat && bits == 16 && data.channels > 0) {
            const std::size_t frames = size / (2u * static_cast<unsigned>(data.channels));
            data.samples.resize(frames * static_cast<std::size_t>(data.channels));
            for (std::size_t i = 0; i < data.samples.size(); ++i) {
                const auto raw = static_cast<std::int16_t>(Get16(p + body + i * 2));
                // Undoes the scaling in Write; the lowest value, -32768, comes out just below -1.
                data.samples[i] = static_cast<float>(raw) / 32767.0f;
            }
            return true;
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte: body 20 and size
        // 5 lead to 26.
        at = body + size + (size & 1);
    }
    Log::Error("{} is not a 16-bit PCM WAV file", file.string());
    return false;
}

}  // namespace platform::WavFile

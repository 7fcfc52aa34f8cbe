/*
 * Tests chain calls on a Track, each of which appends to the body of one track chunk, and File
 * then puts the header and chunk framing around the bodies. WriteFile stores such bytes on disk
 * for tests that need a path. PutVlq and PutBig write the two number forms of the format, and the
 * rest is built on them. Event arguments are not checked, so malformed tracks can be built as well
 * as good ones.
 */
#pragma once
// Builds standard MIDI file bytes for tests.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace midi_test {

using Bytes = std::vector<uint8_t>;

// Cuts the value into 7-bit groups, lowest first, and writes them highest first, with the top bit
// set on all but the last: 200 becomes 0x81 0x48. Zero still gives one byte, thanks to the
// do-while. The value must be at most 0x0FFFFFFF, since groups has room for four.
inline void PutVlq(Bytes& out, uint32_t value) {
    uint8_t groups[4];
    int n = 0;
    do {
        groups[n++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (n-- > 0) out.push_back(static_cast<uint8_t>(groups[n] | (n > 0 ? 0x80 : 0)));
}

// Writes the low `count` bytes, highest first, and drops the bits above them: 500000 in three
// bytes is 07 A1 20.
inline void PutBig(Bytes& out, uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

struct Track {
    Bytes data;
    // Set by End alone; an end event written through Raw leaves it false, and File then appends
    // another.
    bool ended = false;

    Track& On(uint32_t delta, int note, int velocity = 100, int channel = 0) {
        return Channel(delta, 0x90 | channel, {note, velocity});
    }
    Track& Off(uint32_t delta, int note, int channel = 0) { return Channel(delta, 0x80 | channel, {note, 64}); }
    // A channel message; the status byte is left out when `running` (running status).
    Track& Channel(uint32_t delta, int status, std::initializer_list<int> data7, bool running = false) {
        PutVlq(data, delta);
        if (!running) data.push_back(static_cast<uint8_t>(status));
        for (int b : data7) data.push_back(static_cast<uint8_t>(b));
        return *this;
    }
    Track& Tempo(uint32_t delta, uint32_t microseconds) {
        PutVlq(data, delta);
        data.insert(data.end(), {0xFF, 0x51, 0x03});
        PutBig(data, microseconds, 3);
        return *this;
    }
    Track& Meta(uint32_t delta, int type, const std::string& text) {
        PutVlq(data, delta);
        data.push_back(0xFF);
        data.push_back(static_cast<uint8_t>(type));
        PutVlq(data, static_cast<uint32_t>(text.size()));
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    Track& SysEx(uint32_t delta, const Bytes& payload) {
        PutVlq(data, delta);
        data.push_back(0xF0);
        PutVlq(data, static_cast<uint32_t>(payload.size()));
        data.insert(data.end(), payload.begin(), payload.end());
        return *this;
    }
    Track& Raw(const Bytes& bytes) {
        data.insert(data.end(), bytes.begin(), bytes.end());
        return *this;
    }
    Track& End(uint32_t delta = 0) {
        PutVlq(data, delta);
        data.insert(data.end(), {0xFF, 0x2F, 0x00});
        ended = true;
        return *this;
    }
};

// format, division (ticks per quarter note, or an SMPTE word), tracks (each given an end of
// track when it has none).
inline Bytes File(int format, int division, std::vector<Track> tracks) {
    Bytes out{'M', 'T', 'h', 'd'};
    PutBig(out, 6, 4);
    PutBig(out, static_cast<uint32_t>(format), 2);
    PutBig(out, static_cast<uint32_t>(tracks.size()), 2);
    PutBig(out, static_cast<uint32_t>(division), 2);
    for (Track& t : tracks) {
        // The tracks were passed by value, so this end goes into the copy and the caller's Track
        // can still be extended. It has to come before the length below, which counts it.
        if (!t.ended) t.End();
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        PutBig(out, static_cast<uint32_t>(t.data.size()), 4);
        out.insert(out.end(), t.data.begin(), t.data.end());
    }
    return out;
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace midi_test

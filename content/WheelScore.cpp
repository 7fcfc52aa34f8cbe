/*
 * Holds the score as a table of ticks, encodes such a table as MIDI bytes, and renders a loaded
 * note list to sound. ScoreToMidi works from ticks, while ScoreClip works from the timed on and
 * off entries of the parsed list, which it pairs back into notes for SynthClip. The score's two
 * voices keep to separate keys, bass below 36 and melody from 36 up, and both the pairing by key
 * and the choice of tone rest on that split.
 */
#include "content/WheelScore.h"

#include "content/Content.h"
#include "content/Synth.h"
#include "engine/core/Log.h"
#include "note_engine/MidiParser/MidiParserSO.h"

#include <exception>
#include <map>

namespace Kestrane::Content {

const std::vector<ScoreNote>& WheelScore() {
    static const std::vector<ScoreNote> score = [] {
        constexpr int BEAT = SCORE_TICKS_PER_BEAT;
        std::vector<ScoreNote> s;
        // C, A minor, F, G: a bass note held through each bar.
        const int bass[4] = {24, 33, 29, 31};
        // Quarter notes, let go a little early so that no key is struck while it still sounds.
        const int melody[SCORE_BEATS] = {40, 43, 47, 43, 45, 40, 36, 40, 41, 45, 36, 45, 43, 47, 38, 43};
        for (int bar = 0; bar < 4; ++bar) s.push_back({bass[bar], bar * 4 * BEAT, 4 * BEAT});
        // 420 of 480 ticks, so the note of beat 1 runs from tick 480 to 900.
        for (int beat = 0; beat < SCORE_BEATS; ++beat) s.push_back({melody[beat], beat * BEAT, BEAT * 7 / 8});
        return s;
    }();
    return score;
}

std::vector<uint8_t> ScoreToMidi(const std::vector<ScoreNote>& notes) {
    // Events by tick; at one tick the note-offs go before the note-ons.
    std::multimap<std::pair<int, int>, std::vector<uint8_t>> events;
    // Lengths have to be above zero: the second half of the sort key would put the off of a
    // zero-length note before its on.
    for (const ScoreNote& n : notes) {
        events.emplace(std::pair{n.StartTick, 1}, std::vector<uint8_t>{0x90, static_cast<uint8_t>(n.Key), 100});
        events.emplace(std::pair{n.StartTick + n.LengthTicks, 0}, std::vector<uint8_t>{0x80, static_cast<uint8_t>(n.Key), 0});
    }
    std::vector<uint8_t> track;
    // Writes a variable-length number: seven bits a byte, gathered low end first and sent out high
    // end first, with the top bit set on all but the last byte. 480 is 3 * 128 + 96 and goes out
    // as 0x83 0x60; zero still takes one byte.
    auto delta = [&](uint32_t v) {
        uint8_t bytes[4];
        int count = 0;
        do {
            bytes[count++] = static_cast<uint8_t>(v & 0x7F);
            v >>= 7;
        } while (v != 0);
        while (count-- > 0) track.push_back(static_cast<uint8_t>(bytes[count] | (count > 0 ? 0x80 : 0)));
    };
    // 500000 microseconds per beat: 120 beats per minute.
    delta(0);
    track.insert(track.end(), {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});
    int now = 0;
    for (const auto& [at, bytes] : events) {
        delta(static_cast<uint32_t>(at.first - now));
        now = at.first;
        track.insert(track.end(), bytes.begin(), bytes.end());
    }
    delta(0);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    std::vector<uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1,
                              static_cast<uint8_t>(SCORE_TICKS_PER_BEAT >> 8), static_cast<uint8_t>(SCORE_TICKS_PER_BEAT & 0xFF),
                              'M', 'T', 'r', 'k'};
    // Counts the track's bytes alone, so it is taken after the end-of-track event is in. MIDI
    // stores it high byte first.
    const uint32_t size = static_cast<uint32_t>(track.size());
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<uint8_t>(size >> shift));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

std::shared_ptr<Tamberlo::MidiParserSO> WheelScoreNotes() {
    // A failed read is kept as null too, so it is logged once and not tried again.
    static const std::shared_ptr<Tamberlo::MidiParserSO> notes = []() -> std::shared_ptr<Tamberlo::MidiParserSO> {
        const std::string file = ContentAssetFile(WHEEL_SCORE_NOTES);
        try {
            return std::make_shared<Tamberlo::MidiParserSO>(Tamberlo::LoadMidiParserSO(file));
        } catch (const std::exception& e) {
            engine::Log::Error("The wheel's score is missing (" + file + "): " + e.what());
            return nullptr;
        }
    }();
    return notes;
}

std::shared_ptr<engine::AudioClip> ScoreClip(const std::string& name, const Tamberlo::MidiParserSO& notes) {
    constexpr float RING = 0.3f; // how long a let-go note rings on
    std::vector<SynthNote> sound;
    std::map<int, float> held; // key -> start
    float end = 0.0f;
    for (const Tamberlo::NoteInfoWithTime& entry : notes.ParsedNotes) {
        const int key = entry.NoteValue.AsInt();
        // Note-offs count as well, so a bass held to the end of the last bar keeps the loop at its
        // full four bars.
        end = std::max(end, entry.ElapsedTimeSeconds);
        if (entry.NoteType == Tamberlo::NoteInfoTypes::NoteOn) {
            held[key] = entry.ElapsedTimeSeconds;
        } else if (auto it = held.find(key); it != held.end() && entry.NoteType == Tamberlo::NoteInfoTypes::NoteOff) {
            const bool bass = key < 36;
            // A note becomes sound only at its off; one that is never let go stays silent. Key 40
            // goes in as 76, about 659 Hz. The bass decays slowly to last its two-second bar:
            // exp(-0.6 * 2) leaves about 0.3 of its level, where the melody's 2.5 would leave
            // under 0.01.
            sound.push_back({it->second, entry.ElapsedTimeSeconds - it->second + RING, KeyFrequency(key + 36),
                             bass ? 0.09f : 0.11f, bass ? 0.6f : 2.5f});
            held.erase(it);
        }
    }
    return SynthClip(name, sound, end, true);
}

} // namespace Kestrane::Content

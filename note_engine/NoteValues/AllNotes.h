/*
 * Gives note numbers names, first as an int-based enumeration and then as a table pairing each
 * value with its text. NoteValueBase counts a number as defined only when the table has an entry
 * for it, so a new enumerator needs a table entry too, or it would be stored as 0.
 */
#pragma once
// The notes the engine knows: MIDI note numbers 24..47 (octaves 1 and 2) and three beat values.
#include "engine/core/EnumNames.h"

namespace Tamberlo {

enum class AllNotes : int {
    InvalidDefault = 0,
    // Names without a number count up from the one before: CSharp1 is 25 and B1 is 35, just below
    // C2. A name inserted in between shifts those after it.
    C1 = 24, CSharp1, D1, DSharp1, E1, F1, FSharp1, G1, GSharp1, A1, ASharp1, B1,
    C2 = 36, CSharp2, D2, DSharp2, E2, F2, FSharp2, G2, GSharp2, A2, ASharp2, B2,
    BEAT_ONE = 901, BEAT_TWO = 902, BEAT_THREE = 903,
};

} // namespace Tamberlo

ENGINE_ENUM_NAMES(Tamberlo::AllNotes, "AllNotes",
    {Tamberlo::AllNotes::InvalidDefault, "InvalidDefault"},
    {Tamberlo::AllNotes::C1, "C1"}, {Tamberlo::AllNotes::CSharp1, "CSharp1"}, {Tamberlo::AllNotes::D1, "D1"},
    {Tamberlo::AllNotes::DSharp1, "DSharp1"}, {Tamberlo::AllNotes::E1, "E1"}, {Tamberlo::AllNotes::F1, "F1"},
    {Tamberlo::AllNotes::FSharp1, "FSharp1"}, {Tamberlo::AllNotes::G1, "G1"}, {Tamberlo::AllNotes::GSharp1, "GSharp1"},
    {Tamberlo::AllNotes::A1, "A1"}, {Tamberlo::AllNotes::ASharp1, "ASharp1"}, {Tamberlo::AllNotes::B1, "B1"},
    {Tamberlo::AllNotes::C2, "C2"}, {Tamberlo::AllNotes::CSharp2, "CSharp2"}, {Tamberlo::AllNotes::D2, "D2"},
    {Tamberlo::AllNotes::DSharp2, "DSharp2"}, {Tamberlo::AllNotes::E2, "E2"}, {Tamberlo::AllNotes::F2, "F2"},
    {Tamberlo::AllNotes::FSharp2, "FSharp2"}, {Tamberlo::AllNotes::G2, "G2"}, {Tamberlo::AllNotes::GSharp2, "GSharp2"},
    {Tamberlo::AllNotes::A2, "A2"}, {Tamberlo::AllNotes::ASharp2, "ASharp2"}, {Tamberlo::AllNotes::B2, "B2"},
    {Tamberlo::AllNotes::BEAT_ONE, "BEAT_ONE"}, {Tamberlo::AllNotes::BEAT_TWO, "BEAT_TWO"},
    {Tamberlo::AllNotes::BEAT_THREE, "BEAT_THREE"})

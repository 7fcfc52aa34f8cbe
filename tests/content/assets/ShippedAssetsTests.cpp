// What the content ships is what the tools make of its sources: the score's MIDI file is its
// generator's output, the note list the game plays is what `midi-notes` makes of that file, and
// the collision meshes are what `bake-colliders` makes of the sections' wall tilemaps, byte for
// byte.
#include "content/Content.h"
#include "content/WheelScore.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Files.h"
#include "game/Sections/SceneIndexes.h"
#include "note_engine/MidiParser/MidiParserSO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
namespace fs = std::filesystem;
using Kestrane::Content::ContentAssetFile;

// Reads in binary mode, so line endings stay as they are and comparisons are byte for byte. A file
// that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh asset folder for one run of the tools.
struct ScratchAssets {
    // The process id and the test name keep parallel runs apart. Within one test all instances
    // share the same path, so only one may live at a time.
    fs::path Root = fs::temp_directory_path() / ("kestrane-assets-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ScratchAssets() {
        fs::remove_all(Root);
        fs::create_directories(Root);
    }
    ~ScratchAssets() { fs::remove_all(Root); }
    // Runs the tool through the shell with the scratch folder as its asset root and returns the
    // status of the call, 0 for success. Both output streams go to tools.log, which the tests
    // print when the status is something else.
    int Tools(const std::string& arguments) const {
        const std::string command = std::string("'") + KESTRANE_TOOLS_BINARY + "' --assets '" + Root.string() + "' " + arguments +
                                    " > '" + (Root / "tools.log").string() + "' 2>&1";
        return std::system(command.c_str());
    }
};

const std::string SCORE_MIDI = std::string("Assets/__TamberloData/SourceMidi/") + Kestrane::Content::WHEEL_SCORE_MIDI;
} // namespace

TEST(ShippedAssets, TheScoreFileIsWhatItsGeneratorWrites) {
    const std::vector<uint8_t> made = Kestrane::Content::ScoreToMidi(Kestrane::Content::WheelScore());
    const std::string shipped = ReadBytes(ContentAssetFile(SCORE_MIDI));
    if (shipped != std::string(made.begin(), made.end())) {
        // Written outside the scratch folders, so the file is still there for comparison after the
        // test has failed.
        const fs::path fresh = fs::temp_directory_path() / Kestrane::Content::WHEEL_SCORE_MIDI;
        std::ofstream(fresh, std::ios::binary).write(reinterpret_cast<const char*>(made.data()), static_cast<std::streamsize>(made.size()));
        FAIL() << "the shipped " << SCORE_MIDI << " is not its generator's output; that is at " << fresh;
    }
}

TEST(ShippedAssets, TheToolRemakesTheShippedNoteListFromTheScore) {
    ScratchAssets scratch;
    const fs::path source = scratch.Root / "__TamberloData/SourceMidi" / Kestrane::Content::WHEEL_SCORE_MIDI;
    fs::create_directories(source.parent_path());
    // The tool works below the scratch root, so the score is copied to the same relative place
    // there that it has below Assets.
    fs::copy_file(ContentAssetFile(SCORE_MIDI), source);
    ASSERT_EQ(scratch.Tools(std::string("midi-notes ") + Kestrane::Content::WHEEL_SCORE_MIDI), 0) << ReadBytes(scratch.Root / "tools.log");
    const std::string made = ReadBytes(scratch.Root / "__TamberloData/NoteLists/WheelScore.json");
    // Two unreadable files would both come back empty and compare equal, so the fresh one must
    // have content first.
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made, ReadBytes(ContentAssetFile(Kestrane::Content::WHEEL_SCORE_NOTES)))
        << "the shipped note list is not what midi-notes makes of the score";

    // And the list holds the score: each note struck and let go at its own time.
    const Tamberlo::MidiParserSO list = Tamberlo::LoadMidiParserSO(ContentAssetFile(Kestrane::Content::WHEEL_SCORE_NOTES));
    const auto& score = Kestrane::Content::WheelScore();
    ASSERT_EQ(list.ParsedNotes.size(), score.size() * 2);
    for (const auto& note : score) {
        // A beat lasts half a second, so a note that starts three beats in is due at 1.5 s. The
        // cast to float keeps fractions of a beat, which an integer division would drop.
        const float on = static_cast<float>(note.StartTick) / Kestrane::Content::SCORE_TICKS_PER_BEAT * 0.5f;
        const float off = static_cast<float>(note.StartTick + note.LengthTicks) / Kestrane::Content::SCORE_TICKS_PER_BEAT * 0.5f;
        int found = 0;
        for (const auto& entry : list.ParsedNotes) {
            if (entry.NoteValue.AsInt() != note.Key) continue;
            // The type of an entry decides whether it is held against the strike time or the
            // release time.
            const float want = entry.NoteType == Tamberlo::NoteInfoTypes::NoteOn ? on : off;
            if (std::fabs(entry.ElapsedTimeSeconds - want) < 1e-4f) ++found;
        }
        // One strike and one release must match. A release at the moment the same key is struck
        // again does not disturb the count, since the types differ, but two notes of one key with
        // the same start or end would raise it.
        EXPECT_EQ(found, 2) << "key " << note.Key << " at tick " << note.StartTick;
    }
}

TEST(ShippedAssets, TheShippedCollisionMeshesAreAFreshBakeOfTheWallTilemaps) {
    using Kestrane::Sections::SceneIndexes;
    for (const auto section : {SceneIndexes::ScarabChase, SceneIndexes::ScarabMiniboss, SceneIndexes::HathorMadCow, SceneIndexes::HathorGoddess}) {
        const std::string name = engine::EnumName(section);
        SCOPED_TRACE(name);
        // Made anew for each section and removed at the end of the pass, so a bake cannot be
        // mistaken for the one before it.
        ScratchAssets scratch;
        ASSERT_EQ(scratch.Tools("bake-colliders --scene " + std::to_string(static_cast<int>(section))), 0)
            << ReadBytes(scratch.Root / "tools.log");
        for (const char* folder : {"CollisionMeshes", "EdgeMeshes"}) {
            const std::string asset = std::string("Assets/__SectionMetadata/_Generated/") + folder + "/" + name + ".asset";
            // The scratch root takes the place of the Assets folder, so that prefix is cut from
            // the path on this side only.
            const std::string fresh = ReadBytes(scratch.Root / asset.substr(std::string("Assets/").size()));
            ASSERT_FALSE(fresh.empty()) << asset << " was not baked";
            EXPECT_EQ(fresh, ReadBytes(ContentAssetFile(asset))) << "the shipped " << asset << " is not what the bake makes";
        }
    }
}

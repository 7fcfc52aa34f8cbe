// What the importer reads from real music nobody here wrote (Debian's planetblupi-music-midi,
// installed by scripts/install-deps) is pinned, so that a faster reader cannot read less or
// other; the counts and times agree with an independent reader (python3-mido). A generated
// file stands in where the corpus is absent, for the asset text.
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"
#include "engine/core/Files.h"
#include "note_engine/MidiParser/MidiAssetImport.h"
#include "note_engine/MidiParser/MidiFile.h"
#include "note_engine/MidiParser/MidiParserSO.h"
#include "tests/note_engine/MidiParser/MidiBytes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace Tamberlo;
using Quintaro::PlatformAware::BuildSafeEditorTools;

namespace {

std::string CorpusFolder() {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    if (const char* given = std::getenv("KESTRANE_MIDI_CORPUS")) candidates.emplace_back(given);
    candidates.emplace_back("/usr/share/planetblupi/music");
    for (const fs::path& folder : candidates) {
        if (fs::exists(folder / "music000.mid")) return folder.string();
    }
    return {};
}

MidiParserSO ImportFrom(const std::string& folder, const std::string& name) {
    BuildSafeEditorTools::SetAssetRoot(engine::Application::PersistentDataPath() + "/assets");
    const std::string source = BuildSafeEditorTools::AssetFilePath(std::string(MIDI_SOURCE_PATH) + name);
    std::filesystem::create_directories(std::filesystem::path(source).parent_path());
    std::filesystem::copy_file(folder + "/" + name, source, std::filesystem::copy_options::overwrite_existing);
    MidiParserSO asset;
    asset.MidiFileName = name;
    asset.ParseMidiFile();
    return asset;
}

} // namespace

TEST(MidiCorpus, EveryFileReadsItsPinnedNotes) {
    const std::string folder = CorpusFolder();
    if (folder.empty()) GTEST_SKIP() << "planetblupi-music-midi is not installed";
    struct Case {
        const char* Name;
        size_t NoteEvents;  // note-on and note-off events, as python3-mido counts them
        size_t NoteOns;     // of which note-ons (velocity above 0)
        double LastNoteSeconds; // the time of the last of them, as python3-mido sums it
        size_t ParsedNotes; // the asset's list: named notes only, one per note and instant (the
                            // same count from python3-mido's events under that rule)
    };
    const Case cases[] = {
        {"music000.mid", 41316, 20658, 1672.062500, 15378}, {"music001.mid", 43680, 21840, 1752.362500, 26310},
        {"music002.mid", 45680, 22840, 1519.937500, 22860}, {"music003.mid", 29660, 14830, 1199.879167, 13880},
        {"music004.mid", 24590, 12295, 600.035978, 13830},  {"music005.mid", 54006, 27003, 602.901676, 14488},
        {"music006.mid", 27098, 13549, 600.115625, 10255},  {"music007.mid", 43259, 21627, 601.481218, 15652},
        {"music008.mid", 38560, 19280, 601.771535, 13848},  {"music009.mid", 55370, 27685, 600.816201, 15425},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::testing::Harness h;
        const MidiFile file = MidiFile::ReadFile(folder + "/" + c.Name);
        const auto notes = file.NoteEventsInTimeOrder();
        ASSERT_EQ(notes.size(), c.NoteEvents);
        EXPECT_EQ(std::count_if(notes.begin(), notes.end(), [](const MidiEvent& e) { return e.Kind == MidiEventKind::NoteOn; }),
                  static_cast<std::ptrdiff_t>(c.NoteOns));
        EXPECT_NEAR(notes.back().TimeSeconds, c.LastNoteSeconds, 1e-5);

        const MidiParserSO asset = ImportFrom(folder, c.Name);
        EXPECT_EQ(asset.ParsedNotes.size(), c.ParsedNotes);
        EXPECT_EQ(asset.AssetJsonText(), nlohmann::json(asset).dump(2));
        // The import (its own list, packed, its text made beside its room and warnings on
        // another thread) writes the same text.
        BuildSafeEditorTools::SetEditorSession(true);
        const std::string saved = ImportNoteListAsset({.MidiFileName = c.Name});
        const std::string written = engine::Files::ReadAllText(BuildSafeEditorTools::AssetFilePath(saved)).value_or("");
        const std::string expected = asset.AssetJsonText();
        const size_t at = static_cast<size_t>(std::mismatch(written.begin(), written.end(), expected.begin(), expected.end()).first - written.begin());
        EXPECT_TRUE(written == expected) << "the import's text differs from byte " << at << ": \"" << written.substr(at, 60)
                                         << "\" where the list's text has \"" << expected.substr(at, 60) << "\"";
        // The room made for the text ahead of it comes within a few percent.
        EXPECT_NEAR(static_cast<double>(asset.EstimatedTextBytes()), static_cast<double>(expected.size()), expected.size() * 0.03);
    }
}

TEST(MidiCorpus, AssetTextIsTheJsonOfTheAsset) {
    // Times that are no short decimals, whole seconds, a long list and a name to escape.
    midi_test::Track tempo, notes;
    tempo.Tempo(0, 333333).Tempo(1000, 1234567);
    for (int i = 0; i < 300; ++i) notes.On(i % 3 == 0 ? 0 : 37, 24 + i % 24).Off(11, 24 + i % 24);
    notes.On(0, 100); // out of range: no entry
    engine::testing::Harness h;
    const std::string folder = engine::Application::PersistentDataPath() + "/generated";
    midi_test::WriteFile(folder + "/a \"quoted\" \\ name.mid", midi_test::File(1, 96, {tempo, notes}));
    MidiParserSO asset = ImportFrom(folder, "a \"quoted\" \\ name.mid");
    ASSERT_GT(asset.ParsedNotes.size(), 500u);
    EXPECT_EQ(asset.AssetJsonText(), nlohmann::json(asset).dump(2));
    asset.ParsedNotes.clear();
    asset.VerboseLogging = true;
    EXPECT_EQ(asset.AssetJsonText(), nlohmann::json(asset).dump(2));
}

TEST(MidiCorpus, ALongListMadeInPartsIsTheListsText) {
    // Long enough for the import to make its text in parts on threads of their own, with times
    // of long numbers and a tempo change in the middle: the file is the list's text, and that is
    // the JSON of the asset.
    midi_test::Track tempo, notes;
    tempo.Tempo(0, 333333).Tempo(96 * 3000, 1234567);
    for (int i = 0; i < 21000; ++i) notes.On(i % 4 == 0 ? 0 : 13, 24 + i % 24).Off(7, 24 + i % 24);
    engine::testing::Harness h;
    const std::string folder = engine::Application::PersistentDataPath() + "/generated";
    midi_test::WriteFile(folder + "/long.mid", midi_test::File(1, 96, {tempo, notes}));
    const MidiParserSO asset = ImportFrom(folder, "long.mid");
    ASSERT_GT(asset.ParsedNotes.size(), 40000u);
    const std::string expected = asset.AssetJsonText();
    EXPECT_TRUE(expected == nlohmann::json(asset).dump(2)) << "the list's text is not the JSON of the asset";
    BuildSafeEditorTools::SetEditorSession(true);
    const std::string saved = ImportNoteListAsset({.MidiFileName = "long.mid"});
    const std::string written = engine::Files::ReadAllText(BuildSafeEditorTools::AssetFilePath(saved)).value_or("");
    const size_t at = static_cast<size_t>(std::mismatch(written.begin(), written.end(), expected.begin(), expected.end()).first - written.begin());
    EXPECT_TRUE(written == expected) << "the import's text differs from byte " << at << " of " << expected.size();
}

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/testing/Harness.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"
#include "note_engine/MidiParser/Midi2CurvesSO.h"
#include "note_engine/MidiParser/MidiAssetImport.h"
#include "tests/note_engine/MidiParser/MidiBytes.h"

#include <gtest/gtest.h>

using namespace Tamberlo;
using midi_test::File;
using midi_test::Track;
using Quintaro::PlatformAware::BuildSafeEditorTools;
using Ev = Midi2CurvesSO::NoteEvent;

namespace {

std::vector<std::pair<float, float>> Points(const std::shared_ptr<engine::AnimationCurve>& curve) {
    std::vector<std::pair<float, float>> out;
    if (curve) {
        for (const auto& k : curve->Keys()) out.emplace_back(k.time, k.value);
    }
    return out;
}

void ExpectPoints(const std::shared_ptr<engine::AnimationCurve>& curve, const std::vector<std::pair<float, float>>& expected) {
    const auto actual = Points(curve);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-6f);
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-6f);
    }
}

Ev On(float t, int note, int velocity) { return {t, note, velocity, true}; }
Ev Off(float t, int note) { return {t, note, 0, false}; }

} // namespace

TEST(Midi2Curves, SingleNoteSpansTheAxisWithoutHoldKey) {
    engine::testing::Harness h;
    Midi2CurvesSO asset;
    asset.GenerateCurvesFromEvents({On(2.0f, 40, 127), Off(6.0f, 40)});
    ExpectPoints(asset.AmplitudeCurve, {{0.0f, 1.0f}, {1.0f, 0.0f}});
    ExpectPoints(asset.FrequencyCurve, {{0.0f, 0.0f}});
    EXPECT_EQ(asset.MidiInfo, "Events: 2 (On: 1, Off: 1)\nDuration: 4.00s\nNote Range: 40-40 (span: 0)");
}

TEST(Midi2Curves, TwoNotesInSequenceGetZeroAndHoldKeysAndStraightSegments) {
    engine::testing::Harness h;
    Midi2CurvesSO asset;
    asset.VerboseLogging = true;
    asset.GenerateCurvesFromEvents({On(0.0f, 40, 127), Off(0.25f, 40), On(0.5f, 52, 127), Off(1.0f, 52)});
    // The first note's fall needs no hold key (its note-on sits at 0); the second has both.
    ExpectPoints(asset.AmplitudeCurve,
                 {{0.0f, 1.0f}, {0.25f, 0.0f}, {0.499f, 0.0f}, {0.5f, 1.0f}, {0.999f, 1.0f}, {1.0f, 0.0f}});
    ExpectPoints(asset.FrequencyCurve, {{0.0f, 0.0f}, {0.5f, 1.0f}});
    const auto& curve = *asset.AmplitudeCurve;
    EXPECT_NEAR(curve.Evaluate(0.125f), 0.5f, 1e-5f); // straight line between keys
    EXPECT_NEAR(curve.Evaluate(1.125f), 0.5f, 1e-5f); // loops after the last key
    EXPECT_EQ(curve.PreWrapMode, engine::WrapMode::Loop);
    EXPECT_EQ(curve.PostWrapMode, engine::WrapMode::Loop);
    EXPECT_NEAR(asset.FrequencyCurve->Evaluate(0.25f), 0.5f, 1e-5f);
    EXPECT_TRUE(h.HasLog("Generated curves: 4 events, duration 1.00s, note range 40-52"));
}

TEST(Midi2Curves, ShortNoteGetsNoHoldKeyAndChordKeepsTheLastNoteOn) {
    engine::testing::Harness h;
    Midi2CurvesSO asset;
    asset.PreOffKeyframeInterval = 0.1f;
    asset.PreOnKeyframeInterval = 0.05f;
    asset.GenerateCurvesFromEvents(
        {On(0.0f, 40, 127), Off(0.2f, 40), On(0.5f, 44, 127), On(0.5f, 50, 63), Off(0.55f, 44),
         Off(1.0f, 50)});
    // 0.55 - 0.1 lies before the chord at 0.5: no hold key there; the chord keeps 63/127 and pitch 50.
    ExpectPoints(asset.AmplitudeCurve, {{0.0f, 1.0f}, {0.2f, 0.0f}, {0.45f, 0.0f}, {0.5f, 63.0f / 127.0f},
                                        {0.55f, 0.0f}, {0.9f, 63.0f / 127.0f}, {1.0f, 0.0f}});
    ExpectPoints(asset.FrequencyCurve, {{0.0f, 0.0f}, {0.5f, 1.0f}});
}

TEST(Midi2Curves, EventsOutsideTheFirstNoteAndLastNoteOffLieOutsideTheAxis) {
    engine::testing::Harness h;
    Midi2CurvesSO asset;
    asset.GenerateCurvesFromEvents({Off(0.0f, 40), On(1.0f, 40, 127), Off(3.0f, 40), On(4.0f, 41, 127)});
    const auto points = Points(asset.AmplitudeCurve);
    ASSERT_FALSE(points.empty());
    EXPECT_FLOAT_EQ(points.front().first, -0.5f);
    EXPECT_FLOAT_EQ(points.back().first, 1.5f);
}

TEST(Midi2Curves, WarningsLeaveTheCurvesAndSayWhyInTheSummary) {
    engine::testing::Harness h;
    Midi2CurvesSO asset;
    asset.GenerateCurvesFromEvents({On(0.0f, 40, 127), Off(1.0f, 40)});
    const auto before = asset.AmplitudeCurve;
    asset.GenerateCurvesFromEvents({});
    EXPECT_EQ(asset.MidiInfo, "No note events found");
    EXPECT_TRUE(h.HasLog("No note events found in MIDI file"));
    asset.GenerateCurvesFromEvents({On(1.0f, 40, 127)});
    EXPECT_EQ(asset.MidiInfo, "Invalid time range");
    EXPECT_TRUE(h.HasLog("Invalid time range for curve generation"));
    EXPECT_EQ(asset.AmplitudeCurve, before);
}

TEST(Midi2Curves, NoteOffsWithoutNoteOnFailBeforeTouchingTheCurves) {
    engine::testing::Harness h;
    Midi2CurvesSO asset;
    asset.MidiInfo = "kept";
    EXPECT_THROW(asset.GenerateCurvesFromEvents({Off(1.0f, 40)}), engine::InvalidOperationException);
    EXPECT_EQ(asset.MidiInfo, "kept");
    EXPECT_EQ(asset.AmplitudeCurve, nullptr);
}

class Midi2CurvesFileTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    std::string root = engine::Application::PersistentDataPath() + "/assets";
    void SetUp() override { BuildSafeEditorTools::SetAssetRoot(root); }
    void Write(const std::string& name, const midi_test::Bytes& bytes) {
        midi_test::WriteFile(root + "/__TamberloData/SourceMidi/" + name, bytes);
    }
};

TEST_F(Midi2CurvesFileTest, TracksLineUpFromTheStartOfTheFile) {
    Track a, b;
    a.On(0, 40, 127).Off(960, 40);       // 0 .. 1 s
    b.On(480, 52, 127).Off(960, 52);     // 0.5 .. 1.5 s
    Write("two.mid", File(1, 480, {a, b}));
    Midi2CurvesSO asset;
    asset.MidiFileName = "two.mid";
    asset.ParseMidiToCurves();
    EXPECT_TRUE(h.HasLog("Midi expected at Assets/__TamberloData/SourceMidi/two.mid"));
    ExpectPoints(asset.FrequencyCurve, {{0.0f, 0.0f}, {1.0f / 3.0f, 1.0f}});
    EXPECT_EQ(asset.MidiInfo, "Events: 4 (On: 2, Off: 2)\nDuration: 1.50s\nNote Range: 40-52 (span: 12)");
}

TEST_F(Midi2CurvesFileTest, EachConversionStartsAtTheStandardTempo) {
    Track slow, plain;
    slow.Tempo(0, 1000000).On(0, 40).Off(480, 40);
    plain.On(0, 40).Off(480, 40);
    Write("slow.mid", File(0, 480, {slow}));
    Write("plain.mid", File(0, 480, {plain}));
    Midi2CurvesSO asset;
    asset.MidiFileName = "slow.mid";
    asset.ParseMidiToCurves();
    EXPECT_NE(asset.MidiInfo.find("Duration: 1.00s"), std::string::npos);
    EXPECT_EQ(asset.TempoInMicroseconds(), 1000000);
    asset.MidiFileName = "plain.mid";
    asset.ParseMidiToCurves();
    EXPECT_NE(asset.MidiInfo.find("Duration: 0.50s"), std::string::npos) << asset.MidiInfo;
    EXPECT_FLOAT_EQ(asset.CalculateDeltaTime(480), 0.5f);
}

TEST_F(Midi2CurvesFileTest, UnreadableFileKeepsCurvesAndSummary) {
    Midi2CurvesSO asset;
    asset.MidiFileName = "none.mid";
    asset.MidiInfo = "kept";
    EXPECT_THROW(asset.ParseMidiToCurves(), engine::InvalidOperationException);
    EXPECT_EQ(asset.MidiInfo, "kept");
    asset.MidiFileName = " ";
    asset.ParseMidiToCurves();
    EXPECT_EQ(asset.MidiInfo, "kept");
}

TEST_F(Midi2CurvesFileTest, ToolImportSavesCurvesThatLoadBackAndKeepsAssetSettings) {
    BuildSafeEditorTools::SetEditorSession(true);
    Track t;
    t.On(0, 40, 127).Off(480, 40).On(480, 45, 127).Off(480, 45);
    Write("bass.mid", File(0, 480, {t}));
    const std::string path = ImportCurveAsset({.MidiFileName = "bass.mid", .AssetName = "Bassline", .PreOnKeyframeInterval = 0.01f});
    EXPECT_EQ(path, "Assets/__TamberloData/Curves/Bassline.json");
    Midi2CurvesSO loaded = LoadMidi2CurvesSO(BuildSafeEditorTools::AssetFilePath(path));
    ASSERT_NE(loaded.AmplitudeCurve, nullptr);
    EXPECT_FLOAT_EQ(loaded.PreOnKeyframeInterval, 0.01f);
    EXPECT_NEAR(loaded.AmplitudeCurve->Evaluate(0.49f), 0.0f, 1e-5f);
    EXPECT_NEAR(loaded.FrequencyCurve->Evaluate(2.0f / 3.0f), 1.0f, 1e-5f); // second note at 1 s of 1.5 s

    // A second import without the option keeps the interval stored in the asset.
    ImportCurveAsset({.MidiFileName = "bass.mid", .AssetName = "Bassline"});
    loaded = LoadMidi2CurvesSO(BuildSafeEditorTools::AssetFilePath(path));
    EXPECT_FLOAT_EQ(loaded.PreOnKeyframeInterval, 0.01f);

    EXPECT_THROW(ImportCurveAsset({.MidiFileName = "bass.mid", .PreOffKeyframeInterval = -1.0f}), engine::ArgumentException);
}

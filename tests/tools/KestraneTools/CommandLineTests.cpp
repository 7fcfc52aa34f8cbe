// kestrane-tools run as a user runs it: exit codes, messages, and the files it writes (or, on
// failure, leaves alone).
#include "tests/tools/KestraneTools/ToolProcess.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace kestrane_tools_tests;

// Runs each bad command line in turn and checks four things: the message on standard error, its
// length, the exit code, and that the output path is still absent.
TEST(ToolCommandLine, BadCommandLinesAreRefusedWithAPlainMessageAndWriteNothing) {
    TempFolder dir;
    const std::string out = (dir / "out.txt").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The messages are fragments looked up anywhere in standard error, so a case pins only the
    // part that matters to it. Cases that would otherwise write a file all name the same output
    // path.
    const Case cases[] = {
        {{"bogus"}, "error: unknown sub-command \"bogus\"; the sub-commands are: "},
        {{"analyze-hierarchy", "Hero", "--style", "Fancy", "--out", out},
         "unknown style \"Fancy\"; the styles are: MindmapText, ScriptCode, EngineTestCode, RebuildNodesCode, BuilderValidatorCode"},
        {{"build-hierarchy", "Nope"}, "unknown builder \"Nope\"; the builders are: Hero, SectionScene, GooPile, GlyphCaptureRig"},
        {{"build-hierarchy", "GooPile", "--goo-count", "-1"}, "must be a whole number from 0 to 10000, not -1"},
        {{"build-hierarchy", "GooPile", "--goo-count", "many"}, "must be a whole number from 0 to 10000, not many"},
        {{"build-hierarchy", "Hero", "--goo-count", "3"}, "error: --goo-count applies only to the GooPile builder"},
        {{"analyze-hierarchy", "Hero", "--style", "EngineTestCode", "--notes", "X", "--notes-template", "--out", out},
         "excludes"},
        {{"analyze-hierarchy", "Hero", "--style", "MindmapText", "--notes", "X", "--out", out},
         "error: the MindmapText style takes no notes"},
        {{"light-probes", "--count-x", "100000"}, "must be a whole number from 2 to 1000, not 100000"},
        {{"analyze-hierarchy", "--scene", "99", "--style", "MindmapText", "--out", out},
         "no scene is registered under build index 99"},
    };
    for (const auto& c : cases) {
        const ProcessResult r = RunTool(c.args);
        std::string line;
        // Joins the arguments so that a failure shows which row of the table it belongs to.
        for (const auto& a : c.args) line += a + " ";
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << line << "\n" << r.Err;
        EXPECT_LT(r.Err.size(), 400u) << line << "\n" << r.Err; // one plain message, no dump
        // An unknown scene is bad input, not a bad command line.
        const bool badInput = std::find(c.args.begin(), c.args.end(), "99") != c.args.end();
        // Two codes are told apart here: 2 for a command line that cannot be accepted, and 1 for a
        // well-formed one whose scene index 99 does not exist.
        EXPECT_EQ(r.ExitCode, badInput ? 1 : 2) << line;
        EXPECT_FALSE(fs::exists(out)) << line;
    }
    EXPECT_NE(RunTool({"bogus"}).Err.find("analyze-hierarchy"), std::string::npos); // the list names them
}

TEST(ToolCommandLine, MidiErrorsNameTheFile) {
    TempFolder dir;
    const fs::path source = dir / "Assets" / "__TamberloData" / "SourceMidi";
    // A folder carrying a .mid name exists at the expected path, so a plain existence check would
    // accept it; the tool has to notice that it is not a file.
    fs::create_directories(source / "folder.mid");
    // A header naming one track, then a track chunk that declares 100 bytes and holds 4.
    WriteFile(source / "cut.mid", std::string("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\x64\0\x90\x40\x40", 26));
    // The explicit length of 26 in the write above is needed because the bytes contain zeros. The
    // file header takes 14 bytes and the track header 8, so the track's data starts at byte 22 and
    // 4 bytes remain, the figures expected in the message below.
    const std::string assets = (dir / "Assets").string() + "/";
    const ProcessResult folder = RunTool({"--assets", assets, "midi-notes", "folder.mid"});
    EXPECT_EQ(folder.ExitCode, 1);
    EXPECT_NE(folder.Err.find("Could not read MIDI file: " + (source / "folder.mid").string() + " (it is a folder)"),
              std::string::npos)
        << folder.Err;
    const ProcessResult cut = RunTool({"--assets", assets, "midi-curves", "cut.mid"});
    EXPECT_EQ(cut.ExitCode, 1);
    EXPECT_NE(cut.Err.find((source / "cut.mid").string() +
                           ": Not a valid MIDI file (track 0 at byte 22): the file ends inside the track (100 bytes declared, 4 left)"),
              std::string::npos)
        << cut.Err;
    // A failed conversion must not leave a curves file behind, not even an empty one.
    EXPECT_FALSE(fs::exists(dir / "Assets" / "__TamberloData" / "Curves" / "cut.json"));
}

// A song's many warnings are logged beside the writing of the list: they keep the order of the
// notes, and the two streams keep theirs (the warnings between the lines before and after).
TEST(ToolCommandLine, MidiWarningsKeepTheNotesOrderBetweenTheOtherLines) {
    TempFolder dir;
    const fs::path source = dir / "Assets" / "__TamberloData" / "SourceMidi";
    fs::create_directories(source);
    const int unnamed[] = {60, 72, 73, 75, 76, 77, 78, 79, 82, 84, 89}; // numbers AllNotes has no name for
    std::string track;
    std::string expectedErr;
    for (int i = 0; i < 3000; ++i) {
        // 7 and 11 share no factor, so the walk visits all eleven numbers before repeating: 60,
        // 79, 75, 89, 78 and so on. The order is not sorted, so warnings that were sorted or
        // grouped by note would not match.
        const int note = unnamed[(i * 7) % std::size(unnamed)];
        // Eight bytes per note: a delta time of 10 ticks and a note-on, then another 10 ticks and
        // a note-off for the same number.
        track += std::string{'\x0A', '\x90', static_cast<char>(note), '\x40', '\x0A', '\x80', static_cast<char>(note), '\0'};
        const std::string n = std::to_string(note);
        // The note-on and the note-off each produce the same pair of warnings, so 3000 notes give
        // 12000 lines.
        for (int onOff = 0; onOff < 2; ++onOff) {
            expectedErr += "[Warning] Warning: The value '" + n + "' is not defined in AllNotes.\n"
                           "[Warning] Weird note mapping happened! Input Enum #" + n + " mapped to InvalidDefault (#0)\n";
        }
    }
    // A zero delta time and the end-of-track meta event. The length is passed explicitly because
    // the literal starts with a zero byte.
    track += std::string("\0\xFF\x2F\0", 4);
    // MIDI chunk lengths are four bytes, most significant first. The track here is 3000 * 8 + 4 =
    // 24004 bytes, written as 00 00 5D C4.
    const auto big = [](size_t v) { return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)}; };
    WriteFile(source / "many.mid", std::string("MThd\0\0\0\6\0\0\0\1\0\x60MTrk", 18) + big(track.size()) + track);
    const std::string assets = (dir / "Assets").string() + "/";
    const ProcessResult r = RunTool({"--assets", assets, "midi-notes", "many.mid"});
    // Unnamed notes are warnings only, so the run still succeeds and the list is saved.
    EXPECT_EQ(r.ExitCode, 0) << r.Err.substr(0, 500);
    EXPECT_EQ(r.Out, "Midi expected at Assets/__TamberloData/SourceMidi/many.mid\n"
                     "Saved asset Assets/__TamberloData/NoteLists/many.json\n"
                     "Assets/__TamberloData/NoteLists/many.json\n");
    // EXPECT_TRUE on the comparison, with a short excerpt, keeps a mismatch from printing
    // thousands of lines.
    EXPECT_TRUE(r.Err == expectedErr) << "the warnings differ from the notes' order; first bytes: " << r.Err.substr(0, 300);
    // Through one stream, as on a terminal: the warnings come between the two lines.
    const ProcessResult both = Shell(ToolPath().string() + " --assets '" + assets + "' midi-notes many.mid 2>&1");
    // Sharing one stream exposes buffering: if standard output were not flushed before the
    // warnings start, the first line would land after them.
    EXPECT_EQ(both.Out, "Midi expected at Assets/__TamberloData/SourceMidi/many.mid\n" + expectedErr +
                            "Saved asset Assets/__TamberloData/NoteLists/many.json\n"
                            "Assets/__TamberloData/NoteLists/many.json\n");
}

// Missing nodes have an exit code of their own, 3, and the tree's report is still printed on
// standard output.
TEST(ToolCommandLine, BuildHierarchyExitsWithThreeWhenNodesAreMissing) {
    const ProcessResult hero = RunTool({"build-hierarchy", "Hero"});
    EXPECT_EQ(hero.ExitCode, 0) << hero.Err;
    EXPECT_NE(hero.Out.find("nothing missing\n"), std::string::npos) << hero.Out;
    // A freshly built section scene's root is not named like the benchmark's "*Root*".
    const ProcessResult section = RunTool({"build-hierarchy", "SectionScene"});
    EXPECT_EQ(section.ExitCode, 3) << section.Err;
    EXPECT_NE(section.Out.find("missing *Root* (0)\n"), std::string::npos) << section.Out;
    const ProcessResult goo = RunTool({"build-hierarchy", "GooPile", "--goo-count", "2"});
    EXPECT_EQ(goo.ExitCode, 0) << goo.Err;
    // With a count of 2, the name ending in 1 must appear and the one ending in 2 must not, which
    // catches an off-by-one in the count or the numbering. The closing quote keeps "1" from
    // matching a longer number.
    EXPECT_NE(goo.Out.find("\"Random Goo Blob 1\""), std::string::npos);
    EXPECT_EQ(goo.Out.find("\"Random Goo Blob 2\""), std::string::npos);
}

TEST(ToolOut, DashIsStandardOutputAndASymlinkIsWrittenThrough) {
    TempFolder dir;
    const ProcessResult toStdout = RunTool({"analyze-hierarchy", "Hero", "--style", "MindmapText", "--out", "-"}, dir.Path());
    EXPECT_EQ(toStdout.ExitCode, 0) << toStdout.Err;
    // Searching backwards from position 0 can match only at the start, so this checks that nothing
    // is printed before the outline.
    EXPECT_EQ(toStdout.Out.rfind("[GameObject] \"Freshly Built Hero #0\"\n", 0), 0u) << toStdout.Out;
    EXPECT_TRUE(fs::is_empty(dir.Path())); // no file named "-"

    WriteFile(dir / "real" / "outline.txt", "old");
    fs::create_directory_symlink("real", dir / "linked");
    // Two links are chained: outline.txt points into linked, which points to real. Relative
    // targets resolve from the folder holding the link, so the write must end up in
    // real/outline.txt.
    fs::create_symlink("linked/outline.txt", dir / "outline.txt");
    const ProcessResult viaLink =
        RunTool({"analyze-hierarchy", "Hero", "--style", "MindmapText", "--out", (dir / "outline.txt").string()});
    EXPECT_EQ(viaLink.ExitCode, 0) << viaLink.Err;
    EXPECT_TRUE(fs::is_symlink(dir / "outline.txt"));
    EXPECT_EQ(fs::read_symlink(dir / "outline.txt"), "linked/outline.txt");
    // Also shows that the file and standard output receive the same text.
    EXPECT_EQ(ReadFile(dir / "real" / "outline.txt"), toStdout.Out);
}

TEST(ToolOut, AFolderFifoOrDeviceAtThePathIsRefusedAndLeftAlone) {
    TempFolder dir;
    fs::create_directory(dir / "folder");
    // Opening a FIFO for writing normally blocks until a reader appears, so the tool must find out
    // what the path is before opening it; otherwise this test would hang.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    // Only root may make a device node (and not in every container); anyone may point a link at
    // one.
    if (::mknod((dir / "device").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        fs::create_symlink("/dev/null", dir / "device");
    }
    struct Case {
        const char* name;
        const char* message;
    };
    for (const Case c : {Case{"folder", "it is a folder"}, Case{"fifo", "it is a FIFO"}, Case{"device", "it is a device"}}) {
        const ProcessResult r = RunTool({"analyze-hierarchy", "Hero", "--style", "MindmapText", "--out", (dir / c.name).string()});
        EXPECT_EQ(r.ExitCode, 1) << c.name;
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << r.Err;
        EXPECT_NE(r.Err.find("left alone"), std::string::npos) << r.Err;
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    // This check follows symlinks, so it holds for a real device node and for the link to
    // /dev/null alike.
    EXPECT_TRUE(fs::is_character_file(dir / "device"));
    // Guards the link's target: a tool that replaced the file behind the link could, when run as
    // root, turn /dev/null into an ordinary file.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 3); // no temporary left
}

TEST(ToolOut, AFolderThatCannotBeMadeIsNamedWithItsCause) {
    TempFolder dir;
    WriteFile(dir / "plain", "x");
    const ProcessResult r =
        RunTool({"analyze-hierarchy", "Hero", "--style", "MindmapText", "--out", (dir / "plain" / "sub" / "o.txt").string()});
    EXPECT_EQ(r.ExitCode, 1);
    // The message must name plain, the component that blocks the path, rather than plain/sub,
    // which could not be made because of it.
    EXPECT_NE(r.Err.find("cannot create the folder " + (dir / "plain").string() + ": a file of that name is in the way"),
              std::string::npos)
        << r.Err;
}

// The size limit makes the write fail part-way (as a full disk would), for root too.
TEST(ToolOut, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    TempFolder dir;
    WriteFile(dir / "Builder.h", "old contents");
    // Ignoring XFSZ comes first and is inherited by the tool: the write past the limit then fails
    // with an error the tool can report, instead of a signal that kills it. The generated builder
    // must be larger than one limit block for this to trigger.
    const ProcessResult r = Shell("cd " + dir.Path().string() + " && trap '' XFSZ && ulimit -f 1 && " + ToolPath().string() +
                                  " analyze-hierarchy SectionScene --style BuilderValidatorCode --out Builder.h");
    EXPECT_NE(r.Out.find("File too large"), std::string::npos) << r.Out;
    EXPECT_EQ(ReadFile(dir / "Builder.h"), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1); // no temporary left
}

} // namespace

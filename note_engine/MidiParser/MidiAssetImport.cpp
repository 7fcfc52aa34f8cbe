#include "note_engine/MidiParser/MidiAssetImport.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"
#include "note_engine/MidiParser/Midi2CurvesSO.h"
#include "note_engine/MidiParser/MidiParserSO.h"
#include "note_engine/MidiParser/WorkAside.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Tamberlo {

namespace {

using Quintaro::PlatformAware::BuildSafeEditorTools;

// Fewer warned notes than this are logged before the text is made: a thread's start costs about
// as much as logging a few thousand lines.
constexpr size_t WARNINGS_LOGGED_ASIDE = 4096;

std::string AssetPathFor(const std::string& folder, const std::string& midiFileName, const std::string& assetName) {
    if (!BuildSafeEditorTools::IsEditorSession()) {
        throw engine::InvalidOperationException("MIDI import runs only in the authoring tool");
    }
    if (IsBlankMidiFileName(midiFileName)) throw engine::ArgumentException("A MIDI file name is needed");
    std::string name = assetName.empty() ? std::filesystem::path(midiFileName).stem().string() : assetName;
    if (IsBlankMidiFileName(name)) throw engine::ArgumentException("A blank asset name: " + name);
    const std::string path = folder + name + ".json";
    (void)BuildSafeEditorTools::AssetFilePath(path); // refuses names leaving the asset folder
    return path;
}

void CheckInterval(const std::optional<float>& value, const char* what) {
    if (value && !(*value >= 0.0f && *value < 1.0f)) {
        throw engine::ArgumentException(std::string(what) + " must lie in 0..1 (a fraction of the span)");
    }
}

// Room made in the asset's file ahead of its text, on another thread, in steps, up to a size
// the import raises as it learns more of the song, until Stop (or its end). Work handed over with
// Then runs on the same thread once the room wanted is there: a thread already running takes it
// at once, where a new one took a good while to start.
class RoomMaker {
public:
    RoomMaker(engine::AtomicTextFile& file, size_t bytes)
        : m_file(file), m_wanted(bytes), m_work([this] { Make(); }) {}
    ~RoomMaker() {
        Stop();
        m_work.Join();
    }
    RoomMaker(const RoomMaker&) = delete;
    RoomMaker& operator=(const RoomMaker&) = delete;

    void Grow(size_t bytes) {
        size_t had = m_wanted.load();
        while (had < bytes && !m_wanted.compare_exchange_weak(had, bytes)) {
        }
        Wake();
    }
    // The room wanted once the text's length is known: more than that is not made (what was
    // made already stays, to be cut back with the text's end).
    void Aim(size_t bytes) {
        m_wanted.store(bytes);
        Wake();
    }
    // No more room from now on: returns once no step is under way, without waiting for the
    // thread to end (it does so on its own, before the maker goes away, after any work given).
    void Stop() {
        {
            const std::lock_guard<std::mutex> guard(m_stepping);
            m_stop.store(true);
        }
        Wake();
    }
    // Work for the thread after the room (once); WaitThen waits for it and throws what it threw.
    void Then(std::function<void()> work) {
        m_then = std::move(work);
        m_thenState.store(1);
        Wake();
    }
    void WaitThen() {
        engine::AwaitChange(m_thenState, 1);
        if (m_failure) std::rethrow_exception(std::exchange(m_failure, nullptr));
    }

private:
    // A step holds the file for a while: the writer, once it runs, waits at most one step.
    static constexpr size_t STEP_BYTES = 256 * 1024;

    void Wake() {
        m_epoch.fetch_add(1);
        m_epoch.notify_one();
    }
    void Make() {
        size_t made = 0;
        for (;;) {
            const uint32_t epoch = m_epoch.load();
            const size_t wanted = m_wanted.load();
            if (!m_stop.load() && made < wanted) {
                const std::lock_guard<std::mutex> guard(m_stepping);
                if (m_stop.load()) continue;
                made = std::min(wanted, made + STEP_BYTES);
                m_file.Reserve(made);
                continue;
            }
            if (m_thenState.load() == 1) {
                try {
                    m_then();
                } catch (...) {
                    m_failure = std::current_exception();
                }
                m_thenState.store(2);
                m_thenState.notify_one();
                continue;
            }
            if (m_stop.load()) return;
            engine::AwaitChange(m_epoch, epoch);
        }
    }

    engine::AtomicTextFile& m_file;
    std::mutex m_stepping; // held for a step
    std::atomic<bool> m_stop{false};
    std::atomic<size_t> m_wanted;
    std::atomic<uint32_t> m_epoch{0};
    std::function<void()> m_then;
    std::atomic<int> m_thenState{0}; // 0 none, 1 given, 2 done
    std::exception_ptr m_failure;
    WorkAside m_work; // last: started once the rest is ready
};

// What a note list's entry takes in the asset's text at most but for rare long numbers, and the
// text around the list.
constexpr size_t ROOM_ENTRY_BYTES = 148;
constexpr size_t ROOM_FIXED_BYTES = 512;
constexpr size_t ROOM_MADE_ASIDE_FROM = size_t{512} << 10;
constexpr size_t ELAPSED_MADE_ASIDE_FROM = 2048;
constexpr size_t ELAPSED_MADE_ASIDE_BELOW = 32768;

// Before the song is read: the text of the real songs measured twelve to twenty-six times the
// size of their MIDI file.
size_t RoomForSong(const MidiParserSO& asset) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(SourceMidiFilePath(asset.MidiFileName), ec);
    return ec ? 0 : static_cast<size_t>(size) * 12;
}

template <class T>
T LoadOrNew(const std::string& assetPath, T (*load)(const std::string&)) {
    const std::string file = BuildSafeEditorTools::AssetFilePath(assetPath);
    if (!std::filesystem::exists(file)) return T{};
    return load(file);
}

} // namespace

std::string ImportNoteListAsset(const NoteListImportRequest& request) {
    const std::string path = AssetPathFor(NOTE_LIST_ASSET_FOLDER, request.MidiFileName, request.AssetName);
    // The list is made anew: of an existing asset only the settings are kept.
    MidiParserSO asset = LoadOrNew<MidiParserSO>(path, &LoadMidiParserSOSettings);
    asset.MidiFileName = request.MidiFileName;
    if (request.VerboseLogging) asset.VerboseLogging = *request.VerboseLogging;
    if (request.LogMIDIEventTypes) asset.LogMIDIEventTypes = *request.LogMIDIEventTypes;

    // The asset's file is opened before the song is read, and room for its text is made on
    // another thread meanwhile: the text is megabytes, and making room for it in the file took
    // as long as all the rest of an import.
    const std::string file = BuildSafeEditorTools::AssetFilePath(path);
    std::string error;
    const std::unique_ptr<engine::AtomicTextFile> out = engine::AtomicTextFile::Begin(file, error);
    std::optional<RoomMaker> room;
    // (A short text is written faster than a thread starts.)
    if (const size_t bytes = RoomForSong(asset); out && bytes >= ROOM_MADE_ASIDE_FROM) room.emplace(*out, bytes);

    std::vector<uint8_t> undefinedNotes; // note numbers
    // The room grows as soon as the file is read: the named notes are the list's entries but
    // for a few.
    // The list is made packed, but for the note counts, which are read off the full one.
    asset.ParseMidiFileDeferringWarnings(
        undefinedNotes, [&](size_t named) {
            if (room) room->Grow(ROOM_FIXED_BYTES + named * ROOM_ENTRY_BYTES);
        },
        !request.LogNoteCounts);
    if (!out) throw engine::InvalidOperationException("Could not save asset " + path + ": " + error);
    // Notes repeated at one instant have no entry: a song of many tracks in unison has far fewer
    // entries than named notes.
    if (room) room->Aim(asset.EstimatedTextBytes());
    // A song can warn about tens of thousands of notes: those lines are logged on another thread
    // while the text is made and written, when nothing else is logged in between (and no
    // subscriber, which hears the log on the main thread, is there).
    const bool logAside = !request.LogNoteCounts && undefinedNotes.size() >= WARNINGS_LOGGED_ASIDE &&
                          !engine::Log::HasSubscribers();
    std::optional<WorkAside> logger;
    // With a thread at hand, the list's elapsed times are made from its end there while the text
    // is made from its start here, after the warnings. (A list long enough to be made in parts
    // on threads of its own is left to that.)
    std::optional<MidiParserSO::ElapsedTexts> elapsed;
    if (room && asset.ListSize() >= ELAPSED_MADE_ASIDE_FROM && asset.ListSize() < ELAPSED_MADE_ASIDE_BELOW) {
        if (asset.PackedNotes.empty()) {
            if (MidiParserSO::ElapsedTexts::WorthMakingAside(asset.ParsedNotes)) elapsed.emplace(asset.ParsedNotes);
        } else if (MidiParserSO::ElapsedTexts::WorthMakingAside(asset.PackedNotes)) {
            elapsed.emplace(asset.PackedNotes);
        }
    }
    if (room && (logAside || elapsed)) {
        // The warnings first: the elapsed times are made only until the writer meets them, and
        // the warnings made last kept the import waiting for them after its text.
        room->Then([&] {
            if (logAside) MidiParserSO::LogUndefinedNotes(undefinedNotes);
            if (elapsed) elapsed->Make();
        });
    }
    if (logAside && !room) {
        logger.emplace([&] { MidiParserSO::LogUndefinedNotes(undefinedNotes); });
    } else if (!logAside) {
        MidiParserSO::LogUndefinedNotes(undefinedNotes);
        if (request.LogNoteCounts) asset.OutputNoteCounts();
    }
    // Written as it is made, and a long text written out on a thread of its own: a long list's
    // text is megabytes.
    const bool saved = out->Finish(
        [&](engine::TextSink& sink) {
            asset.WriteAssetJson(sink, elapsed ? &*elapsed : nullptr);
            if (room) room->Stop(); // no more room once the text is there
        },
        error, room.has_value());
    if (logger) logger->Join();
    if (room && (logAside || elapsed)) room->WaitThen();
    if (!saved) throw engine::InvalidOperationException("Could not save asset " + path + ": " + error);
    engine::Log::Info("Saved asset " + path);
    return path;
}

std::string ImportCurveAsset(const CurveImportRequest& request) {
    const std::string path = AssetPathFor(CURVE_ASSET_FOLDER, request.MidiFileName, request.AssetName);
    CheckInterval(request.PreOffKeyframeInterval, "The pre-off interval");
    CheckInterval(request.PreOnKeyframeInterval, "The pre-on interval");
    Midi2CurvesSO asset = LoadOrNew<Midi2CurvesSO>(path, &LoadMidi2CurvesSO);
    asset.MidiFileName = request.MidiFileName;
    if (request.VerboseLogging) asset.VerboseLogging = *request.VerboseLogging;
    if (request.PreOffKeyframeInterval) asset.PreOffKeyframeInterval = *request.PreOffKeyframeInterval;
    if (request.PreOnKeyframeInterval) asset.PreOnKeyframeInterval = *request.PreOnKeyframeInterval;
    asset.ParseMidiToCurves();
    BuildSafeEditorTools::SaveOverExistingAsset(asset, path);
    return path;
}

} // namespace Tamberlo

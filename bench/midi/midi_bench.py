#!/usr/bin/env python3
"""Times three MIDI readers, one process per file, alternating, on the same files.

usage: midi_bench.py KESTRANE_TOOLS WORK_FOLDER [CORPUS_FOLDER] [--rounds N]
"""
import os
import shutil
import statistics
import struct
import sys
import time

GOAL_VS_MIDICSV = 0.5   # our time per file at most half of midicsv's
GOAL_VS_MIDO = 20.0     # and at least this many times faster than python3-mido

# Debian's interpreter, the one python3-mido is installed for.
MIDO_PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else "python3"

MIDO_READER = r"""
import sys, mido
notes = []
t = 0.0
for message in mido.MidiFile(sys.argv[1]):
    t += message.time
    if message.type in ("note_on", "note_off"):
        kind = "on" if message.type == "note_on" and message.velocity > 0 else "off"
        notes.append("%.6f %s %d" % (t, kind, message.note))
with open(sys.argv[2], "w") as out:
    out.write("\n".join(notes))
"""


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


def midi_file(fmt, division, tracks):
    data = b"MThd" + struct.pack(">IHHH", 6, fmt, len(tracks), division)
    for track in tracks:
        track += b"\x00\xff\x2f\x00"
        data += b"MTrk" + struct.pack(">I", len(track)) + track
    return data


def tempo_stress(changes):
    """One track: a tempo change before every note, the notes within the importer's range."""
    track = bytearray()
    for i in range(changes):
        note = 24 + i % 24
        track += vlq(0 if i == 0 else 6) + b"\xff\x51\x03" + (400000 + (i % 89) * 1000).to_bytes(3, "big")
        track += vlq(0) + bytes([0x90, note, 90]) + vlq(5) + bytes([0x80, note, 0])
    return midi_file(0, 480, [bytes(track)])


def track_stress(tracks, notes):
    """Many parallel tracks of notes under one tempo track."""
    tempo = bytearray()
    for i in range(64):
        tempo += vlq(0 if i == 0 else 480) + b"\xff\x51\x03" + (450000 + i * 500).to_bytes(3, "big")
    result = [bytes(tempo)]
    for t in range(tracks):
        track = bytearray(b"\x00\xff\x03" + vlq(len(b"Track %d" % t)) + b"Track %d" % t)
        for i in range(notes):
            note = 24 + (t + i) % 24
            track += vlq(t % 7 + 10) + bytes([0x90 | t % 16, note, 80]) + vlq(20) + bytes([0x80 | t % 16, note, 0])
        result.append(bytes(track))
    return midi_file(1, 480, result)


# Output of the timed runs: discarded by the child's own file descriptors.
QUIET = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_WRONLY, 0) for fd in (1, 2)]
_programs = {}


def program(command):
    """The file run for the command's first word, found on PATH once, before any timing."""
    name = command[0]
    if name not in _programs:
        found = shutil.which(name)
        if not found:
            raise SystemExit("not found (%s): %s" % (name, " ".join(command)))
        _programs[name] = found
    return _programs[name]


def run(command):
    """Seconds from the spawn to the reaped exit of one run: only posix_spawn and waitpid are
    timed, with the program found and the environment copied before."""
    path = program(command)
    environment = dict(os.environ)
    try:
        start = time.perf_counter()
        pid = os.posix_spawn(path, command, environment, file_actions=QUIET)
        _, status = os.waitpid(pid, 0)
        elapsed = time.perf_counter() - start
    except OSError as e:
        raise SystemExit("could not run (%s): %s" % (e, " ".join(command)))
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        raise SystemExit("failed (%d): %s" % (code, " ".join(command)))
    return elapsed


def main():
    args = sys.argv[1:]
    rounds = 10
    if "--rounds" in args:
        i = args.index("--rounds")
        rounds = int(args[i + 1])
        del args[i:i + 2]
    tools, work = args[0], args[1]
    corpus = args[2] if len(args) > 2 and args[2] else None

    # The files are read and written on a memory file system where there is one, so that every
    # tool is timed, not the disk: the asset write's flush to disk, which only our importer does,
    # took tens of milliseconds on a busy machine.
    if os.access("/dev/shm", os.W_OK):
        work = os.path.join("/dev/shm", "kestrane-midi-bench-%d" % os.getuid())
    print("Work files in %s" % work)
    assets = os.path.join(work, "Assets")
    source = os.path.join(assets, "__TamberloData", "SourceMidi")
    notes_folder = os.path.join(assets, "__TamberloData", "NoteLists")
    out = os.path.join(work, "out")
    shutil.rmtree(source, ignore_errors=True)
    os.makedirs(source)
    # The stress files are made here, so that nothing of them is kept in the tree.
    os.makedirs(out, exist_ok=True)

    files = []
    if corpus:
        for name in sorted(os.listdir(corpus)):
            if name.endswith(".mid"):
                shutil.copy(os.path.join(corpus, name), os.path.join(source, name))
                files.append(name)
    else:
        print("planetblupi-music-midi could not be fetched; stress files only")
    stress = {"stress-tempo-80000.mid": tempo_stress(80000), "stress-tracks-1000.mid": track_stress(1000, 40)}
    for name, data in stress.items():
        with open(os.path.join(source, name), "wb") as f:
            f.write(data)
        files.append(name)

    readers = {
        "kestrane": lambda name: [tools, "--assets", assets, "midi-notes", name],
        "midicsv": lambda name: ["midicsv", os.path.join(source, name), os.path.join(out, name + ".csv")],
        "mido": lambda name: [MIDO_PYTHON, "-c", MIDO_READER, os.path.join(source, name), os.path.join(out, name + ".txt")],
    }
    times = {reader: {name: [] for name in files} for reader in readers}
    # The readers take turns in one order and then the other, round after round, so that each
    # follows each of the others as often: a run right after python3-mido's long one was
    # measurably slower.
    order = list(readers)
    for r in range(rounds):
        turn = order if r % 2 == 0 else order[::-1]
        for name in files:
            for reader in turn:
                command = readers[reader]
                if reader == "kestrane":
                    # Each run is a first import, with no earlier asset to read back.
                    shutil.rmtree(notes_folder, ignore_errors=True)
                times[reader][name].append(run(command(name)))

    def median_ms(reader, name):
        return statistics.median(times[reader][name]) * 1000.0

    print("Median time per file over %d alternating rounds, one process per file (ms):" % rounds)
    print("%-26s %9s %10s %9s %10s %9s %9s" % ("file", "size KB", "kestrane", "midicsv", "mido", "vs csv", "mido x"))
    for name in files:
        ours, csv, mido = (median_ms(r, name) for r in readers)
        size = os.path.getsize(os.path.join(source, name)) / 1024.0
        print("%-26s %9.1f %10.2f %9.2f %10.2f %9.2f %9.1f" % (name, size, ours, csv, mido, ours / csv, mido / ours))

    def total(reader, names):
        return sum(median_ms(reader, name) for name in names)

    groups = [("all files", files)]
    if corpus:
        groups.insert(0, ("corpus", [n for n in files if n not in stress]))
    met = True
    for label, names in groups:
        ours, csv, mido = (total(r, names) for r in readers)
        vs_csv, vs_mido = ours / csv, mido / ours
        ok_csv, ok_mido = vs_csv <= GOAL_VS_MIDICSV, vs_mido >= GOAL_VS_MIDO
        met = met and ok_csv and ok_mido
        print("%s: kestrane %.1f ms, midicsv %.1f ms, mido %.1f ms per pass; "
              "kestrane/midicsv %.2f (goal <= %.1f: %s), mido/kestrane %.1f (goal >= %.0f: %s)"
              % (label, ours, csv, mido, vs_csv, GOAL_VS_MIDICSV, "met" if ok_csv else "NOT met",
                 vs_mido, GOAL_VS_MIDO, "met" if ok_mido else "NOT met"))
    print("80,000 tempo changes: kestrane %.1f ms" % median_ms("kestrane", "stress-tempo-80000.mid"))
    if work.startswith("/dev/shm/"):
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

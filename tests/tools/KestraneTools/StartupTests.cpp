// What a run of kestrane-tools pays besides its work: the shared libraries it loads at start,
// and the command-line set-up, which for a named command is that command's alone.
#include "tests/tools/KestraneTools/ToolProcess.h"

#include <gtest/gtest.h>

#include <cstring>
#include <elf.h>
#include <set>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using namespace kestrane_tools_tests;

// What the loader is asked for at start by a 64-bit ELF file: its interpreter (PT_INTERP, empty
// for a static executable) and the shared libraries it names (DT_NEEDED).
struct StartLoad {
    std::string Interpreter;
    std::vector<std::string> Needed;
};

StartLoad ReadStartLoad(const fs::path& path) {
    const std::string file = ReadFile(path);
    const auto at = [&](uint64_t offset, uint64_t size) {
        if (offset > file.size() || size > file.size() - offset) throw std::runtime_error("truncated ELF file");
        return file.data() + offset;
    };
    Elf64_Ehdr header;
    std::memcpy(&header, at(0, sizeof header), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
        throw std::runtime_error("not a 64-bit ELF file");
    }
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    for (size_t i = 0; i < segments.size(); ++i) {
        std::memcpy(&segments[i], at(header.e_phoff + i * sizeof(Elf64_Phdr), sizeof(Elf64_Phdr)), sizeof(Elf64_Phdr));
    }
    StartLoad load;
    for (const auto& s : segments) {
        if (s.p_type == PT_INTERP && s.p_filesz > 0) load.Interpreter.assign(at(s.p_offset, s.p_filesz), s.p_filesz - 1);
    }
    // The dynamic section names its string table by address: the loaded segment holding it
    // says where that is in the file.
    const auto fileOffset = [&](uint64_t address) {
        for (const auto& s : segments) {
            if (s.p_type == PT_LOAD && address >= s.p_vaddr && address < s.p_vaddr + s.p_filesz) {
                return address - s.p_vaddr + s.p_offset;
            }
        }
        throw std::runtime_error("address outside the file's segments");
    };
    std::vector<Elf64_Dyn> entries;
    for (const auto& s : segments) {
        if (s.p_type != PT_DYNAMIC) continue;
        for (uint64_t i = 0; i + sizeof(Elf64_Dyn) <= s.p_filesz; i += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            std::memcpy(&entry, at(s.p_offset + i, sizeof entry), sizeof entry);
            if (entry.d_tag == DT_NULL) break;
            entries.push_back(entry);
        }
    }
    uint64_t strings = 0;
    for (const auto& e : entries) {
        if (e.d_tag == DT_STRTAB) strings = fileOffset(e.d_un.d_ptr);
    }
    for (const auto& e : entries) {
        if (e.d_tag == DT_NEEDED) load.Needed.emplace_back(at(strings + e.d_un.d_val, 1));
    }
    return load;
}

#if defined(__SANITIZE_ADDRESS__)
#define KESTRANE_TESTS_SANITIZED 1
#endif

// The tool is linked statically: the kernel starts it with no loader and no shared library,
// and it opens none later (tools/NoLateLibraries.cpp). The sanitizers' runtimes are shared
// libraries: in a sanitizer build Bullet, fmt and the C++ runtime are still linked in and only
// the C library (and the sanitizers') is left to the loader.
TEST(ToolStartup, LoadsNoSharedLibraryAtStart) {
    const StartLoad load = ReadStartLoad(ToolPath());
#if !defined(KESTRANE_TESTS_SANITIZED)
    EXPECT_EQ(load.Interpreter, "") << ToolPath() << " is started by a loader";
    for (const auto& library : load.Needed) ADD_FAILURE() << ToolPath() << " loads " << library << " at start";
#else
    const std::set<std::string> allowed = {"libc.so.6", "libm.so.6", "ld-linux-x86-64.so.2"};
    ASSERT_FALSE(load.Needed.empty()) << "no dynamic section read from " << ToolPath();
    for (const auto& library : load.Needed) {
        const bool sanitizer = library.starts_with("libasan.") || library.starts_with("libubsan.") ||
                               library.starts_with("liblsan.");
        EXPECT_TRUE(allowed.contains(library) || sanitizer) << ToolPath() << " loads " << library << " at start";
    }
#endif
}

TEST(ToolStartup, TheHelpListsEveryCommandAndACommandsHelpItsOptions) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> shown;
    };
    const std::vector<std::string> everyCommand = {"asset-root",   "bake-colliders", "build-hierarchy", "analyze-hierarchy",
                                                   "light-probes", "midi-notes",     "midi-curves"};
    const Case cases[] = {
        {{"--help"}, everyCommand},
        {{"-h", "midi-notes"}, {"midi-notes [OPTIONS] midi", "--counts"}}, // asked for before the command
        {{"midi-notes", "--help"}, {"midi-notes [OPTIONS] midi", "--counts", "--log-event-types"}},
        {{"--assets", "x", "light-probes", "-h"}, {"light-probes [OPTIONS]", "--count-x"}},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        const ProcessResult r = RunTool(c.args);
        EXPECT_EQ(r.ExitCode, 0) << line << r.Err;
        for (const auto& text : c.shown) EXPECT_NE(r.Out.find(text), std::string::npos) << line << "lacks " << text << "\n" << r.Out;
    }
    // A command's help is its own.
    EXPECT_EQ(RunTool({"midi-notes", "--help"}).Out.find("light-probes"), std::string::npos);
}

} // namespace

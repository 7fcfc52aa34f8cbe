/*
 * Records named times into a table of 256 entries and, on Dump, appends them to the file named by
 * PHASE_FILE; later marks are counted but not stored.
 */
#pragma once
#include <time.h>
#include <cstdio>
#include <cstdlib>
#include <atomic>
namespace phase {
struct Entry { const char* name; long long ns; };
inline Entry g_entries[256]; inline std::atomic<int> g_count{0};
inline long long Now() { timespec t; clock_gettime(CLOCK_MONOTONIC, &t); return t.tv_sec * 1000000000LL + t.tv_nsec; }
/* Keeps the pointer, not the text, so the name must still be valid at Dump. */
inline void Mark(const char* n) { int i = g_count.fetch_add(1); if (i < 256) g_entries[i] = {n, Now()}; }
inline void Dump() { if (const char* f = std::getenv("PHASE_FILE")) { FILE* o = std::fopen(f, "a"); for (int i = 0; i < g_count && i < 256; ++i) std::fprintf(o, "%s %lld\n", g_entries[i].name, g_entries[i].ns); std::fclose(o);} }
}

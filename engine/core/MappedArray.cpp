#include "engine/core/MappedArray.h"

#if defined(__linux__)
#include <sys/mman.h>
#else
#include <cstdlib>
#endif

namespace engine::detail {

// Plain pages, touched as they are filled. (Huge pages were tried: a 2 MB huge page took one
// fault where its 4 KB pages took 512, but on the virtual machines the tools run on, a huge page
// freed by one run is handed back to the host, and the next run's huge pages then came slower
// than the small ones: a one-process-per-file import ran twice as long.)
void* MapArray(size_t bytes, size_t& mapped) {
#if defined(__linux__)
    void* start = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    mapped = bytes;
    return start;
#else
    void* start = std::calloc(1, bytes);
    if (start == nullptr) throw std::bad_alloc();
    mapped = bytes;
    return start;
#endif
}

void UnmapArray(void* start, size_t mapped) noexcept {
#if defined(__linux__)
    ::munmap(start, mapped);
#else
    (void)mapped;
    std::free(start);
#endif
}

} // namespace engine::detail

#pragma once
// Every benchmark binary links CountingAllocator.cpp, which replaces the global operator new with
// one that counts, so a benchmark can report the heap allocations of the work it measures.

namespace bench {

// Allocations made through operator new since the process started.
long AllocationsSoFar() noexcept;

} // namespace bench

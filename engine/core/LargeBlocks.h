#pragma once
// Blocks of memory for a process's large allocations, each in a mapping of its own asked for huge
// pages (see MappedArray.h: a first touch of each 4 KB page of fresh memory cost about two
// microseconds here, a huge page one fault for 2 MB). The authoring tool routes its large `new`s
// here; `Owns` tells them apart from the C library's blocks on the way back.
#include <cstddef>

namespace engine::LargeBlocks {

// Blocks of at least this many bytes are worth a mapping of their own.
inline constexpr size_t MIN_BYTES = size_t{256} << 10;

// A block of `bytes`, or null when there is none to be had (too many live blocks, or no memory):
// the caller then asks the C library.
[[nodiscard]] void* Allocate(size_t bytes) noexcept;
// True for a block that Allocate handed out and that is not freed yet.
[[nodiscard]] bool Owns(const void* block) noexcept;
// Gives the block back; answers false (and does nothing) for a block that is not one of these.
bool Free(void* block) noexcept;

} // namespace engine::LargeBlocks

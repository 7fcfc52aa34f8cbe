/*
 * Fills arrays of a trivially copyable record to their fixed capacity, checks that going past it
 * throws without changing the size, and checks that a move hands over the memory and leaves the
 * source empty.
 */
#include "engine/core/PlainArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

struct Note {
    double time;
    int16_t number;
    bool on;
};

} // namespace

TEST(PlainArray, HoldsUpToItsCapacityAndRefusesOneMore) {
    // Small and large arrays fill to their capacity and refuse one more.
    for (size_t capacity : {size_t{1}, size_t{1000}, size_t{40000}, size_t{300000}}) {
        SCOPED_TRACE(capacity);
        engine::PlainArray<Note> notes(capacity);
        ASSERT_EQ(notes.capacity(), capacity);
        notes.resize(capacity);
        EXPECT_EQ(notes.size(), capacity);
        // Clearing resets the size but keeps the capacity, so the loop below can fill the array
        // again from the start.
        notes.clear();
        // The remainder keeps the number between 0 and 127, since i itself outgrows int16_t at the
        // larger capacities.
        for (size_t i = 0; i < capacity; ++i) notes.push_back({static_cast<double>(i), static_cast<int16_t>(i % 128), i % 2 == 0});
        EXPECT_EQ(notes.size(), capacity);
        EXPECT_EQ(notes[capacity - 1].time, static_cast<double>(capacity - 1));
        EXPECT_THROW(notes.push_back({}), std::length_error);
        EXPECT_THROW(notes.resize(capacity + 1), std::length_error);
        EXPECT_EQ(notes.size(), capacity);
    }
}

TEST(PlainArray, MovesItsMemoryAndFreesItOnce) {
    engine::PlainArray<Note> a(100000);
    a.push_back({1.5, 60, true});
    engine::PlainArray<Note> b(std::move(a));
    EXPECT_EQ(a.data(), nullptr);
    EXPECT_EQ(a.capacity(), 0u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].time, 1.5);
    engine::PlainArray<Note> c(10);
    // The target already has room for 10; it takes over the source's capacity of 100000 instead of
    // keeping its own.
    c = std::move(b);
    EXPECT_EQ(c.capacity(), 100000u);
    EXPECT_EQ(c[0].number, 60);
    // A default-made array has capacity 0, so even the first push is refused rather than making it
    // grow.
    engine::PlainArray<Note> none;
    EXPECT_TRUE(none.empty());
    EXPECT_THROW(none.push_back({}), std::length_error);
}

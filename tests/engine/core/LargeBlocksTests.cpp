#include "engine/core/LargeBlocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace LargeBlocks = engine::LargeBlocks;

TEST(LargeBlocks, HandsOutWritableBlocksAndKnowsThemFromOthers) {
    void* block = LargeBlocks::Allocate(3 * LargeBlocks::MIN_BYTES);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0x5A, 3 * LargeBlocks::MIN_BYTES);
    EXPECT_TRUE(LargeBlocks::Owns(block));
    void* small = std::malloc(64);
    EXPECT_FALSE(LargeBlocks::Owns(small));
    EXPECT_FALSE(LargeBlocks::Free(small)); // not one of them: left alone
    std::free(small);
    EXPECT_FALSE(LargeBlocks::Owns(static_cast<char*>(block) + 16)); // only a block's start
    EXPECT_TRUE(LargeBlocks::Free(block));
    EXPECT_FALSE(LargeBlocks::Owns(block));
    EXPECT_FALSE(LargeBlocks::Free(block)); // freed once only
}

TEST(LargeBlocks, RunsOutOfRoomForBlocksAndSaysSoFromManyThreads) {
    // More live blocks than it keeps: the rest get none (the caller falls back), and all that
    // were handed out are freed whole, threads at once.
    std::vector<void*> blocks;
    for (int i = 0; i < 200; ++i) {
        if (void* block = LargeBlocks::Allocate(LargeBlocks::MIN_BYTES)) blocks.push_back(block);
    }
    EXPECT_GT(blocks.size(), 8u);
    EXPECT_LT(blocks.size(), 200u);
    for (void* block : blocks) EXPECT_TRUE(LargeBlocks::Free(block));

    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&failures, t] {
            for (int i = 0; i < 50; ++i) {
                auto* block = static_cast<unsigned char*>(LargeBlocks::Allocate(LargeBlocks::MIN_BYTES + static_cast<size_t>(i)));
                if (block == nullptr) continue;
                block[0] = static_cast<unsigned char>(t);
                block[LargeBlocks::MIN_BYTES - 1] = static_cast<unsigned char>(i);
                if (!LargeBlocks::Owns(block) || block[0] != t || !LargeBlocks::Free(block)) ++failures;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
}

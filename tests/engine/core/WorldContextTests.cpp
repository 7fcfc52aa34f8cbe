#include "engine/core/World.h"
#include "engine/core/WorldContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {
std::vector<std::string> g_log;

struct Counter {
    int Value = 0;
};

// Made after Early: the world destroys it first, so Early's destructor meets a fresh one.
struct Late {
    int Value = 0;
    ~Late() { g_log.push_back("Late " + std::to_string(Value)); }
};

struct Early {
    ~Early() {
        Late& late = WorldState<Late>();
        g_log.push_back("Early saw Late " + std::to_string(late.Value));
        late.Value = 2;
    }
};

// Uses Base while it is made, so Base is made first and outlives it.
struct Base {
    int Value = 7;
    ~Base() { g_log.push_back("Base"); }
};
struct Dependent {
    int FromBase = WorldState<Base>().Value;
    ~Dependent() { g_log.push_back("Dependent saw Base " + std::to_string(WorldState<Base>().Value)); }
};

// A component whose destruction step reads a state: objects go before the states.
class Reader : public Behaviour {
public:
    void OnDestroyed() override { g_log.push_back("Reader saw " + std::to_string(WorldState<Counter>().Value)); }
};

// A world of its own for the test, current while it lives.
struct OwnWorld {
    std::unique_ptr<World> world = std::make_unique<World>();
    OwnWorld() { World::SetCurrent(world.get()); }
    ~OwnWorld() { End(); }
    void End() {
        world.reset();
        World::SetCurrent(nullptr);
    }
};

class WorldContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        ASSERT_EQ(World::CurrentOrNull(), nullptr);
        WorldContext::Fallback().Clear();
    }
    void TearDown() override { WorldContext::Fallback().Clear(); }
};
} // namespace

TEST_F(WorldContextTest, EachWorldHasItsOwnStateAndNoWorldMeansTheProcessContext) {
    WorldState<Counter>().Value = 5; // no world yet
    {
        OwnWorld first;
        EXPECT_EQ(WorldState<Counter>().Value, 0) << "a world starts from a default-made state";
        WorldState<Counter>().Value = 8;
        EXPECT_EQ(&WorldState<Counter>(), &first.world->States().Get<Counter>());
    }
    EXPECT_EQ(WorldState<Counter>().Value, 5) << "the process context is apart from every world";
    {
        OwnWorld second;
        EXPECT_EQ(WorldState<Counter>().Value, 0) << "nothing of the first world is left";
    }
    EXPECT_EQ(&WorldState<Counter>(), &WorldContext::Fallback().Get<Counter>());
}

TEST_F(WorldContextTest, TeardownDestroysObjectsFirstThenStatesNewestFirstAndADestructorMayUseAnyState) {
    {
        OwnWorld own;
        WorldState<Counter>().Value = 3;
        CreateObject("reader").AddComponent<Reader>();
        (void)WorldState<Early>();
        WorldState<Late>().Value = 1;
        EXPECT_EQ(WorldState<Dependent>().FromBase, 7);
        own.End();
        EXPECT_EQ(own.world, nullptr);
    }
    const std::vector<std::string> expected = {
        "Reader saw 3",        // objects first, with the world's states still there
        "Dependent saw Base 7", // newest first: Base was made inside Dependent's constructor
        "Base",
        "Late 1",
        "Early saw Late 0", // a fresh Late, itself destroyed in turn
        "Late 2",
    };
    EXPECT_EQ(g_log, expected);
    EXPECT_EQ(WorldContext::Fallback().StateCount(), 0u) << "teardown stays inside the dying world";
}

TEST_F(WorldContextTest, ClearingAContextEmptiesItAndTheNextUseMakesAFreshState) {
    OwnWorld own;
    WorldContext& states = own.world->States();
    WorldState<Counter>().Value = 4;
    WorldState<Late>().Value = 9;
    EXPECT_EQ(states.StateCount(), 2u);
    states.Clear();
    EXPECT_EQ(g_log, std::vector<std::string>{"Late 9"});
    EXPECT_EQ(states.StateCount(), 0u);
    EXPECT_EQ(WorldState<Counter>().Value, 0);
}

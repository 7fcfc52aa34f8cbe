/*
 * Spawns rows of items from a template and checks their count, order, positions and sprites. Both
 * spawners replace their existing children on each run, and the returned handles read as null once
 * their object is destroyed. Bad input must throw, and for sprites it must do so before the old
 * children are removed.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/InstanceSpawners/SpriteArraySpawner.h"
#include "game/InstanceSpawners/StaircaseSpawner.h"

#include <gtest/gtest.h>

using namespace Kestrane::InstanceSpawners;
using engine::Vector3;
using engine::World;

namespace {

class SpawnerFixture : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in declaration order, and the two below
    // already use the current world.
    engine::testing::Harness h;
    engine::GameObject& parent = World::Current().CreateObject("parent");
    engine::GameObject& templ = World::Current().CreateTemplate("step");
};

} // namespace

TEST_F(SpawnerFixture, StairsReplaceTheChildrenAtStepsFromTheSpawnersOwnLocalPosition) {
    auto& obj = World::Current().CreateObject("stairs", &parent.GetTransform());
    // An offset other than zero shows that the spawner's local position is added to each item,
    // although the items are its children.
    obj.GetTransform().SetLocalPosition({1, 2, 0});
    auto& spawner = obj.AddComponent<StaircaseSpawner>();
    spawner.ItemPrefab = templ;
    spawner.ItemsToSpawn = 3;
    spawner.StepSize = {0.5f, 1, 0};
    World::Current().CreateObject("old", &obj.GetTransform());

    auto items = spawner.GenerateStairs();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(obj.GetTransform().ChildCount(), 3) << "old child gone at once";
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* item = items[i].Get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetName(), "Item #" + std::to_string(i));
        EXPECT_EQ(&obj.GetTransform().GetChild(i), &item->GetTransform());
        // Item 2, for example, lands at (1, 2, 0) + 2 * (0.5, 1, 0) = (2, 4, 0) in local space.
        EXPECT_EQ(item->GetTransform().GetLocalPosition(), Vector3(1, 2, 0) + Vector3(0.5f, 1, 0) * static_cast<float>(i));
        EXPECT_TRUE(item->ActiveInHierarchy());
    }
    // Seen from the parent, item 0 sits at twice the spawner's position.
    EXPECT_EQ(items[0]->GetTransform().GetPosition(), Vector3(2, 4, 0));

    // Zero items still clears the earlier ones, so an empty result leaves no children behind.
    spawner.ItemsToSpawn = 0;
    EXPECT_TRUE(spawner.GenerateStairs().empty());
    EXPECT_EQ(obj.GetTransform().ChildCount(), 0);
    EXPECT_EQ(items[0].Get(), nullptr) << "destroyed immediately, not at the end of the frame";

    spawner.ItemPrefab = nullptr;
    EXPECT_THROW(spawner.GenerateStairs(), engine::MissingReferenceException);
}

TEST_F(SpawnerFixture, SpriteArrayGivesEachItemItsSprite) {
    templ.AddComponent<engine::SpriteRenderer>();
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int i = 0; i < 4; ++i) sprites.push_back(engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}));

    auto& spawner = World::Current().CreateObject("sprites").AddComponent<SpriteArraySpawner>();
    EXPECT_EQ(spawner.ItemsToSpawn, 10);
    spawner.ItemPrefab = templ;
    spawner.StepSize = {1, 0, 0};
    spawner.Sprites = sprites;
    // Reverses the list, so item 0 receives sprite 3 and item 3 receives sprite 0 in the loop
    // below.
    spawner.ReserveSprites();
    auto items = spawner.SpawnSprites();
    ASSERT_EQ(items.size(), 4u);
    // The count follows the list of sprites and overwrites the default of 10.
    EXPECT_EQ(spawner.ItemsToSpawn, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(items[i]->GetComponent<engine::SpriteRenderer>()->GetSprite(), sprites[3 - i]);

    auto& bare = World::Current().CreateTemplate("bare");
    // This template has no SpriteRenderer to take a sprite. The four children of the earlier run
    // must survive the refusal.
    spawner.ItemPrefab = bare;
    EXPECT_THROW(spawner.SpawnSprites(), engine::MissingComponentException);
    EXPECT_EQ(spawner.GetTransform().ChildCount(), 4) << "refused before removing anything";
}

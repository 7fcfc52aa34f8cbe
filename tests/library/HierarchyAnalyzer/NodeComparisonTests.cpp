/*
 * Checks how hierarchies are compared and how a tree of engine objects becomes a node list. The
 * tests build on one another: label matching with "*", equality of nodes, equality of lists, and
 * then DetectMissingNodesFrom, which looks up benchmark objects by label in an analysed list and
 * returns what it lacks. Most trees are made by hand with explicit levels; the last tests run
 * AnalyzeHierarchy itself.
 */
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/testing/Harness.h"
#include "library/Runtime/Animators/Rotator.h"
#include "library/Runtime/HierarchyAnalyzer/AnalyzerComponent.h"
#include "library/Runtime/HierarchyAnalyzer/HierarchyAnalyzer.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using namespace Quintaro::HierarchyAnalyzer;

// Sets the level before any caller adds components, so those components get level + 1.
std::shared_ptr<SceneObjectNode> Object(const std::string& label, int level) {
    auto node = std::make_shared<SceneObjectNode>();
    node->Label = label;
    node->Level = level;
    return node;
}

// Makes a component without an owning object, so a test can choose its level freely and not have
// it derived.
std::shared_ptr<ComponentNode> Component(const std::string& label, int level, bool script) {
    auto node = std::make_shared<ComponentNode>();
    node->Label = label;
    node->Level = level;
    node->IsScriptComponent = script;
    return node;
}

// Turns nodes into "Label (Level)" strings, so a failed comparison prints something readable and
// not pointers.
std::vector<std::string> Describe(const std::vector<std::shared_ptr<HierarchyNode>>& nodes) {
    std::vector<std::string> out;
    for (const auto& n : nodes) out.push_back(n->ToString());
    return out;
}

TEST(HierarchyNodeLabels, WildcardMatchesEitherWay) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // A leading "*" asks for an ending and a trailing one for a beginning, whichever side carries
    // it. Only one star acts as a wildcard; a second is compared as an ordinary character. A lone
    // "*" matches a non-empty label but not an empty one.
    const Case cases[] = {
        {"Hero", "Hero", true},
        {"", "", true},
        {"", "Hero", false},
        {"*Hero", "CrawlyHero", true},
        {"CrawlyHero", "*Hero", true},
        {"Hero*", "Hero Geometry", true},
        {"*", "anything", true},
        {"*", "", false},
        {"*Hero*", "Freshly Built Hero #2", false}, // the rest "Hero*" is no ending of the name
        {"*Hero*", "Hero*", true},                   // ... but it is of this one
        {"*Hero", "HeroX", false},
        {"hero", "Hero", false},                     // case-sensitive
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HierarchyNode::LabelsAreEqual(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    }
}

TEST(HierarchyNodeEquality, KindsLevelsAndScriptFlag) {
    EXPECT_EQ(Object("Hero Geometry", 1)->ToString(), "Hero Geometry (1)");
    // Equality needs a matching label, the same level and the same script flag; the next two
    // checks change one of the latter at a time.
    EXPECT_TRUE(Component("*Hero", 1, true)->Equals(*Component("CrawlyHero", 1, true)));
    EXPECT_FALSE(Component("CrawlyHero", 1, true)->Equals(*Component("CrawlyHero", 2, true)));
    EXPECT_FALSE(Component("CrawlyHero", 1, true)->Equals(*Component("CrawlyHero", 1, false)));
    // The script flag takes no part in the hash.
    EXPECT_EQ(Component("Light", 1, true)->GetHashCode(), Component("Light", 1, false)->GetHashCode());
    // The two kinds do not compare.
    EXPECT_THROW((void)Component("X", 0, false)->Equals(*Object("X", 0)), std::bad_cast);
    EXPECT_THROW((void)Object("X", 0)->Equals(*Component("X", 0, false)), std::bad_cast);
}

TEST(SceneObjectNodeEquality, ComponentsInAnyOrderButSameCount) {
    auto a = Object("Root", 0);
    a->AddComponentNode("Light", false).AddComponentNode("Rotator", true);
    auto b = Object("Root", 0);
    b->AddComponentNode("Rotator", true).AddComponentNode("Light", false);
    EXPECT_TRUE(a->Equals(*b));
    // The extra Camera makes the counts differ, so an object holding more than the other is not
    // equal to it.
    b->AddComponentNode("Camera", false);
    EXPECT_FALSE(a->Equals(*b));

    // Components take their level from the object at the moment they are added.
    auto late = Object("Late", 0);
    late->AddComponentNode("Light", false);
    late->Level = 3;
    // Added at level 0, the Light got level 1 and keeps it after the object moves to 3. Changing
    // Level late leaves components out of step.
    EXPECT_EQ(late->Components[0]->Level, 1);
}

TEST(EqualityList, IgnoresNullsComparesInOrderAndHashes) {
    SceneObjectList one;
    one.Add(nullptr);
    EXPECT_EQ(one.Count(), 0u);
    // The hash of an empty list is the seed 1, on which the formula further down builds.
    EXPECT_EQ(one.GetHashCode(), 1);
    SceneObjectList two;
    EXPECT_TRUE(one.Equals(two));

    one.Add(Object("A", 0));
    one.Add(Object("B", 1));
    two.Add(Object("B", 1));
    two.Add(Object("A", 0));
    EXPECT_FALSE(one.Equals(two)); // order matters in a list
    SceneObjectList three;
    three.Add(Object("A*", 0));
    three.Add(Object("B", 1));
    // "A*" equals "A" as well, so the star may stand for nothing.
    EXPECT_TRUE(one.Equals(three));
    // Computed in unsigned arithmetic, which wraps modulo 2^32; the same sums in int32_t could
    // overflow, which is undefined. For two nodes this is 31 * (31 * 1 + h0) + h1, so swapping
    // nodes generally changes the result.
    const uint32_t expected = 31u * (31u * 1u + static_cast<uint32_t>(one[0]->GetHashCode())) +
                              static_cast<uint32_t>(one[1]->GetHashCode());
    EXPECT_EQ(one.GetHashCode(), static_cast<int32_t>(expected));
}

// Supplies a three-object analysed tree and a harness that captures log output. "Extra" appears in
// no benchmark, which shows that surplus objects are not reported.
class DetectMissing : public ::testing::Test {
protected:
    void SetUp() override {
        auto root = Object("Freshly Built Hero #2", 0);
        root->AddComponentNode("CapsuleCollider", false).AddComponentNode("CrawlyHero", true);
        analysed.Add(root);
        auto light = Object("Realtime Light", 1);
        light->AddComponentNode("Light", false);
        analysed.Add(light);
        analysed.Add(Object("Extra", 1));
    }
    engine::testing::Harness h;
    SceneObjectList analysed;
};

// Lookup is looser than LabelsAreEqual. If the label contains a star, the stars are removed and
// the rest may occur anywhere, so "*Hero*" finds "Freshly Built Hero #2", a pair that
// LabelsAreEqual rejects. Without a star the whole label must match.
TEST_F(DetectMissing, FindByLabelIsSubstringWithWildcardExactOtherwise) {
    EXPECT_EQ(analysed.FindNodeByLabel(*Object("*Hero*", 5)), analysed[0]); // level ignored
    EXPECT_EQ(analysed.FindNodeByLabel(*Object("*", 0)), analysed[0]);      // empty remainder: first node
    EXPECT_EQ(analysed.FindNodeByLabel(*Object("Li*ght", 0)), analysed[1]); // every "*" removed: "Light"
    EXPECT_EQ(analysed.FindNodeByLabel(*Object("Realtime Light", 0)), analysed[1]);
    EXPECT_EQ(analysed.FindNodeByLabel(*Object("Realtime", 0)), nullptr);
}

TEST_F(DetectMissing, ReportsMissingObjectsAndComponentsOnly) {
    SceneObjectList benchmark;
    auto root = Object("*Hero*", 0);
    root->AddComponentNode("*Hero", true).AddComponentNode("Rigidbody", false);
    benchmark.Add(root);
    auto light = Object("Realtime Light", 2); // at another depth: found, its components are not
    light->AddComponentNode("Light", false);
    benchmark.Add(light);
    auto gone = Object("Gone", 1);
    gone->AddComponentNode("Camera", false);
    benchmark.Add(gone);

    const auto missing = analysed.DetectMissingNodesFrom(benchmark);
    // Rigidbody is missing from the object that was found. The benchmark's Light has level 2 + 1 =
    // 3 while the analysed one has 2, so they are unequal. Gone is reported alone, without a
    // separate entry for its Camera.
    EXPECT_EQ(Describe(missing), (std::vector<std::string>{"Rigidbody (1)", "Light (3)", "Gone (1)"}));
    EXPECT_EQ(missing[2], gone); // the benchmark's own node, not a copy
    EXPECT_TRUE(h.Logs().empty());

    // Logging is off by default; switching it on adds messages but leaves the result the same.
    analysed.SuppressDebugLog = false;
    EXPECT_EQ(analysed.DetectMissingNodesFrom(benchmark).size(), 3u);
    EXPECT_TRUE(h.HasLog("missing ComponentNode: Rigidbody in SceneObjectNode: *Hero*"));
    EXPECT_TRUE(h.HasLog("missing ComponentNode: Light in SceneObjectNode: Realtime Light"));
    EXPECT_TRUE(h.HasLog("missing SceneObjectNode: Gone"));
}

// A template and its copies share a name at other depths: a benchmark of such a tree finds the
// object that has what it requires, so the tree passes its own benchmark.
TEST_F(DetectMissing, AnObjectOfTheLabelThatHasTheComponentsIsTaken) {
    SceneObjectList tree;
    tree.Add(Object("Root", 0));
    auto look = Object("Look", 2);
    look->AddComponentNode("MeshRenderer", false);
    tree.Add(Object("Template", 1));
    tree.Add(look);
    auto copyLook = Object("Look", 3);
    copyLook->AddComponentNode("MeshRenderer", false);
    tree.Add(Object("Items", 1));
    tree.Add(Object("Item #0", 2));
    tree.Add(copyLook);
    // The two "Look" objects hold a MeshRenderer at levels 3 and 4. Taking the first by label
    // alone would report MeshRenderer (4) as missing from the very tree it came from.
    EXPECT_TRUE(tree.DetectMissingNodesFrom(tree).empty());

    SceneObjectList benchmark;
    auto wanted = Object("Look", 3);
    // These components have level 4. The second "Look" does hold the MeshRenderer, but as no
    // candidate has both, the comparison falls back to the first, whose MeshRenderer is at level
    // 3, and both are reported.
    wanted->AddComponentNode("MeshRenderer", false).AddComponentNode("Light", false);
    benchmark.Add(wanted);
    // None has both: reported against the first of that name, as before.
    EXPECT_EQ(Describe(tree.DetectMissingNodesFrom(benchmark)), (std::vector<std::string>{"MeshRenderer (4)", "Light (4)"}));
}

TEST(HierarchyAnalyzer, ListsTreeInPreOrderWithoutTransformOrItself) {
    engine::testing::Harness h;
    h.GetWorld().SetAuthoringMode(true);
    auto& root = engine::CreateObject("Root");
    root.AddComponent<AnalyzerComponent>();
    root.AddComponent<engine::BoxCollider>();
    auto& a = engine::CreateObject("A", &root.GetTransform());
    auto& a1 = engine::CreateObject("A1", &a.GetTransform());
    a1.AddComponent<Quintaro::Animators::Rotator>();
    auto& b = engine::CreateObject("B", &root.GetTransform());
    b.AddComponent<engine::VirtualCamera>();

    const auto list = HierarchyAnalyzer::AnalyzeHierarchy(&root);
    // Stops the test here if the count is wrong, because the checks below index up to list[3].
    ASSERT_EQ(list.Count(), 4u);
    std::vector<std::string> order;
    for (const auto& n : list) order.push_back(n->ToString());
    // A1 comes before B: a child's whole subtree is listed before its next sibling. The formatters
    // rely on this order to find parents.
    EXPECT_EQ(order, (std::vector<std::string>{"Root (0)", "A (1)", "A1 (2)", "B (1)"}));
    ASSERT_EQ(list[0]->Components.Count(), 1u);
    EXPECT_EQ(list[0]->Components[0]->Label, "BoxCollider");
    EXPECT_FALSE(list[0]->Components[0]->IsScriptComponent);
    EXPECT_EQ(list[0]->Components[0]->Level, 1);
    EXPECT_EQ(list[1]->Components.Count(), 0u);
    EXPECT_EQ(list[2]->Components[0]->Label, "Rotator");
    EXPECT_TRUE(list[2]->Components[0]->IsScriptComponent);
    // The object A1 is at level 2, so its component is at 3.
    EXPECT_EQ(list[2]->Components[0]->Level, 3);
    // The virtual camera counts as a script component.
    EXPECT_EQ(list[3]->Components[0]->Label, "VirtualCamera");
    EXPECT_TRUE(list[3]->Components[0]->IsScriptComponent);
    EXPECT_TRUE(list.SuppressDebugLog);
}

// A null root is not an error: it leaves a warning naming the depth and returns an empty list.
TEST(HierarchyAnalyzer, AbsentRootWarnsAndGivesEmptyList) {
    engine::testing::Harness h;
    EXPECT_EQ(HierarchyAnalyzer::AnalyzeHierarchy(nullptr).Count(), 0u);
    EXPECT_TRUE(h.HasLog("AnalyzeRecursively: currentGO is null @ depth of 0"));
    EXPECT_EQ(HierarchyAnalyzer::IgnoredComponents().size(), 2u);
}

} // namespace

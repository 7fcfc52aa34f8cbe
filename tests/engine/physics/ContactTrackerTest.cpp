// The contact tracker on its own: points in, begin/stay/end out, no simulation running.
#include "engine/physics/ContactTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// A zone's `x` goes unused, because RunStep passes only the ids and the separation on to
// AddZonePoint.
struct Point {
    int self, other;
    float separation;
    float x = 0.0f;
};

// One step: its contact points, its zone points, and the changes it should report as
// "begin 1-2" / "stay 1-2" / "end 1-2" (zones as "enter", "stay", "exit").
struct Step {
    std::vector<Point> contacts;
    std::vector<Point> zones;
    std::vector<std::string> expected;
    // Colliders to forget before this step's points go in. The empty default lets a case leave out
    // the fourth brace.
    std::vector<int> forgetBefore = {};
};

// Both kinds share the word "stay", so in a step's list only the position, contacts before zones,
// tells them apart.
std::string Name(PairPhase phase, bool zone) {
    switch (phase) {
    case PairPhase::Begin: return zone ? "enter" : "begin";
    case PairPhase::Stay: return "stay";
    case PairPhase::End: return zone ? "exit" : "end";
    }
    // Reached only by a value outside the three phases. No expected text starts with "?", so such
    // a value fails the comparison.
    return "?";
}

// Plays one step in the order the tracker needs: forget, add points, Finish, then read the
// changes. The pair is printed as `a` then `b`, so the expected texts also check that the smaller
// id comes first, as when points from 5 to 3 give "3-5".
std::vector<std::string> RunStep(ContactTracker& tracker, const Step& step) {
    for (int id : step.forgetBefore) tracker.Forget(id);
    for (const Point& p : step.contacts) tracker.AddContactPoint(p.self, p.other, {p.x, 0, 0}, {1, 0, 0}, p.separation);
    for (const Point& p : step.zones) tracker.AddZonePoint(p.self, p.other, p.separation);
    tracker.Finish();
    std::vector<std::string> out;
    for (const ContactChange& c : tracker.ContactChanges()) {
        out.push_back(Name(c.phase, false) + " " + std::to_string(c.pair.a) + "-" + std::to_string(c.pair.b));
    }
    for (const ZoneChange& c : tracker.ZoneChanges()) {
        out.push_back(Name(c.phase, true) + " " + std::to_string(c.pair.a) + "-" + std::to_string(c.pair.b));
    }
    return out;
}

// The separations in the cases pin both limits. A contact at exactly ContactOffset begins and one
// at 0.02 ends, while a zone ignores 0.001 and enters at 0.0 or below.
TEST(ContactTracker, ReportsBeginStayAndEndPerPairInPairOrder) {
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"touch, stay, leave",
         {{{{1, 2, 0.0f}}, {}, {"begin 1-2"}}, {{{1, 2, -0.01f}}, {}, {"stay 1-2"}}, {{}, {}, {"end 1-2"}}, {{}, {}, {}}}},
        {"either side may report, several points count once",
         {{{{2, 1, 0.0f}, {1, 2, -0.02f}, {2, 1, 0.005f}}, {}, {"begin 1-2"}}, {{{2, 1, 0.0f}}, {}, {"stay 1-2"}}}},
        {"solid points within the contact offset touch, farther ones do not",
         {{{{1, 2, ContactTracker::ContactOffset}}, {}, {"begin 1-2"}}, {{{1, 2, 0.02f}}, {}, {"end 1-2"}}}},
        {"events come in pair order whatever the point order",
         {{{{5, 3, 0.0f}, {4, 1, 0.0f}, {1, 2, 0.0f}}, {}, {"begin 1-2", "begin 1-4", "begin 3-5"}},
          {{{3, 5, 0.0f}, {2, 6, 0.0f}}, {}, {"end 1-2", "end 1-4", "begin 2-6", "stay 3-5"}}}},
        {"a pair that leaves and comes back begins again",
         {{{{1, 2, 0.0f}}, {}, {"begin 1-2"}}, {{}, {}, {"end 1-2"}}, {{{1, 2, 0.0f}}, {}, {"begin 1-2"}}}},
        {"zones need a real overlap and report once per pair",
         {{{}, {{7, 3, 0.001f}}, {}},
          {{}, {{7, 3, 0.0f}, {3, 7, -0.1f}, {7, 3, -0.2f}}, {"enter 3-7"}},
          {{}, {{3, 7, -0.1f}}, {"stay 3-7"}},
          {{}, {}, {"exit 3-7"}}}},
        {"contacts and zones are tracked apart",
         {{{{1, 2, 0.0f}}, {{1, 2, -0.1f}}, {"begin 1-2", "enter 1-2"}}, {{}, {{1, 2, -0.1f}}, {"end 1-2", "stay 1-2"}}}},
        {"a forgotten collider's pairs end silently, the others go on",
         {{{{1, 2, 0.0f}, {2, 3, 0.0f}}, {{2, 4, -0.1f}}, {"begin 1-2", "begin 2-3", "enter 2-4"}},
          {{{2, 3, 0.0f}}, {}, {"stay 2-3"}, {1, 4}},
          {{{1, 2, 0.0f}}, {}, {"begin 1-2", "end 2-3"}}}},
        {"a collider never touches itself", {{{{4, 4, -1.0f}}, {{4, 4, -1.0f}}, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One tracker lives through all steps of a case, since each phase depends on the step
        // before. A new one per case keeps pairs from leaking into the next.
        ContactTracker tracker;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            EXPECT_EQ(RunStep(tracker, c.steps[i]), c.steps[i].expected);
        }
    }
}

TEST(ContactTracker, PointsAreSeenFromTheFirstColliderDeepestFirst) {
    ContactTracker tracker;
    // Reported by the later collider: the normal points from 1 toward 2, so it flips.
    tracker.AddContactPoint(2, 1, {3, 0, 0}, {0, 1, 0}, 0.0f);
    // The deepest point is added second, so coming out first takes sorting. The two points at 0.0
    // tie and are ordered by x, giving 1, 2, 3.
    tracker.AddContactPoint(2, 1, {1, 0, 0}, {0, 1, 0}, -0.05f);
    // Reported by collider 1 itself, so this normal is kept as given and matches the flipped ones.
    tracker.AddContactPoint(1, 2, {2, 0, 0}, {0, -1, 0}, 0.0f);
    tracker.AddContactPoint(1, 2, {9, 0, 0}, {0, -1, 0}, 0.5f);  // too far: not a contact
    tracker.AddContactPoint(3, 4, {5, 0, 0}, {1, 0, 0}, 0.0f);
    tracker.Finish();
    ASSERT_EQ(tracker.ContactChanges().size(), 2u);
    // Changes come in pair order, so index 0 is pair 1-2 and index 1 is pair 3-4.
    const auto points = tracker.PointsOf(tracker.ContactChanges()[0]);
    ASSERT_EQ(points.size(), 3u);
    const float xs[] = {1, 2, 3};  // deepest, then by position
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(points[i].point.x, xs[i]);
        EXPECT_EQ(points[i].normal, (Vector3{0, -1, 0}));
    }
    EXPECT_EQ(tracker.PointsOf(tracker.ContactChanges()[1]).front().point.x, 5.0f);

    // The next step's end carries no points; its stays carry only their own step's points.
    tracker.AddContactPoint(3, 4, {6, 0, 0}, {1, 0, 0}, 0.0f);
    // Pair 1-2 got no point since the last Finish, so it ends, while 3-4 stays.
    tracker.Finish();
    ASSERT_EQ(tracker.ContactChanges().size(), 2u);
    EXPECT_EQ(tracker.ContactChanges()[0].phase, PairPhase::End);
    EXPECT_TRUE(tracker.PointsOf(tracker.ContactChanges()[0]).empty());
    // A size of one shows that the point at x = 5 from the step before is gone.
    ASSERT_EQ(tracker.PointsOf(tracker.ContactChanges()[1]).size(), 1u);
    EXPECT_EQ(tracker.PointsOf(tracker.ContactChanges()[1]).front().point.x, 6.0f);
}

} // namespace
} // namespace engine

#pragma once
// Turns the touching pairs found by one step into begin, stay and end events by comparing them
// with the pairs of the step before. Plain data in, plain data out: it knows colliders only by
// their order number (smaller = switched on earlier), which also orders the events.
#include "engine/math/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Two colliders, the one switched on first as `a`.
struct ColliderPair {
    int a = 0;
    int b = 0;
    friend constexpr auto operator<=>(const ColliderPair&, const ColliderPair&) = default;
};

struct PairPoint {
    Vector3 point;
    Vector3 normal;           // unit, from `b` toward `a`
    float separation = 0.0f;  // negative when overlapping
};

enum class PairPhase : uint8_t { Begin, Stay, End };

struct ContactChange {
    PairPhase phase = PairPhase::Begin;
    ColliderPair pair;
    int firstPoint = 0;  // into Points(); an end has none
    int pointCount = 0;
};

struct ZoneChange {
    PairPhase phase = PairPhase::Begin;
    ColliderPair pair;
};

class ContactTracker {
public:
    // Solid pairs count as touching within this distance (a body resting on the ground keeps its
    // contact); zones need a real overlap.
    static constexpr float ContactOffset = 0.01f;

    // Points of the step being collected, in any order and from either side: `normal` points
    // from `other` toward `self`. Points too far apart are dropped here.
    void AddContactPoint(int self, int other, const Vector3& point, const Vector3& normal, float separation);
    void AddZonePoint(int self, int other, float separation);

    // Ends the step: the changes against the previous step, in pair order (contacts, zones
    // apart). Each pair's points are deepest first, then by position. The spans stay valid
    // until the next AddContactPoint or Finish.
    void Finish();
    [[nodiscard]] std::span<const ContactChange> ContactChanges() const noexcept { return m_contactChanges; }
    [[nodiscard]] std::span<const ZoneChange> ZoneChanges() const noexcept { return m_zoneChanges; }
    [[nodiscard]] std::span<const PairPoint> Points() const noexcept { return m_points; }
    [[nodiscard]] std::span<const PairPoint> PointsOf(const ContactChange& change) const noexcept {
        return std::span<const PairPoint>(m_points).subspan(static_cast<size_t>(change.firstPoint),
                                                            static_cast<size_t>(change.pointCount));
    }

    // The collider left: its pairs are dropped without end events.
    void Forget(int collider);
    void Clear();

    [[nodiscard]] std::span<const ColliderPair> TouchingPairs() const noexcept { return m_contacts; }
    [[nodiscard]] std::span<const ColliderPair> OverlappingZones() const noexcept { return m_zones; }

private:
    struct Sample {
        ColliderPair pair;
        PairPoint point;
    };
    std::vector<Sample> m_samples;         // this step's contact points, unsorted
    std::vector<ColliderPair> m_zoneHits;  // this step's zone points, unsorted, repeated
    std::vector<ColliderPair> m_contacts;  // touching after the last Finish, sorted
    std::vector<ColliderPair> m_zones;     // overlapping after the last Finish, sorted
    std::vector<ColliderPair> m_scratch;
    std::vector<int> m_starts;
    std::vector<PairPoint> m_points;
    std::vector<ContactChange> m_contactChanges;
    std::vector<ZoneChange> m_zoneChanges;
};

} // namespace engine

/*
 * Collects the contact and zone points of one step and compares the resulting pairs with those of
 * the step before. Add calls fill the sample lists, then Finish sorts them, derives the begin,
 * stay and end changes and keeps the current pairs for next time. Every pair is stored with the
 * smaller number first, so reports from either side meet in one entry.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine {

namespace {

// Removing entries keeps the order of the rest, so the lists stay sorted as Merge needs.
template <class Pairs>
void DropPairsOf(Pairs& pairs, int collider) {
    std::erase_if(pairs, [collider](const ColliderPair& p) { return p.a == collider || p.b == collider; });
}

// Walks the old and new sorted pair lists together: `onEnd(old)`, `onBegin(index)` and
// `onStay(index)` for the new list's indices.
template <class End, class Begin, class Stay>
void Merge(const std::vector<ColliderPair>& before, const std::vector<ColliderPair>& now, End onEnd, Begin onBegin, Stay onStay) {
    // Both lists must be sorted and free of duplicates. Before {1-2, 1-4} and now {1-4, 2-3} give
    // end 1-2, stay 1-4, begin 2-3.
    size_t i = 0, j = 0;
    while (i < before.size() || j < now.size()) {
        if (j == now.size() || (i < before.size() && before[i] < now[j])) {
            onEnd(before[i++]);
        } else if (i == before.size() || now[j] < before[i]) {
            onBegin(j++);
        } else {
            onStay(j++);
            ++i;
        }
    }
}

} // namespace

void ContactTracker::AddContactPoint(int self, int other, const Vector3& point, const Vector3& normal, float separation) {
    // The negated test also drops a NaN separation.
    if (!(separation <= ContactOffset) || self == other) return;
    if (self < other) {
        m_samples.push_back(Sample{{self, other}, {point, normal, separation}});
    } else {
        // Swapping the sides turns the normal round: self 5 and other 2 are stored as {2, 5}, and
        // the negated normal points from 5 toward 2, from b toward a.
        m_samples.push_back(Sample{{other, self}, {point, -normal, separation}});
    }
}

void ContactTracker::AddZonePoint(int self, int other, float separation) {
    if (!(separation <= 0.0f) || self == other) return;
    m_zoneHits.push_back(self < other ? ColliderPair{self, other} : ColliderPair{other, self});
}

void ContactTracker::Finish() {
    // Puts the points of a pair next to each other for the grouping below; the remaining keys make
    // the order independent of the order of arrival.
    std::sort(m_samples.begin(), m_samples.end(), [](const Sample& x, const Sample& y) {
        if (x.pair != y.pair) return x.pair < y.pair;
        if (x.point.separation != y.point.separation) return x.point.separation < y.point.separation;
        if (x.point.point.x != y.point.point.x) return x.point.point.x < y.point.point.x;
        if (x.point.point.y != y.point.point.y) return x.point.point.y < y.point.point.y;
        return x.point.point.z < y.point.point.z;
    });
    // Group the points by pair: m_scratch holds the pairs, `starts` where each one's points begin.
    m_scratch.clear();
    m_points.clear();
    m_contactChanges.clear();
    std::vector<int>& starts = m_starts;
    starts.clear();
    for (const Sample& s : m_samples) {
        if (m_scratch.empty() || m_scratch.back() != s.pair) {
            m_scratch.push_back(s.pair);
            starts.push_back(static_cast<int>(m_points.size()));
        }
        m_points.push_back(s.point);
    }
    // A closing entry, so that starts[j + 1] exists for the last pair too. Pairs with 3 and 1
    // points give starts 0, 3, 4 and so counts 3 and 1.
    starts.push_back(static_cast<int>(m_points.size()));
    m_samples.clear();
    auto change = [&](PairPhase phase, size_t j) {
        m_contactChanges.push_back(ContactChange{phase, m_scratch[j], starts[j], starts[j + 1] - starts[j]});
    };
    Merge(
        m_contacts, m_scratch, [&](const ColliderPair& p) { m_contactChanges.push_back(ContactChange{PairPhase::End, p, 0, 0}); },
        [&](size_t j) { change(PairPhase::Begin, j); }, [&](size_t j) { change(PairPhase::Stay, j); });
    // Must follow Merge, which still reads the old pairs. Swapping keeps both buffers' storage for
    // reuse.
    m_contacts.swap(m_scratch);

    std::sort(m_zoneHits.begin(), m_zoneHits.end());
    // A zone pair may be hit many times in one step; unique removes neighbours alone, hence the
    // sort first.
    m_zoneHits.erase(std::unique(m_zoneHits.begin(), m_zoneHits.end()), m_zoneHits.end());
    m_zoneChanges.clear();
    Merge(
        m_zones, m_zoneHits, [&](const ColliderPair& p) { m_zoneChanges.push_back(ZoneChange{PairPhase::End, p}); },
        [&](size_t j) { m_zoneChanges.push_back(ZoneChange{PairPhase::Begin, m_zoneHits[j]}); },
        [&](size_t j) { m_zoneChanges.push_back(ZoneChange{PairPhase::Stay, m_zoneHits[j]}); });
    m_zones.swap(m_zoneHits);
    // After the swap this holds the previous step's pairs, which would otherwise count as hits in
    // the next one.
    m_zoneHits.clear();
}

void ContactTracker::Forget(int collider) {
    DropPairsOf(m_contacts, collider);
    DropPairsOf(m_zones, collider);
    // Points already collected in this step go too, or the next Finish would begin a contact with
    // a collider that has left.
    std::erase_if(m_samples, [collider](const Sample& s) { return s.pair.a == collider || s.pair.b == collider; });
    DropPairsOf(m_zoneHits, collider);
}

void ContactTracker::Clear() {
    m_samples.clear();
    m_zoneHits.clear();
    // With the remembered pairs gone, the next Finish reports no ends, and whatever touches then
    // begins anew.
    m_contacts.clear();
    m_zones.clear();
    m_points.clear();
    m_contactChanges.clear();
    m_zoneChanges.clear();
}

} // namespace engine

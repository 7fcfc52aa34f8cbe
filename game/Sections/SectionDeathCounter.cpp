/*
 * Counts deaths by name in the world's state and turns the counts into the text that the credits
 * show. The dictionary pairs a map of counts with a list of names in the order they were first
 * recorded; the two must change together, because the listing walks the names and looks each one
 * up in the map.
 */
#include "game/Sections/SectionDeathCounter.h"

#include "engine/core/Format.h"
#include "engine/core/WorldContext.h"

#include <algorithm>

namespace Kestrane::Sections {

// Returns the new count: a first death is inserted as 0 and gives 1, the next gives 2. The name
// joins the order list only on insertion, so it appears there once.
int SectionDeathCounter::StringIntDict::RecordAndIncrementKey(const std::string& key) {
    auto [it, inserted] = m_counts.try_emplace(key, 0);
    if (inserted) m_order.push_back(key);
    return ++it->second;
}

int SectionDeathCounter::StringIntDict::Get(const std::string& key) const {
    // Looks up without inserting, so asking about an unknown name does not add it to the entries.
    auto it = m_counts.find(key);
    return it == m_counts.end() ? 0 : it->second;
}

std::vector<std::pair<std::string, int>> SectionDeathCounter::StringIntDict::Entries() const {
    std::vector<std::pair<std::string, int>> entries;
    entries.reserve(m_order.size());
    // at() throws for a name that is missing from the map, so it depends on each listed name
    // having a count.
    for (const auto& key : m_order) entries.emplace_back(key, m_counts.at(key));
    return entries;
}

void SectionDeathCounter::StringIntDict::Clear() noexcept {
    m_order.clear();
    m_counts.clear();
}

namespace {
struct CounterState {
    SectionDeathCounter::StringIntDict Counter;
};

SectionDeathCounter::StringIntDict& Counter() { return engine::WorldState<CounterState>().Counter; }
} // namespace

void SectionDeathCounter::RecordDeath(const std::string& deathName) { Counter().RecordAndIncrementKey(deathName); }

int SectionDeathCounter::GetDeathsFor(const std::string& deathName) { return Counter().Get(deathName); }

void SectionDeathCounter::Reset() { Counter().Clear(); }

std::string SectionDeathCounter::CountsToString() {
    if (Counter().Empty()) return std::string(NO_DEATHS_MESSAGE);
    // A sorted copy, so the recorded order itself stays as it was. Deaths recorded as A, B, B, C
    // come out as "2 x B", "1 x A", "1 x C".
    auto entries = Counter().Entries();
    // Equal counts keep the order in which their names were first recorded.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string text(OUTPUT_HEADER);
    text += "\n";
    for (const auto& [name, count] : entries) {
        text += engine::Format("{0} x {1}", count, name);
        text += "\n";
    }
    return text;
}

} // namespace Kestrane::Sections

#pragma once
// Deaths per section name, in memory only, and the report shown with the credits.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Kestrane::Sections {

class SectionDeathCounter {
public:
    SectionDeathCounter() = delete;

    static constexpr std::string_view OUTPUT_HEADER = "Sections that Killed You:\n";
    static constexpr std::string_view NO_DEATHS_MESSAGE = "You are God-like and never died!";

    // Text to count; enumerates in the order keys were first recorded.
    class StringIntDict {
    public:
        // The count for the key plus one, or 1 for a new key; returns the new count.
        int RecordAndIncrementKey(const std::string& key);
        [[nodiscard]] int Get(const std::string& key) const;
        [[nodiscard]] bool Empty() const noexcept { return m_order.empty(); }
        // (key, count) in first-recorded order.
        [[nodiscard]] std::vector<std::pair<std::string, int>> Entries() const;
        void Clear() noexcept;

    private:
        std::vector<std::string> m_order;
        std::unordered_map<std::string, int> m_counts;
    };

    static void RecordDeath(const std::string& deathName);
    [[nodiscard]] static int GetDeathsFor(const std::string& deathName);
    static void Reset();
    [[nodiscard]] static std::string CountsToString();
};

} // namespace Kestrane::Sections

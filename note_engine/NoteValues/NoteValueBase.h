#pragma once
// A note value held as an int-based enumeration; numbers without a name are stored as 0 with
// warnings, so a stored value is always a named one.
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <array>
#include <string>
#include <type_traits>
#include <utility>

namespace Tamberlo {

template <engine::NamedEnum TNoteEnum>
class NoteValueBase {
    static_assert(std::is_same_v<std::underlying_type_t<TNoteEnum>, int>, "note enumerations are int-based");

public:
    TNoteEnum Value = TNoteEnum{};

    NoteValueBase() = default;
    explicit NoteValueBase(TNoteEnum value) : Value(value) {}
    virtual ~NoteValueBase() = default;

    [[nodiscard]] int AsInt() const noexcept { return static_cast<int>(Value); }

    void SetFromInt(int value) {
        if (!SetFromIntQuietly(value)) LogUndefined(value);
    }

    // SetFromInt without its warnings: answers false for a number without a name (then stored as
    // 0), whose warnings the caller logs with LogUndefined.
    [[nodiscard]] bool SetFromIntQuietly(int value) {
        const bool defined = IsDefined(value);
        Value = static_cast<TNoteEnum>(defined ? value : 0);
        return defined;
    }

    // The warnings SetFromInt logs for a number without a name.
    static void LogUndefined(int value) {
        engine::Log::Lines lines(engine::LogType::Warning);
        LogUndefined(value, lines);
    }
    // The same into a run of warning lines (a song can warn about tens of thousands of notes).
    static void LogUndefined(int value, engine::Log::Lines& lines) {
        // Real files hold tens of thousands of such notes: the texts of the usual numbers are
        // made once.
        if (value >= 0 && value < kCachedWarnings) {
            static const auto texts = [] {
                std::array<engine::Log::Lines::Text, kCachedWarnings> all;
                for (int v = 0; v < kCachedWarnings; ++v) {
                    const auto [undefined, mapping] = WarningTexts(v);
                    all[static_cast<size_t>(v)] = mapping.empty() ? engine::Log::Lines::Text(engine::LogType::Warning, {undefined})
                                                                  : engine::Log::Lines::Text(engine::LogType::Warning, {undefined, mapping});
                }
                return all;
            }();
            lines.Put(texts[static_cast<size_t>(value)]);
            return;
        }
        const auto [undefined, mapping] = WarningTexts(value);
        lines.Put(undefined);
        if (!mapping.empty()) lines.Put(mapping);
    }

    // The same number as another enumeration's value, named there or not.
    template <class TConvertedNoteEnum>
    [[nodiscard]] TConvertedNoteEnum ConvertTo() const noexcept {
        return static_cast<TConvertedNoteEnum>(AsInt());
    }

    [[nodiscard]] virtual std::string ToString() const {
        return engine::Format("{0} {1}", engine::EnumName(Value), AsInt());
    }

    [[nodiscard]] static bool IsDefined(int value) {
        if (value >= 0 && value < kCachedWarnings) {
            static const auto defined = [] {
                std::array<bool, kCachedWarnings> all{};
                for (const auto& [v, name] : engine::EnumInfo<TNoteEnum>::Entries) {
                    const int n = static_cast<int>(v);
                    if (n >= 0 && n < kCachedWarnings) all[static_cast<size_t>(n)] = true;
                }
                return all;
            }();
            return defined[static_cast<size_t>(value)];
        }
        for (const auto& [v, name] : engine::EnumInfo<TNoteEnum>::Entries) {
            if (static_cast<int>(v) == value) return true;
        }
        return false;
    }

private:
    static constexpr int kCachedWarnings = 256; // MIDI note numbers and then some

    // The warnings for a number without a name, stored as 0: that it is not defined, and, unless
    // it is 0 itself, what it was mapped to (empty then).
    static std::pair<std::string, std::string> WarningTexts(int value) {
        const std::string number = std::to_string(value);
        std::pair<std::string, std::string> texts;
        texts.first = "Warning: The value '" + number + "' is not defined in " +
                      std::string(engine::EnumTypeName<TNoteEnum>()) + ".";
        if (value != 0) {
            const auto stored = static_cast<TNoteEnum>(0);
            texts.second = "Weird note mapping happened! Input Enum #" + number + " mapped to " +
                           engine::EnumName(stored) + " (#0)";
        }
        return texts;
    }
};

} // namespace Tamberlo

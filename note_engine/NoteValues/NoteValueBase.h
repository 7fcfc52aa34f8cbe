#pragma once
// A note value held as an int-based enumeration; numbers without a name are stored as 0 with
// warnings, so a stored value is always a named one.
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <string>
#include <type_traits>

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
        int stored = value;
        // Real files hold many such notes: the texts are put together without the formatter.
        const std::string number = std::to_string(value);
        if (!IsDefined(value)) {
            engine::Log::Warning("Warning: The value '" + number + "' is not defined in " +
                                 std::string(engine::EnumTypeName<TNoteEnum>()) + ".");
            stored = 0;
        }
        Value = static_cast<TNoteEnum>(stored);
        if (AsInt() != value) {
            engine::Log::Warning("Weird note mapping happened! Input Enum #" + number + " mapped to " +
                                 engine::EnumName(Value) + " (#" + std::to_string(AsInt()) + ")");
        }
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
        for (const auto& [v, name] : engine::EnumInfo<TNoteEnum>::Entries) {
            if (static_cast<int>(v) == value) return true;
        }
        return false;
    }
};

} // namespace Tamberlo

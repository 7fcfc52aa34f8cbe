/*
 * Decodes the stored text anew on each call, so a malformed text shows up when the value is read,
 * not when the record is loaded.
 */
#include "library/Runtime/Persist/BoxedDateTime.h"

#include "engine/core/Exceptions.h"

#include <stdexcept>

namespace Quintaro::Persist {

engine::DateTime BoxedDateTime::Value() const {
    try {
        return engine::DateTime::ParseRoundTrip(EncodedValue);
    } catch (const std::exception&) {
        // Callers see one exception type whatever the parser threw, with the offending text
        // quoted.
        throw engine::FormatException("String '" + EncodedValue + "' was not recognized as a valid DateTime.");
    }
}

} // namespace Quintaro::Persist

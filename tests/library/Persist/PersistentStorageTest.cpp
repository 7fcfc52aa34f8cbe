/*
 * Saves boxed records under string keys, reads them back and inspects both the values and the
 * exact JSON text kept in the preferences. The fixture's RoundTrip forces a reload between Save
 * and Load, so those checks go through the file. Missing or unusable stored text yields the
 * caller's fallback, while malformed dates and versions throw when their value is asked for. The
 * later tests cover key listing, a persisted cycling counter and the text forms of doubles, dates
 * and versions.
 */
#include "library/Runtime/Persist/PersistentStorage.h"
#include "library/Runtime/Persist/PersistentStorageInitializer.h"
#include "library/Runtime/Persist/StoredIncrementer.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Preferences.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

using namespace Quintaro::Persist;
using engine::DateTime;
using engine::DateTimeKind;

namespace {

class PersistentStorageTest : public ::testing::Test {
protected:
    engine::testing::Harness h;

    // The fallback must differ from the value, or a failed load would look like a successful one.
    template <class T>
    T RoundTrip(const T& value, const T& fallback) {
        PersistentStorage::Save("k", value);
        engine::Preferences::Reload(); // read back from the file, not from memory
        return PersistentStorage::Load("k", fallback);
    }
};

} // namespace

TEST_F(PersistentStorageTest, EveryBoxedKindRoundTrips) {
    EXPECT_EQ(RoundTrip(BoxedBool(true), BoxedBool(false)).Value, true);
    for (int32_t v : {0, 7, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        EXPECT_EQ(RoundTrip(BoxedInt(v), BoxedInt(42)).Value, v);
    }
    for (float v : {0.1f, -3.75f, 1e-30f, std::numeric_limits<float>::max()}) {
        EXPECT_EQ(RoundTrip(BoxedFloat(v), BoxedFloat(42)).Value, v);
    }
    EXPECT_EQ(RoundTrip(BoxedList<int>({3, 1, 2}), BoxedList<int>()).Value, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(RoundTrip(BoxedList<std::string>({"a", ""}), BoxedList<std::string>()).Value,
              (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(RoundTrip(BoxedList<BoxedInt>({BoxedInt(5)}), BoxedList<BoxedInt>()).Value, (std::vector<BoxedInt>{BoxedInt(5)}));
    // Doubles are stored as text, so these values probe the digits kept: 0.1 and 1/3 have no exact
    // binary form, and 5e-324 is the smallest positive double.
    for (double v : {0.1, 1.0 / 3.0, -1e300, 5e-324, 123456789012345678.0}) {
        EXPECT_EQ(RoundTrip(BoxedDouble(v), BoxedDouble(42)).Value(), v);
    }
    // NaN is unequal even to itself, so EXPECT_EQ could not confirm it.
    EXPECT_TRUE(std::isnan(RoundTrip(BoxedDouble(std::nan("")), BoxedDouble(42)).Value()));

    // The added ticks make the time finer than the millisecond argument can express, so a format
    // that stopped at milliseconds would fail the tick comparison.
    DateTime utc = DateTime::FromParts(2026, 3, 4, 5, 6, 7, 890, DateTimeKind::Utc).AddTicks(1234);
    DateTime back = RoundTrip(BoxedDateTime(utc), BoxedDateTime()).Value();
    EXPECT_EQ(back.Ticks, utc.Ticks);
    EXPECT_EQ(back.Kind, DateTimeKind::Utc);
    DateTime local = DateTime::FromParts(2026, 7, 1, 23, 59, 59, 999, DateTimeKind::Local).AddTicks(1);
    DateTime localBack = RoundTrip(BoxedDateTime(local), BoxedDateTime()).Value();
    // A local time is compared as an instant in UTC, because that is what has to survive storage.
    EXPECT_EQ(localBack.ToUniversalTime().Ticks, local.ToUniversalTime().Ticks);

    EXPECT_EQ(RoundTrip(BoxedVersion(engine::Version(1, 2, 3, 4)), BoxedVersion()).Value(), engine::Version(1, 2, 3, 4));
}

TEST_F(PersistentStorageTest, TextsInRecordsComeBackByteForByte) {
    using namespace std::string_literals;
    // The s suffix keeps the literal's full length; built from a plain char pointer, "a\0b" would
    // end at the null and become "a". "\xE9" and "\xFF" on their own are not valid UTF-8, so they
    // could not be written into JSON text unchanged.
    const std::vector<std::string> texts = {"Jos\xE9"s, "a\0b"s, "\xFF"s, "Jos\xC3\xA9"s, ""};
    EXPECT_EQ(RoundTrip(BoxedList<std::string>(texts), BoxedList<std::string>()).Value, texts);
    // The same bytes must also survive one level deeper, where a record sits inside another
    // record's list.
    EXPECT_EQ(RoundTrip(BoxedList<BoxedList<std::string>>({BoxedList<std::string>(texts)}), BoxedList<BoxedList<std::string>>())
                  .Value.at(0)
                  .Value,
              texts);
    // A record of valid texts is stored as it always was.
    PersistentStorage::Save("plain", BoxedList<std::string>({"Jos\xC3\xA9", "a"}));
    EXPECT_EQ(engine::Preferences::GetString("plain", ""), "{\"Value\":[\"Jos\xC3\xA9\",\"a\"]}");
}

TEST_F(PersistentStorageTest, StoredTextIsTheRecordsJson) {
    PersistentStorage::Save(PersistKeys::TEST_VALUE, BoxedInt(7));
    EXPECT_EQ(engine::Preferences::GetString("TestValue", ""), "{\"Value\":7}");
    PersistentStorage::Save("d", BoxedDouble(0.1));
    EXPECT_EQ(engine::Preferences::GetString("d", ""), "{\"EncodedValue\":\"0.1\"}");
    PersistentStorage::Save("t", BoxedDateTime(DateTime::FromParts(2026, 1, 2, 3, 4, 5, 60, DateTimeKind::Utc)));
    EXPECT_EQ(engine::Preferences::GetString("t", ""), "{\"EncodedValue\":\"2026-01-02T03:04:05.0600000Z\"}");
    // Version parts are parsed as numbers and written again, so the leading zero of "02"
    // disappears.
    PersistentStorage::Save("v", BoxedVersion("1.02"));
    EXPECT_EQ(engine::Preferences::GetString("v", ""), "{\"EncodedValue\":\"1.2\"}");
    EXPECT_EQ(std::string(BoxedDateTime::ENCODING_FORMAT), "O");
    EXPECT_EQ(PersistentStorage::MinimumRequiredScheme.ToString(), "2.0.0");
}

TEST_F(PersistentStorageTest, LoadGivesTheFallbackForMissingOrUnreadableText) {
    EXPECT_EQ(PersistentStorage::Load("never", BoxedInt(-3)).Value, -3);
    // Covers broken syntax, empty text, a missing field, a wrong root type and wrong value types.
    // 3000000000 is a valid JSON number but exceeds the int32 maximum of 2147483647, so it must
    // give the fallback and not a wrapped value.
    for (const char* text : {"not json", "{\"Value\":", "", "{}", "[7]", "7", "{\"Value\":\"7\"}", "{\"Value\":1.5}",
                             "{\"Value\":3000000000}", "{\"Value\":true}", "null"}) {
        SCOPED_TRACE(text);
        engine::Preferences::SetString("k", text);
        EXPECT_EQ(PersistentStorage::Load("k", BoxedInt(-3)).Value, -3);
    }
    // One bad element rejects the whole list: the result is the fallback {9}, not a partial {1}.
    engine::Preferences::SetString("k", "{\"Value\":[1,\"x\"]}");
    EXPECT_EQ(PersistentStorage::Load("k", BoxedList<int>({9})).Value, (std::vector<int>{9}));
    // The field exists but holds a number where the record expects text, so the fallback is used.
    engine::Preferences::SetString("k", "{\"EncodedValue\":5}");
    EXPECT_EQ(PersistentStorage::Load("k", BoxedDouble(2.5)).Value(), 2.5);
    // Falling back is silent, so callers can probe for keys without filling the log.
    EXPECT_EQ(h.CountLogs(engine::LogType::Error) + h.CountLogs(engine::LogType::Warning), 0);
}

TEST_F(PersistentStorageTest, CorruptedFileOnDiskGivesFallbacksAndTheNextSaveRepairsIt) {
    PersistentStorage::Save("a", BoxedInt(1));
    // Drops the values held in memory. No second Reload follows the overwrite below, so the
    // damaged file is first read by the next Load.
    engine::Preferences::Reload();
    { std::ofstream(engine::Preferences::FilePath(), std::ios::trunc) << "{\"a\": \"{\\\"Val"; }

    EXPECT_EQ(PersistentStorage::Load("a", BoxedInt(-1)).Value, -1);
    EXPECT_FALSE(PersistentStorage::ContainsKey("a"));
    PersistentStorage::Save("b", BoxedInt(2));
    engine::Preferences::Reload();
    EXPECT_EQ(PersistentStorage::Load("b", BoxedInt(-1)).Value, 2);
    // The damage is reported once in total, although several calls touch the storage after it.
    EXPECT_EQ(h.CountLogs(engine::LogType::Warning), 1);
}

TEST_F(PersistentStorageTest, KeysEraseAndContents) {
    // The listing walks the names from PersistKeys::Keys(), so a listed key without a stored value
    // still appears, with nothing after the arrow.
    EXPECT_EQ(PersistentStorage::StorageContents(), (std::vector<std::string>{"TestValue => "}));
    PersistentStorage::Save(PersistKeys::TEST_VALUE, BoxedInt(7));
    PersistentStorage::Save(PersistKeys::CURRENT_POINTS, BoxedInt(8));
    // The points balance is stored too, but its key is not in Keys(), so it stays out of the
    // listing.
    EXPECT_EQ(PersistentStorage::StorageContents(), (std::vector<std::string>{"TestValue => {\"Value\":7}"}));
    EXPECT_TRUE(PersistentStorage::ContainsKey("CurrentPointsBalance"));

    PersistentStorage::EraseKey(PersistKeys::TEST_VALUE);
    EXPECT_EQ(PersistentStorage::Load(PersistKeys::TEST_VALUE, BoxedInt(0)).Value, 0);
    EXPECT_TRUE(PersistentStorage::ContainsKey(PersistKeys::CURRENT_POINTS));
    PersistentStorage::EraseEverything();
    EXPECT_FALSE(PersistentStorage::ContainsKey(PersistKeys::CURRENT_POINTS));

    EXPECT_EQ(PersistKeys::BuildHighScoreKey("Course 4"), "HighScoreForCourse 4");
    EXPECT_EQ(PersistKeys::Keys(), (std::vector<std::string>{"TestValue"}));
    engine::CreateObject("Init").AddComponent<PersistentStorageInitializer>();
}

TEST_F(PersistentStorageTest, StoredIncrementerCycles) {
    std::vector<int> values;
    // A missing counter counts as 0, and the result is (stored + 1) % 3: 1, 2, then 3 % 3 = 0.
    for (int i = 0; i < 6; ++i) values.push_back(StoredIncrementer::GetNextValue("counter", 3));
    EXPECT_EQ(values, (std::vector<int>{1, 2, 0, 1, 2, 0}));
    // The value just returned is the one stored, so the next call continues from it.
    EXPECT_EQ(PersistentStorage::Load("counter", BoxedInt(-1)).Value, 0);

    PersistentStorage::Save("big", BoxedInt(std::numeric_limits<int32_t>::max()));
    EXPECT_EQ(StoredIncrementer::GetNextValue("big", 10), 8); // 2147483648 % 10, no overflow
    // A cycle length of 0 would mean a remainder by zero, so it is refused with an exception.
    EXPECT_THROW(StoredIncrementer::GetNextValue("counter", 0), engine::ArgumentOutOfRangeException);
}

TEST(BoxedText, DoubleText) {
    // Pairs a double with the text it must produce. The digits are the shortest that read back to
    // the same value, and exponent form starts at 1E+15 on the large side and below 0.0001 on the
    // small side.
    struct Case {
        double Value;
        const char* Text;
    };
    const Case cases[] = {
        {0.0, "0"},        {-0.0, "-0"},           {0.1, "0.1"},
        {1.5, "1.5"},      {-2.25, "-2.25"},       {100.0, "100"},
        {1e14, "100000000000000"},                 {1e15, "1E+15"},
        {1.2345678901234567e20, "1.2345678901234567E+20"},
        {0.0001, "0.0001"}, {0.00001, "1E-05"}, {0.000123, "0.000123"},    {1.0 / 3.0, "0.3333333333333333"},
        {123456.789, "123456.789"},                {5e-324, "5E-324"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoxedDouble(c.Value).EncodedValue, c.Text);
        BoxedDouble back;
        back.EncodedValue = c.Text;
        // Since -0.0 == 0.0, this comparison cannot see a lost sign; the text comparison above
        // does that for "-0".
        EXPECT_EQ(back.Value(), c.Value) << c.Text;
    }
    // Kept out of the table because the equality check on the value read back would fail for NaN.
    EXPECT_EQ(BoxedDouble(std::nan("")).EncodedValue, "NaN");

    // Text that is not entirely a decimal number reads as 0 without throwing. That includes 1e400,
    // which is beyond the range of a double and must not become infinity.
    for (const char* bad : {"", "abc", "1.2.3", "12x", "--1", "1e400", "0x10"}) {
        BoxedDouble b;
        b.EncodedValue = bad;
        EXPECT_EQ(b.Value(), 0.0) << bad;
    }
    // Surrounding spaces and a leading plus sign are accepted on reading, although the writer
    // produces neither.
    BoxedDouble spaced;
    spaced.EncodedValue = " +2.5 ";
    EXPECT_EQ(spaced.Value(), 2.5);
}

TEST(BoxedText, MalformedDateTimeAndVersionFailTowardsTheCaller) {
    // Unlike a double, which falls back to 0, a bad date throws. Assigning the text is accepted;
    // the exception comes when Value() parses it, here because of month 13 and then because of
    // empty text.
    BoxedDateTime date;
    date.EncodedValue = "2026-13-01T00:00:00Z";
    EXPECT_THROW((void)date.Value(), engine::FormatException);
    date.EncodedValue = "";
    EXPECT_THROW((void)date.Value(), engine::FormatException);

    EXPECT_EQ(BoxedVersion("1.02").EncodedValue, "1.2");
    EXPECT_EQ(BoxedVersion(" 3 . 4 .5").EncodedValue, "3.4.5");
    // A version needs two to four non-negative integer parts. 99999999999 consists of digits but
    // does not fit a 32-bit part, so it is refused as well.
    for (const char* bad : {"1", "", "1.2.3.4.5", "1.-2", "1.x", "1..2", "a.b", "1.99999999999"}) {
        EXPECT_THROW(BoxedVersion{std::string_view(bad)}, engine::FormatException) << bad;
    }
    // Setting the field directly bypasses the constructor's check, so the bad text is found only
    // when Value() parses it.
    BoxedVersion version;
    version.EncodedValue = "nope";
    EXPECT_THROW((void)version.Value(), engine::FormatException);
}

// The export's field conversions: code page 437 to UTF-8, decimal figures, dates, CSV fields.
#include "export/field_values.h"

#include <gtest/gtest.h>

#include "common/date_text.h"
#include "export/csv_writer.h"

namespace vrd::exporting {
namespace {

TEST(Utf8OfCp437, GlyphsOfTheCodePageWithTrailingBlanksCut) {
  const struct {
    std::string bytes, utf8;
  } cases[] = {
      {"ASPIRIN   ", "ASPIRIN"},
      {"  LEADING", "  LEADING"},
      {"CAF\x82", "CAF\xC3\xA9"},              // é
      {"\x9B" "5", "\xC2\xA2" "5"},            // ¢
      {"\xDB", "\xE2\x96\x88"},                // full block
      {std::string("A\0B", 3), "A B"},         // byte 0 shows as a blank
      {std::string("AB\0\0", 4), "AB"},        // and is cut with the blanks at the end
      {"\x01", "\xE2\x98\xBA"},                // a control byte as its glyph, never raw
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8OfCp437(c.bytes), c.utf8) << c.bytes;
}

TEST(DecimalText, TheDigitsTheProgramsHoldNeverABinaryFraction) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{3.438f, "3.438"}, {0.5f, "0.5"}, {-0.25f, "-0.25"}, {12.0f, "12"},
               {1234.567f, "1234.567"}, {0.0001f, "0.0001"}, {0.0f, "0"}};
  for (const auto& c : cases) EXPECT_EQ(DecimalText(c.value).value_or("none"), c.text) << c.value;
  EXPECT_FALSE(DecimalText(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(DecimalText(std::numeric_limits<float>::infinity()));
}

TEST(ScaledDecimal, UnitsOfTheSmallestPlaceRoundedHalfAwayFromZero) {
  const struct {
    const char* text;
    int places;
    std::optional<int64_t> units;
  } cases[] = {
      {"3.438", 4, 34380},     {"93.95", 2, 9395},   {"12", 2, 1200},     {"0.5", 2, 50},
      {"-0.25", 2, -25},       {"1.005", 2, 101},    {"-1.005", 2, -101}, {"0.00004", 4, 0},
      {"0.00005", 4, 1},       {"1e5", 2, std::nullopt}, {"99999999999999999999", 2, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaledDecimal(c.text, c.places), c.units) << c.text;
}

TEST(IsoDateOfNumber, CalendarDatesInTheSuitesCenturyWindow) {
  const struct {
    int32_t number;
    std::optional<std::string> iso;
  } cases[] = {
      {980704, "1998-07-04"}, {890101, "1989-01-01"}, {881231, "2088-12-31"}, {105, "2000-01-05"},
      {250301, "2025-03-01"}, {240229, "2024-02-29"}, {230229, std::nullopt}, {0, std::nullopt},
      {251301, std::nullopt}, {250100, std::nullopt}, {-5, std::nullopt},     {1000101, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(IsoDateOfNumber(c.number), c.iso) << c.number;
}

// The service date of SETTINGS.DAT carries its whole year: its 29 February is checked in that
// year, so 1900 and 2100 have none though 00 stands for 2000 in a date number.
TEST(IsoDate, DaysOfTheGregorianCalendar) {
  const struct {
    int year, month, day;
    std::optional<std::string> iso;
  } cases[] = {
      {2000, 2, 29, "2000-02-29"}, {2024, 2, 29, "2024-02-29"}, {1900, 2, 29, std::nullopt},
      {2100, 2, 29, std::nullopt}, {2026, 12, 31, "2026-12-31"}, {2026, 4, 31, std::nullopt},
      {2026, 0, 1, std::nullopt},  {2026, 1, 0, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsoDate(c.year, c.month, c.day), c.iso) << c.year << "-" << c.month << "-" << c.day;
}

TEST(CsvField, QuotedOnlyWhereRfc4180NeedsItWithQuotesDoubled) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {{"ASPIRIN", "ASPIRIN"},
               {"2TAB,PO,", "\"2TAB,PO,\""},
               {"SAY \"HI\"", "\"SAY \"\"HI\"\"\""},
               {"A\r\nB", "\"A\r\nB\""},
               {"  LEADING", "\"  LEADING\""},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

}  // namespace
}  // namespace vrd::exporting

/*
 * Pins two text-to-number grammars: ParseDecimal for odds and ParseWholeNumber for whole numbers,
 * both returning nullopt on refusal. It also checks the Convert functions, which throw
 * PelnaroError with the text decoded from CP932. Decimal results must round exactly as strtold
 * does and must not depend on the C locale.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/pelnaro_error.h"

namespace pelnaro::core {
namespace {

struct DecimalCase {
  const char* text;
  std::optional<long double> value;
};

// Leading and trailing blanks are allowed but tabs are not. A digit must come before the point,
// and an exponent needs digits. Hexadecimal, inf, nan and comma forms are refused.
const DecimalCase kDecimalCases[] = {
    {"999.9", 999.9L},       {"2.5", 2.5L},           {"10", 10.0L},         {"5.", 5.0L},
    {"  12.3  ", 12.3L},     {"+1.5", 1.5L},          {"-0.5", -0.5L},       {"1e2", 100.0L},
    {"2.5E-1", 0.25L},       {"1.5e+1", 15.0L},       {"", std::nullopt},    {"   ", std::nullopt},
    {"abc", std::nullopt},   {"1.2.3", std::nullopt}, {"1e", std::nullopt},  {"1e+", std::nullopt},
    {".5", std::nullopt},    {"+", std::nullopt},     {"2,5", std::nullopt}, {"1 2", std::nullopt},
    {"\t1.0", std::nullopt}, {"0x10", std::nullopt},  {"inf", std::nullopt}, {"nan", std::nullopt},
};

TEST(ParseDecimalTest, AcceptsExactlyTheGrammar) {
  for (const DecimalCase& c : kDecimalCases) {
    SCOPED_TRACE(c.text);
    const std::optional<long double> got = ParseDecimal(c.text);
    ASSERT_EQ(got.has_value(), c.value.has_value());
    // Both sides come from a single correct rounding of the same decimal.
    if (got) {
      EXPECT_EQ(*got, *c.value);
    }
  }
}

TEST(ParseDecimalTest, EveryKeypadTextMatchesTheGeneralConversion) {
  // The short path for keypad texts must round exactly as strtold does.
  for (int tenths = 0; tenths <= 9999; ++tenths) {
    // Builds every one-decimal text from 0.0 to 999.9, the 10000 texts the short path handles.
    const std::string text = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    const std::optional<long double> got = ParseDecimal(text);
    ASSERT_TRUE(got.has_value()) << text;
    ASSERT_EQ(*got, strtold(text.c_str(), nullptr)) << text;
  }
  // A long fraction takes the general path and must still equal strtold of the same value.
  EXPECT_EQ(ParseDecimal("0.000000000000000001"), strtold("1e-18", nullptr));
}

TEST(ParseDecimalTest, IgnoresACommaDecimalLocale) {
  const char* previous = setlocale(LC_ALL, nullptr);
  // setlocale may overwrite the string it returned on its next call, so the name is copied before
  // switching.
  const std::string saved = previous ? previous : "C";
  ASSERT_NE(setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the locale de_DE.UTF-8 is needed; scripts/install-deps.sh generates it";
  const std::optional<long double> value = ParseDecimal("2.5");
  const std::optional<std::int32_t> whole = ParseWholeNumber("-42");
  // The locale is restored before any assertion, because a failing ASSERT returns from the test
  // and would leave the comma locale in place for later tests.
  setlocale(LC_ALL, saved.c_str());
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, 2.5L);
  EXPECT_EQ(whole, -42);
}

struct WholeCase {
  const char* text;
  std::optional<std::int32_t> value;
};

// Unlike decimals, trailing blanks are refused here. Leading zeros and a sign are accepted, and
// the range is that of int32.
const WholeCase kWholeCases[] = {
    {"100", 100},
    {"  5", 5},
    {"+103", 103},
    {"-7", -7},
    {"0005", 5},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", std::nullopt},
    {"99999999999", std::nullopt},
    {"100 ", std::nullopt},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"1.0", std::nullopt},
    {"1e2", std::nullopt},
    {"abc", std::nullopt},
    {"\t5", std::nullopt},
};

TEST(ParseWholeNumberTest, AcceptsExactlyTheGrammar) {
  for (const WholeCase& c : kWholeCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseWholeNumber(c.text), c.value);
  }
}

// The messages quote the text converted from CP932 to UTF-8, with empty text shown as ''.
TEST(ConvertTest, FailuresCarryTheTextDecoded) {
  try {
    ConvertWholeNumber(
        "\x82\xA0"
        "1");  // あ1 in code page 932
    FAIL();
  } catch (const PelnaroError& e) {
    EXPECT_STREQ(e.what(), "'あ1' は整数ではありません");
  }
  try {
    ConvertOddsText("");
    FAIL();
  } catch (const PelnaroError& e) {
    EXPECT_STREQ(e.what(), "'' は浮動小数点数ではありません");
  }
}

}  // namespace
}  // namespace pelnaro::core

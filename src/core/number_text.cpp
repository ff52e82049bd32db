#include "core/number_text.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cstdint>
#include <string>

#include "core/cp932.h"
#include "core/pelnaro_error.h"

namespace pelnaro::core {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

size_t SkipSpaces(std::string_view text, size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

size_t SkipDigits(std::string_view text, size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

locale_t CLocale() {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c_locale;
}

// Fast path for what the keypad writes ("12.3"): digits and at most a few
// decimals, no sign or exponent. A whole number below 2^64 and a power of ten
// up to 10^27 are both exact in 80 bits, so the one division rounds once to the
// extended value nearest the decimal, just as the general conversion does.
std::optional<long double> ParsePlainDecimal(std::string_view number) {
  std::uint64_t digits = 0;
  int digit_count = 0;
  int decimals = -1;  // none until a point is seen
  for (char c : number) {
    if (c == '.') {
      decimals = 0;
    } else if (IsDigit(c)) {
      if (++digit_count > 18) return std::nullopt;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      if (decimals >= 0) ++decimals;
    } else {
      return std::nullopt;
    }
  }
  long double scale = 1.0L;
  for (int i = 0; i < decimals; ++i) scale *= 10.0L;
  return static_cast<long double>(digits) / scale;
}

}  // namespace

std::optional<long double> ParseDecimal(std::string_view text) {
  size_t pos = SkipSpaces(text, 0);
  const size_t number_start = pos;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  const size_t integer_end = SkipDigits(text, pos);
  if (integer_end == pos) return std::nullopt;  // a digit must come first
  pos = integer_end;
  if (pos < text.size() && text[pos] == '.') pos = SkipDigits(text, pos + 1);
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    size_t exponent = pos + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const size_t exponent_end = SkipDigits(text, exponent);
    if (exponent_end == exponent) return std::nullopt;
    pos = exponent_end;
  }
  const size_t number_end = pos;
  if (SkipSpaces(text, pos) != text.size()) return std::nullopt;

  if (auto value = ParsePlainDecimal(text.substr(number_start, number_end - number_start))) {
    return value;
  }

  // The text is checked; strtold_l under the "C" locale rounds it once to the
  // nearest extended value, whatever locale the application has set.
  const std::string number(text.substr(number_start, number_end - number_start));
  return strtold_l(number.c_str(), nullptr, CLocale());
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
  size_t pos = SkipSpaces(text, 0);
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == text.size() || SkipDigits(text, pos) != text.size()) return std::nullopt;
  // Parse as 64 bits so that "-2147483648" fits before the sign is applied.
  std::int64_t magnitude = 0;
  const char* first = text.data() + pos;
  const char* last = text.data() + text.size();
  while (first != last && *first == '0') ++first;
  if (last - first > 10) return std::nullopt;
  if (first != last && std::from_chars(first, last, magnitude).ec != std::errc()) {
    return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

long double ConvertOddsText(std::string_view cp932_text) {
  if (auto value = ParseDecimal(cp932_text)) return *value;
  throw PelnaroError("'" + Cp932ToUtf8(cp932_text) + "' は浮動小数点数ではありません");
}

std::int32_t ConvertWholeNumber(std::string_view cp932_text) {
  if (auto value = ParseWholeNumber(cp932_text)) return *value;
  throw PelnaroError("'" + Cp932ToUtf8(cp932_text) + "' は整数ではありません");
}

}  // namespace pelnaro::core

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pelnaro::core {

// Both conversions follow their grammar exactly and ignore the process locale:
// the decimal separator is always the point.

// Odds text grammar: spaces, an optional sign, decimal digits with at most one
// point among or after them, an optional exponent ("E" or "e", optional sign,
// digits), spaces. Gives the extended value nearest to the decimal value.
std::optional<long double> ParseDecimal(std::string_view text);

// Whole number grammar: spaces, an optional sign, then digits up to the end;
// the value must fit 32 bits signed.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// The same conversions for commands: a text that is not a number raises
// PelnaroError with "'%s' は浮動小数点数ではありません" or "'%s' は整数ではありません",
// the text (code page 932) decoded into %s.
long double ConvertOddsText(std::string_view cp932_text);
std::int32_t ConvertWholeNumber(std::string_view cp932_text);

}  // namespace pelnaro::core

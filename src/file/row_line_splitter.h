#pragma once

#include <string_view>
#include <vector>

#include "core/cp932.h"

namespace pelnaro::file {

// Splits a row line into its fields, byte by byte; a double-byte code page
// 932 character is stepped over whole, so its second byte is never taken for
// a comma, quote or blank. A blank is any byte from 0x01 to 0x20.
//  - Blanks around fields are dropped; an unquoted field ends at the first
//    comma or blank, and what follows a blank starts the next field.
//  - A quoted field runs to the next quote not doubled; "" inside stands for
//    one quote. Without a closing quote it takes the rest of the line, its
//    last byte included.
//  - Two commas in a row give an empty field between them; a comma as the
//    very last byte gives a trailing empty field; an empty line gives none.
std::vector<core::Cp932String> SplitRowLine(std::string_view line);

// A bet name as the writer puts it into a row line: between quotes, each quote
// character doubled, so that SplitRowLine gives the name back.
core::Cp932String QuoteRowField(std::string_view text);

}  // namespace pelnaro::file

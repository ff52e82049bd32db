#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelnaro::core {

// Text of the sheet, the line buffer and the race files: bytes in code page 932,
// held unchanged even where they are not valid code page 932.
using Cp932String = std::string;

// First byte of a double-byte code page 932 character.
constexpr bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Decodes for display; every byte that does not decode shows as U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// Encodes typed or pasted text; nothing when a character has no code page 932 form
// or the input is not valid UTF-8.
std::optional<Cp932String> Utf8ToCp932(std::string_view utf8);

}  // namespace pelnaro::core

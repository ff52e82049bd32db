#include "file/row_line_splitter.h"

#include <cstddef>
#include <utility>

namespace pelnaro::file {
namespace {

bool IsBlank(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x01 && byte <= 0x20;
}

// Bytes taken by the character at `pos`: 2 for a lead byte with a byte after
// it, whatever that byte is, else 1.
std::size_t CharLength(std::string_view line, std::size_t pos) {
  return core::IsCp932LeadByte(static_cast<unsigned char>(line[pos])) && pos + 1 < line.size() ? 2
                                                                                               : 1;
}

std::size_t SkipBlanks(std::string_view line, std::size_t pos) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  return pos;
}

// `pos` is just past the opening quote; returns the position after the
// closing quote, or the end of the line when there is none.
std::size_t ReadQuotedField(std::string_view line, std::size_t pos, core::Cp932String& field) {
  while (pos < line.size()) {
    if (line[pos] == '"') {
      if (pos + 1 < line.size() && line[pos + 1] == '"') {
        field += '"';
        pos += 2;
        continue;
      }
      return pos + 1;
    }
    const std::size_t length = CharLength(line, pos);
    field.append(line, pos, length);
    pos += length;
  }
  return pos;
}

std::size_t ReadPlainField(std::string_view line, std::size_t pos, core::Cp932String& field) {
  const std::size_t start = pos;
  while (pos < line.size() && line[pos] != ',' && !IsBlank(line[pos])) pos += CharLength(line, pos);
  field.assign(line, start, pos - start);
  return pos;
}

}  // namespace

std::vector<core::Cp932String> SplitRowLine(std::string_view line) {
  std::vector<core::Cp932String> fields;
  std::size_t pos = SkipBlanks(line, 0);
  while (pos < line.size()) {
    core::Cp932String field;
    pos =
        line[pos] == '"' ? ReadQuotedField(line, pos + 1, field) : ReadPlainField(line, pos, field);
    fields.push_back(std::move(field));
    pos = SkipBlanks(line, pos);
    if (pos < line.size() && line[pos] == ',') {
      if (pos + 1 == line.size()) fields.emplace_back();
      pos = SkipBlanks(line, pos + 1);
    }
  }
  return fields;
}

core::Cp932String QuoteRowField(std::string_view text) {
  core::Cp932String quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  // Only a quote that is a character of its own is doubled: the second byte
  // of a double-byte character is stepped over by the reader as well.
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = CharLength(text, pos);
    if (length == 1 && text[pos] == '"') quoted += '"';
    quoted.append(text, pos, length);
    pos += length;
  }
  quoted += '"';
  return quoted;
}

}  // namespace pelnaro::file

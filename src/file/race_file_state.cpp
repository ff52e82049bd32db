/*
 * Builds the start lines from UTF-8 text, a title line, four placeholder lines and 18 row lines,
 * converted to code page 932.
 */
#include "file/race_file_state.h"

#include <stdexcept>
#include <string>

namespace pelnaro::file {

std::vector<core::Cp932String> SampleLines() {
  std::vector<std::string> utf8 = {"2013-12-23(日) 中山10R 有馬記念", "AAA", "BBB", "CCC", "DDD"};
  for (int row = 1; row <= core::kRowCount; ++row) {
    const std::string number = (row < 10 ? "0" : "") + std::to_string(row);
    // Rows 1 to 16 start ticked, and rows 17 and 18 start unticked.
    utf8.push_back((row <= 16 ? "1" : "0") + std::string(",\"単勝 ") + number + "\",10.0,1");
  }
  std::vector<core::Cp932String> lines;
  lines.reserve(utf8.size());
  for (const std::string& text : utf8) {
    auto cp932 = core::Utf8ToCp932(text);
    if (!cp932) throw std::logic_error("sample line without a code page 932 form");
    lines.push_back(std::move(*cp932));
  }
  return lines;
}

// parsed_row_view is built from line_buffer's lines, which works because line_buffer is declared
// first and so is initialized first.
RaceFileState::RaceFileState() : line_buffer(SampleLines()), parsed_row_view(line_buffer.Lines()) {}

}  // namespace pelnaro::file

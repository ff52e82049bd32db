// Feeds arbitrary bytes to the race file reader and the row-line splitter, as
// a hand-edited file might. Beyond crashes and undefined behaviour it checks
// that what the reader took in is written back and read again unchanged,
// wherever the format can carry it.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/calculation_port.h"
#include "core/pelnaro_error.h"
#include "core/race_sheet.h"
#include "file/race_file_reader.h"
#include "file/race_file_state.h"
#include "file/race_file_writer.h"
#include "file/row_line_splitter.h"

namespace {

using pelnaro::core::Cp932String;
using pelnaro::core::kRowCount;
using pelnaro::core::RaceSheet;

class SilentPort : public pelnaro::core::CalculationPort {
 public:
  void ShowCalculationError(const std::string&) override {}
};

bool IsBlank(unsigned char byte) {
  return byte >= 0x01 && byte <= 0x20;
}

// Whether the splitter finds `text` whole again when the writer puts it into
// a row line, quoted (the name) or plain (odds, count). A text whose last byte
// is a lone lead byte swallows whatever the writer puts after it.
bool CarriedWhole(std::string_view text, bool quoted) {
  if (!quoted && !text.empty() && text.front() == '"') return false;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (pelnaro::core::IsCp932LeadByte(byte)) {
      if (pos + 1 == text.size()) return false;
      pos += 2;
      continue;
    }
    if (!quoted && (byte == ',' || IsBlank(byte))) return false;
    ++pos;
  }
  return true;
}

bool RowsCarriedWhole(const RaceSheet& sheet) {
  for (int row = 1; row <= kRowCount; ++row) {
    const auto& bet = sheet.Row(row);
    if (!CarriedWhole(bet.bet_name, true) || !CarriedWhole(bet.odds_text, false) ||
        !CarriedWhole(bet.count_text, false)) {
      return false;
    }
  }
  return true;
}

bool SameSheet(const RaceSheet& a, const RaceSheet& b) {
  if (a.RaceName() != b.RaceName() || a.TargetPercent() != b.TargetPercent() ||
      a.Units() != b.Units() || a.Comment() != b.Comment() || a.ResultNote() != b.ResultNote()) {
    return false;
  }
  for (int row = 1; row <= kRowCount; ++row) {
    const auto& x = a.Row(row);
    const auto& y = b.Row(row);
    if (x.included != y.included || x.bet_name != y.bet_name || x.odds_text != y.odds_text ||
        x.count_text != y.count_text) {
      return false;
    }
  }
  return true;
}

// Reads the buffer of `state` into `sheet` as Open does; false when the
// reader refuses it.
bool Read(RaceSheet& sheet, pelnaro::file::RaceFileState& state) {
  pelnaro::core::LoadingSheetGuard loading(sheet);
  try {
    pelnaro::file::ReadSheetLines(sheet, state);
  } catch (const pelnaro::core::PelnaroError&) {
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  (void)pelnaro::file::SplitRowLine(input);

  SilentPort port;
  RaceSheet sheet(port);
  pelnaro::file::RaceFileState state;
  state.line_buffer.SetText(input);

  // Every line as a bet name: quoting it must give it back as one field.
  for (const Cp932String& line : state.line_buffer.Lines()) {
    if (!CarriedWhole(line, true)) continue;
    const auto fields = pelnaro::file::SplitRowLine(pelnaro::file::QuoteRowField(line));
    if (fields.size() != 1 || fields[0] != line) __builtin_trap();
  }

  if (!Read(sheet, state) || !RowsCarriedWhole(sheet)) return 0;

  pelnaro::file::RaceFileState again;
  pelnaro::file::WriteSheetLines(sheet, again.line_buffer);
  for (const Cp932String& line : again.line_buffer.Lines()) {
    if (line.size() > pelnaro::file::LineBuffer::kReadableLineBytes) return 0;
  }
  again.line_buffer.SetText(again.line_buffer.FileText());
  RaceSheet reread(port);
  if (!Read(reread, again) || !SameSheet(sheet, reread)) __builtin_trap();
  return 0;
}

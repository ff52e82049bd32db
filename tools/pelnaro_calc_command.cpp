#include "pelnaro_calc_command.h"

#include <sstream>

#include "core/calculation.h"
#include "core/calculation_port.h"
#include "core/cp932.h"
#include "core/pelnaro_error.h"
#include "core/race_sheet.h"
#include "file/race_file_reader.h"
#include "file/race_file_state.h"
#include "file/race_file_storage.h"

namespace pelnaro::tools {
namespace {

constexpr char kUsage[] = "usage: pelnaro-calc FILE\n";

// An overflow is one of the results here: its box is noted, not shown; the
// status line already tells of it.
class SilentCalculationPort : public core::CalculationPort {
 public:
  void ShowCalculationError(const std::string&) override {}
};

std::string Yen(std::int32_t yen) {
  return std::to_string(yen) + "円";
}

void PrintResults(const core::RaceSheet& sheet, std::ostream& out) {
  for (int row = 1; row <= core::kRowCount; ++row) {
    const core::BetRow& bet = sheet.Row(row);
    out << row << '\t' << (bet.included ? 1 : 0) << '\t' << core::Cp932ToUtf8(bet.odds_text) << '\t'
        << core::Cp932ToUtf8(bet.count_text) << '\n';
  }
  out << "purchase\t" << Yen(sheet.PurchaseAmount()) << '\n';
  out << "expected\t" << Yen(sheet.ExpectedAmount()) << '\n';
  out << "status\t" << sheet.StatusMessage() << '\n';
}

}  // namespace

CalcExit RunPelnaroCalc(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
  // One file, and nothing that looks like an option: "./-x" names a file
  // called -x.
  if (args.size() != 1 || args[0].empty() || args[0][0] == '-') {
    err << kUsage;
    return CalcExit::kWrongUsage;
  }
  SilentCalculationPort port;
  core::RaceSheet sheet(port);
  file::RaceFileState state;
  std::ostringstream results;
  try {
    file::LoadLineBuffer(args[0], state.line_buffer);
    {
      // As Open holds it: the file's target calculates nothing, its units
      // calculate on the start rows.
      core::LoadingSheetGuard loading(sheet);
      file::ReadSheetLines(sheet, state);
    }
    core::CalculateCounts(sheet);
    PrintResults(sheet, results);
  } catch (const core::PelnaroError& error) {
    err << error.what() << ".\n";
    return CalcExit::kFailed;
  }
  out << results.str();
  return CalcExit::kDone;
}

}  // namespace pelnaro::tools

// Writes a few race files made by the writer into the folder given, as the
// fuzzer's seed corpus: make_fuzz_seeds fuzz/seeds

#include <cstdio>
#include <fstream>
#include <string>

#include "core/calculation_port.h"
#include "core/race_sheet.h"
#include "file/race_file_writer.h"

namespace {

class SilentPort : public pelnaro::core::CalculationPort {
 public:
  void ShowCalculationError(const std::string&) override {}
};

void Store(const pelnaro::core::RaceSheet& sheet, const std::string& path) {
  pelnaro::file::LineBuffer buffer;
  pelnaro::file::WriteSheetLines(sheet, buffer);
  std::ofstream(path, std::ios::binary) << buffer.FileText();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  SilentPort port;
  pelnaro::core::RaceSheet sheet(port);
  Store(sheet, folder + "/new_sheet.race");

  sheet.SetLoadingSheet(true);
  // 有馬記念 and 単勝 in code page 932; ソ (0x83 0x5C) has a backslash as its second byte.
  sheet.SetRaceName("2013-12-22 \x97\x4C\x94\x6E\x8B\x4C\x94\x4F");
  sheet.SetTargetPercent(155);
  sheet.SetUnits(3);
  sheet.SetComment("comment, with \"quotes\"");
  sheet.SetResultNote("\x83\x5C");
  for (int row = 1; row <= pelnaro::core::kRowCount; ++row) {
    sheet.SetIncluded(row, row % 4 != 0);
    sheet.SetBetName(row, "\x92\x50\x8F\x9F " + std::to_string(row) + (row % 5 ? "" : ", \"x\""));
    sheet.SetOddsText(row, std::to_string(row * 3) + ".5");
    sheet.SetCountText(row, std::to_string(row));
  }
  Store(sheet, folder + "/full_sheet.race");
  return 0;
}

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/race_sheet.h"
#include "file/race_file_reader.h"
#include "file/race_file_state.h"
#include "file/race_file_storage.h"
#include "file/race_file_writer.h"
#include "support/sheet_fakes.h"

namespace pelnaro::file {
namespace {

// Every field in use: long names with double-byte text, odds and counts.
void FillSheet(core::RaceSheet& sheet) {
  core::LoadingSheetGuard loading(sheet);
  // 有馬記念 and 単勝 in code page 932.
  sheet.SetRaceName(
      "2013-12-22(\x93\xFA) \x97\x4C\x94\x6E\x8B\x4C\x94\x4F \x8E\x4F\x98\x41\x92\x50");
  sheet.SetTargetPercent(150);
  sheet.SetUnits(2);
  sheet.SetComment("a comment of some length, with commas, as people write them");
  sheet.SetResultNote("result note");
  for (int row = 1; row <= core::kRowCount; ++row) {
    sheet.SetIncluded(row, row % 3 != 0);
    sheet.SetBetName(row, "\x92\x50\x8F\x9F " + std::to_string(row) + " \x97\x4C\x94\x6E");
    sheet.SetOddsText(row, std::to_string(row * 7) + ".5");
    sheet.SetCountText(row, std::to_string(row * 3));
  }
}

// A folder in memory where the system has one, so that syncing costs little
// and the figures show the program's own work.
std::string BenchFile() {
  const std::filesystem::path shm = "/dev/shm";
  const auto folder =
      std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
  return (folder / ("pelnaro-bench-" + std::to_string(::getpid()) + ".race")).string();
}

void BM_WriteSheetLines(benchmark::State& state) {
  testing::SheetFixture f;
  FillSheet(f.sheet);
  LineBuffer buffer;
  for (auto _ : state) {
    WriteSheetLines(f.sheet, buffer);
    benchmark::DoNotOptimize(buffer.FileText());
  }
}
BENCHMARK(BM_WriteSheetLines);

void BM_SaveFullSheet(benchmark::State& state) {
  testing::SheetFixture f;
  FillSheet(f.sheet);
  LineBuffer buffer;
  const std::string path = BenchFile();
  for (auto _ : state) {
    WriteSheetLines(f.sheet, buffer);
    StoreLineBuffer(buffer, path);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveFullSheet);

enum class ReadFrom { kFile, kBuffer };

// What Open does from the file (or from the line buffer alone) to the filled
// sheet, on a sheet freshly started each time so that every field really
// changes; the file's units calculate once on the way, as they do in Open.
void BM_ReadFullSheet(benchmark::State& state, ReadFrom from) {
  testing::SheetFixture written;
  FillSheet(written.sheet);
  RaceFileState file_state;
  WriteSheetLines(written.sheet, file_state.line_buffer);
  const std::string path = BenchFile();
  StoreLineBuffer(file_state.line_buffer, path);
  for (auto _ : state) {
    testing::SheetFixture f;
    core::LoadingSheetGuard loading(f.sheet);
    if (from == ReadFrom::kFile) LoadLineBuffer(path, file_state.line_buffer);
    ReadSheetLines(f.sheet, file_state);
    benchmark::DoNotOptimize(f.sheet.Row(18).count_text);
  }
  std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(BM_ReadFullSheet, open_file, ReadFrom::kFile);
BENCHMARK_CAPTURE(BM_ReadFullSheet, buffer_only, ReadFrom::kBuffer);

}  // namespace
}  // namespace pelnaro::file

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/calculation_port.h"
#include "core/cp932.h"
#include "core/sheet_observer.h"

namespace pelnaro::core {

constexpr int kRowCount = 18;

constexpr int kTargetMin = 10;  // percent
constexpr int kTargetMax = 2000;
constexpr int kTargetStart = 100;
constexpr int kTargetStep = 5;
constexpr int kUnitsMin = 1;  // tickets
constexpr int kUnitsMax = 100;
constexpr int kUnitsStart = 1;
constexpr int kUnitsStep = 1;

constexpr int kRaceNameTypingLimit = 48;  // bytes of code page 932
constexpr int kBetNameTypingLimit = 24;

inline constexpr char kStartOddsText[] = "999.9";
inline constexpr char kStartCountText[] = "0";
inline constexpr char kStartStatusMessage[] = "オッズを連続入力して、自動計算を実行して下さい";

struct BetRow {
  bool included = true;
  Cp932String bet_name;
  Cp932String odds_text = kStartOddsText;
  Cp932String count_text = kStartCountText;
};

// The one race sheet of the run together with its document state and the
// status message. Every field changes through a setter that applies the change
// rules at once, whoever calls it:
//  - setting the value already held is no change and does nothing;
//  - the Clear… operations always count as a change;
//  - race name, comment, result note, bet names and odds mark the sheet modified;
//  - Included runs the row check action (observers repaint, then MarkModified);
//  - a changed target runs CalculateCounts unless LoadingSheet is set;
//  - a changed units value always runs CalculateCounts.
// A calculation started by a setter may throw PelnaroError; the value stays set.
class RaceSheet {
 public:
  explicit RaceSheet(CalculationPort& port) : port_(port) {}
  RaceSheet(const RaceSheet&) = delete;
  RaceSheet& operator=(const RaceSheet&) = delete;

  void AddObserver(SheetObserver* observer);
  void RemoveObserver(SheetObserver* observer);

  // Sheet fields. Rows are numbered 1 to 18.
  const Cp932String& RaceName() const { return race_name_; }
  const Cp932String& Comment() const { return comment_; }
  const Cp932String& ResultNote() const { return result_note_; }
  int TargetPercent() const { return target_percent_; }
  int Units() const { return units_; }
  const BetRow& Row(int row) const;
  std::int32_t PurchaseAmount() const { return purchase_amount_; }  // yen
  std::int32_t ExpectedAmount() const { return expected_amount_; }  // yen

  void SetRaceName(const Cp932String& text);
  void ClearRaceName();
  void SetComment(const Cp932String& text);
  void ClearComment();
  void SetResultNote(const Cp932String& text);
  void ClearResultNote();
  // Brought into 10 to 2000 percent; a value outside moves to the nearer end.
  void SetTargetPercent(int percent);
  // Brought into 1 to 100 tickets.
  void SetUnits(int units);
  void SetIncluded(int row, bool included);
  void SetBetName(int row, const Cp932String& text);
  void ClearBetName(int row);
  void SetOddsText(int row, const Cp932String& text);
  void SetCountText(int row, const Cp932String& text);
  void SetPurchaseAmount(std::int32_t yen);
  void SetExpectedAmount(std::int32_t yen);

  // Document state. CurrentFilePath is a native (UTF-8) path.
  const std::string& CurrentFilePath() const { return current_file_path_; }
  bool SheetModified() const { return sheet_modified_; }
  bool LoadingSheet() const { return loading_sheet_; }
  void SetCurrentFilePath(const std::string& path);
  void SetLoadingSheet(bool loading) { loading_sheet_ = loading; }
  void MarkModified();
  void MarkClean();
  std::string WindowTitle() const;  // UTF-8

  // The status bar's text (UTF-8), written only by the calculation.
  const std::string& StatusMessage() const { return status_message_; }
  void SetStatusMessage(const std::string& message);

  CalculationPort& Port() { return port_; }

 private:
  void SetText(Cp932String& field, const Cp932String& text, SheetField which, int row);
  void ClearText(Cp932String& field, SheetField which, int row);
  void Notify(SheetField field, int row = 0);
  BetRow& MutableRow(int row);

  CalculationPort& port_;
  std::vector<SheetObserver*> observers_;

  Cp932String race_name_;
  Cp932String comment_;
  Cp932String result_note_;
  int target_percent_ = kTargetStart;
  int units_ = kUnitsStart;
  std::array<BetRow, kRowCount> rows_{};
  std::int32_t purchase_amount_ = 0;
  std::int32_t expected_amount_ = 0;

  std::string current_file_path_;
  bool sheet_modified_ = false;
  bool loading_sheet_ = false;
  std::string status_message_ = kStartStatusMessage;
};

// Sets LoadingSheet for its lifetime, so that every end of New and Open —
// completed, cancelled or ended by an error — clears it.
class LoadingSheetGuard {
 public:
  explicit LoadingSheetGuard(RaceSheet& sheet) : sheet_(sheet) { sheet_.SetLoadingSheet(true); }
  ~LoadingSheetGuard() { sheet_.SetLoadingSheet(false); }
  LoadingSheetGuard(const LoadingSheetGuard&) = delete;
  LoadingSheetGuard& operator=(const LoadingSheetGuard&) = delete;

 private:
  RaceSheet& sheet_;
};

}  // namespace pelnaro::core

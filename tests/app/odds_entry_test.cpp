/*
 * Drives OddsEntry through a scripted keypad view whose characters stand for typed keys, the 中止
 * button or the close box, then checks what reaches the race sheet. The fixture ties one
 * SheetFixture's sheet to the entry and the view. The view registers itself with the entry on
 * construction and unregisters on destruction. The cases cover loading a row, the continuous walk
 * started two ways, closing mid-walk, empty stored odds, single-row edits and the on-screen keys.
 */
#include "app/odds_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sheet_fakes.h"

namespace pelnaro::app {
namespace {

using core::kRowCount;

// Script characters that stand for what is not typed.
constexpr char kCloseBox = '\x01';
// These differ from the Enter and Escape characters below, so ShowModal can tell them apart from
// the keys it passes to FormKeyPress.
constexpr char kCancelKey = '\x02';  // 中止
const std::string kEnter = "\r";
const std::string kEscape = "\x1b";

// A dialog whose user types `keys` in order, across showings, until a close
// takes effect; a close requested by a handler takes effect when it returns.
class ScriptedKeypadView : public OddsKeypadView {
 public:
  explicit ScriptedKeypadView(OddsEntry& entry) : entry_(entry) { entry_.SetView(this); }
  ~ScriptedKeypadView() override { entry_.SetView(nullptr); }

  void ShowModal() override {
    open_ = true;
    captions.push_back(entry_.Caption());
    // Keys run until a close takes effect or the script ends. Keys left over stay for a later
    // showing, and Untyped reports them.
    while (open_ && next_ < keys.size()) {
      const char key = keys[next_++];
      if (key == kCloseBox) {
        open_ = false;
      } else if (key == kCancelKey) {
        entry_.SBCancelClick();
      } else {
        entry_.FormKeyPress(key);
      }
    }
    // Every script must end in a close; running out of keys with the dialog still open counts as a
    // failure.
    if (open_) ADD_FAILURE() << "the keypad was left open";
    open_ = false;
  }
  // Only clears the flag. The loop in ShowModal sees it after the handler that asked has returned,
  // so that handler always finishes first.
  void RequestClose() override { open_ = false; }
  void Refresh() override {
    // A row number is recorded only when it changes, so repeated refreshes of one row appear once.
    if (rows_shown.empty() || rows_shown.back() != entry_.RowNumberText()) {
      rows_shown.push_back(entry_.RowNumberText());
    }
  }

  // Returns the keys not yet consumed. For example, row 18 with "4.5\r\r" closes on the first
  // Enter and leaves "\r".
  std::string Untyped() const { return keys.substr(next_); }

  std::string keys;
  std::vector<std::string> captions;    // the caption of each showing
  std::vector<std::string> rows_shown;  // row numbers in the order they were shown

 private:
  OddsEntry& entry_;
  bool open_ = false;
  std::size_t next_ = 0;
};

struct EntryFixture {
  testing::SheetFixture f;
  core::RaceSheet& sheet = f.sheet;
  OddsEntry entry{f.sheet};
  // Declared after entry because members are built in order and this constructor calls
  // entry.SetView. It is also destroyed first, so it unhooks itself before the entry goes.
  ScriptedKeypadView view{entry};
};

std::vector<std::string> RowNumbers(int first, int last) {
  std::vector<std::string> numbers;
  for (int row = first; row <= last; ++row) numbers.push_back(std::to_string(row));
  return numbers;
}

std::string Repeat(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

TEST(OddsEntryTest, LoadOddsRowShowsTheRowAndArmsTheKeyboard) {
  EntryFixture x;
  x.sheet.SetBetName(12, "\x83\x65\x83\x58\x83\x67");
  x.sheet.SetOddsText(12, "150");
  x.entry.LoadOddsRow(12);
  EXPECT_EQ(x.entry.OddsRow(), 12);
  EXPECT_EQ(x.entry.RowNumberText(), "12");
  EXPECT_EQ(x.entry.RowName(), "\x83\x65\x83\x58\x83\x67");
  EXPECT_EQ(x.entry.Entry(), "150");
  // Loading arms replace-on-first-key. The keys follow the loaded "150": with three integer
  // digits, only the point stays on.
  EXPECT_TRUE(x.entry.ReplaceOnFirstKey());
  EXPECT_FALSE(x.entry.KeyEnabled(KeypadKey::k1));
  EXPECT_TRUE(x.entry.KeyEnabled(KeypadKey::kPoint));

  x.entry.LoadOddsRow(3);
  EXPECT_EQ(x.entry.RowName(), "");
  EXPECT_EQ(x.entry.RowNumberText(), "3");
}

TEST(OddsEntryTest, ContinuousWalkOfEnterAloneWritesEveryRowBackUnmarked) {
  for (auto start : {&OddsEntry::SBORenzokuClick, &OddsEntry::O1Click}) {
    EntryFixture x;
    const char* stored[] = {"1.1", "12.5", "999.0", "3.0"};
    // stored[row % 4] cycles the four values, so row 1 gets "12.5" and row 4 gets "1.1".
    for (int row = 1; row <= kRowCount; ++row) x.sheet.SetOddsText(row, stored[row % 4]);
    x.sheet.MarkClean();
    testing::RecordingObserver seen;
    x.sheet.AddObserver(&seen);
    // One Enter per row: each writes its row back unchanged and moves on, and the eighteenth
    // closes the walk.
    x.view.keys = Repeat(kEnter, kRowCount);

    (x.entry.*start)();

    EXPECT_EQ(x.view.captions, std::vector<std::string>{kContinuousOddsCaption});
    EXPECT_EQ(x.view.rows_shown, RowNumbers(1, kRowCount));
    EXPECT_EQ(x.view.Untyped(), "");
    for (int row = 1; row <= kRowCount; ++row) {
      EXPECT_EQ(x.sheet.Row(row).odds_text, stored[row % 4]);
    }
    // Values already in odds form go back with no observer event and no modified mark.
    EXPECT_TRUE(seen.events.empty());
    EXPECT_FALSE(x.sheet.SheetModified());
    EXPECT_FALSE(x.entry.ContinuousOddsMode());
  }
}

TEST(OddsEntryTest, WalkTakesTypedOddsForTickedAndUntickedRowsAndLeavesCountsAlone) {
  EntryFixture x;
  x.sheet.SetIncluded(17, false);
  x.sheet.SetIncluded(18, false);
  for (int row = 1; row <= kRowCount; ++row) x.sheet.SetCountText(row, "3");
  x.sheet.SetPurchaseAmount(5400);
  x.sheet.SetExpectedAmount(6000);
  x.sheet.MarkClean();
  const std::string status = x.sheet.StatusMessage();
  // Types n then Enter on row n. Row 1's "1" normalises to "1.1"; every other row gains ".0".
  for (int row = 1; row <= kRowCount; ++row) x.view.keys += std::to_string(row) + kEnter;

  x.entry.SBORenzokuClick();

  EXPECT_EQ(x.view.rows_shown, RowNumbers(1, kRowCount));
  EXPECT_EQ(x.sheet.Row(1).odds_text, "1.1");
  for (int row = 2; row <= kRowCount; ++row) {
    EXPECT_EQ(x.sheet.Row(row).odds_text, std::to_string(row) + ".0");
    EXPECT_EQ(x.sheet.Row(row).count_text, "3");
  }
  EXPECT_FALSE(x.sheet.Row(17).included);
  EXPECT_FALSE(x.sheet.Row(18).included);
  EXPECT_EQ(x.sheet.PurchaseAmount(), 5400);
  EXPECT_EQ(x.sheet.ExpectedAmount(), 6000);
  EXPECT_EQ(x.sheet.StatusMessage(), status);
  // No calculation box came up, and amounts and status are unchanged: the walk writes odds only.
  EXPECT_TRUE(x.f.port.boxes.empty());
  EXPECT_TRUE(x.sheet.SheetModified());
  EXPECT_FALSE(x.entry.ContinuousOddsMode());
}

TEST(OddsEntryTest, WalkCancelledOnRowFiveKeepsTheRestAndEndsTheMode) {
  const std::pair<const char*, std::string> closes[] = {{"Escape", kEscape},
                                                        {"中止", std::string(1, kCancelKey)},
                                                        {"close box", std::string(1, kCloseBox)}};
  for (const auto& [name, close] : closes) {
    SCOPED_TRACE(name);
    EntryFixture x;
    // Rows 1 to 4 take "5", "12.5", "3." and "1", normalised to 5.0, 12.5, 3.0 and 1.1. The "7"
    // typed on row 5 is dropped by the close.
    x.view.keys = "5\r12.5\r3.\r1\r7" + close;
    x.entry.SBORenzokuClick();

    EXPECT_EQ(x.view.rows_shown, RowNumbers(1, 5));
    const char* written[] = {"5.0", "12.5", "3.0", "1.1"};
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(x.sheet.Row(row).odds_text, written[row - 1]);
    for (int row = 5; row <= kRowCount; ++row) EXPECT_EQ(x.sheet.Row(row).odds_text, "999.9");
    EXPECT_FALSE(x.entry.ContinuousOddsMode());

    // A later single-row showing starts outside the walk; Escape closes it with row 7 unwritten.
    x.view.keys += kEscape;
    x.entry.SBRowClick(7);
    EXPECT_EQ(x.view.captions.back(), kSingleRowOddsCaption);
    EXPECT_EQ(x.sheet.Row(7).odds_text, "999.9");
  }
}

TEST(OddsEntryTest, WalkWaitsOnEmptyStoredOddsUntilAValueIsBuilt) {
  EntryFixture x;
  x.sheet.SetOddsText(3, "");
  x.sheet.MarkClean();
  // Enter walks on from rows 1 and 2. On row 3 the empty entry ignores two Enters until "4" gives
  // a value; Enter then writes 4.0 and moves to row 4, where Escape stops.
  x.view.keys = "\r\r\r\r" + std::string("4\r") + kEscape;

  x.entry.SBORenzokuClick();

  EXPECT_EQ(x.view.rows_shown, RowNumbers(1, 4));
  EXPECT_EQ(x.sheet.Row(3).odds_text, "4.0");
  EXPECT_EQ(x.entry.OddsRow(), 4);
  EXPECT_FALSE(x.entry.ContinuousOddsMode());
}

TEST(OddsEntryTest, SingleRowEditWritesThatRowOnlyAndCloses) {
  struct Case {
    const char* name;
    int row;
    const char* stored;
    std::string keys;
    const char* written;
    bool modified;
    std::string untyped;
  };
  // Stored "10" is rewritten as "10.0" and so marks the sheet. On the empty entry the first two
  // Enters do nothing, and "5" then Enter writes 5.0.
  const Case cases[] = {
      {"row 18 never walks on", 18, "999.9", "4.5\r\r", "4.5", true, "\r"},
      {"stored text in odds form", 9, "12.5", "\r", "12.5", false, ""},
      {"stored text without a point", 1, "10", "\r", "10.0", true, ""},
      {"empty entry waits for a value", 2, "", "\r\r5\r", "5.0", true, ""},
      {"Escape writes nothing", 4, "12.5", "3\x1b", "12.5", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntryFixture x;
    x.sheet.SetOddsText(c.row, c.stored);
    x.sheet.MarkClean();
    x.view.keys = c.keys;

    x.entry.SBRowClick(c.row);

    EXPECT_EQ(x.view.captions, std::vector<std::string>{kSingleRowOddsCaption});
    EXPECT_EQ(x.view.rows_shown, RowNumbers(c.row, c.row));
    EXPECT_EQ(x.view.Untyped(), c.untyped);
    EXPECT_EQ(x.sheet.Row(c.row).odds_text, c.written);
    EXPECT_EQ(x.sheet.SheetModified(), c.modified);
    EXPECT_FALSE(x.entry.ContinuousOddsMode());
  }
}

TEST(OddsEntryTest, OnScreenKeysEditAndEnterWrites) {
  EntryFixture x;
  x.entry.LoadOddsRow(6);
  x.entry.KeyClick(KeypadKey::k5);  // refused: "999.9" has every digit key off
  x.entry.SBClearClick();
  x.entry.KeyClick(KeypadKey::k8);
  x.entry.KeyClick(KeypadKey::kPoint);
  EXPECT_EQ(x.entry.Entry(), "8.");
  // OK normalises "8." to "8.0" in the entry before writing it to row 6.
  x.entry.SBOKClick();
  EXPECT_EQ(x.entry.Entry(), "8.0");
  EXPECT_EQ(x.sheet.Row(6).odds_text, "8.0");
}

}  // namespace
}  // namespace pelnaro::app

/*
 * Runs the pelnaro-calc command in process against race files from the test data folder and
 * against bad argument lists, comparing its exit code and the exact text it writes to each stream.
 * Each case gets a fresh pair of string streams, so no output carries over from one case to the
 * next. Expected builds the whole 18-row report plus the purchase, expected and status lines, so a
 * case only lists the rows that differ from the rest.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "pelnaro_calc_command.h"

namespace pelnaro::tools {
namespace {

// PELNARO_TEST_DATA_DIR has to come from the build, or this does not compile; the name is joined
// with a plain '/'.
std::string Fixture(const std::string& name) {
  return std::string(PELNARO_TEST_DATA_DIR) + "/" + name;
}

// Rows 1..n as given, the rest unticked with the start odds and count 0.
std::string Expected(const std::vector<std::string>& rows, const std::string& purchase,
                     const std::string& expected, const std::string& status,
                     const std::string& rest = "0\t999.9\t0") {
  // Each of the 18 rows is its number, a tab, then either the given text or `rest`; for example
  // {"1\t2.0\t6"} gives "1\t1\t2.0\t6\n" for row 1 and "2\t0\t999.9\t0\n" for row 2.
  std::string text;
  for (int row = 1; row <= 18; ++row) {
    text += std::to_string(row) + "\t" +
            (row <= static_cast<int>(rows.size()) ? rows[row - 1] : rest) + "\n";
  }
  // The three trailer lines follow the rows in a fixed order, each as a key, a tab and a value.
  return text + "purchase\t" + purchase + "\nexpected\t" + expected + "\nstatus\t" + status + "\n";
}

struct CalcCase {
  const char* name;
  std::vector<std::string> args;
  CalcExit exit;
  std::string out;
  std::string err;
};

// The missing path is built once, so the argument and the expected error message hold the same
// string.
TEST(PelnaroCalcTest, Cases) {
  const std::string missing = Fixture("no such file.race");
  const CalcCase cases[] = {
      {"new sheet",
       {Fixture("new_sheet.race")},
       CalcExit::kDone,
       Expected({}, "1800円", "1800円", "計算が完了しました。", "1\t999.9\t1"),
       ""},
      {"units 3 with 2.0 4.0 8.0",
       {Fixture("calc_example.race")},
       CalcExit::kDone,
       Expected({"1\t2.0\t6", "1\t4.0\t3", "1\t8.0\t3"}, "1200円", "1200円",
                "計算が完了しました。"),
       ""},
      {"overflow is a result",
       {Fixture("overflow.race")},
       CalcExit::kDone,
       Expected({"1\t1.1\t999"}, "10000000円", "200000000円", "計算エラー！"),
       ""},
      {"bad target line",
       {Fixture("bad_target.race")},
       CalcExit::kFailed,
       "",
       "'１００' は整数ではありません.\n"},
      {"bad odds in an unticked row",
       {Fixture("bad_odds.race")},
       CalcExit::kFailed,
       "",
       "'２．０' は浮動小数点数ではありません.\n"},
      {"missing file",
       {missing},
       CalcExit::kFailed,
       "",
       "ファイル " + missing + " は開けません.\n"},
      {"no argument", {}, CalcExit::kWrongUsage, "", "usage: pelnaro-calc FILE\n"},
      {"two arguments", {"a", "b"}, CalcExit::kWrongUsage, "", "usage: pelnaro-calc FILE\n"},
      {"an option", {"--help"}, CalcExit::kWrongUsage, "", "usage: pelnaro-calc FILE\n"},
  };
  // All cases share one test, so SCOPED_TRACE names the failing case, and every case checks the
  // exit code and both streams.
  for (const CalcCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out, err;
    EXPECT_EQ(RunPelnaroCalc(c.args, out, err), c.exit);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
  }
}

}  // namespace
}  // namespace pelnaro::tools

#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace pelnaro::tools {

// Exit codes of pelnaro-calc.
enum class CalcExit : int {
  kDone = 0,        // the results were printed, an overflow included
  kFailed = 1,      // the error report's text went to `err`, nothing to `out`
  kWrongUsage = 2,  // a usage line went to `err`
};

// pelnaro-calc FILE: opens the race file as a freshly started program's Open
// command does, runs the calculation once as the calculate button does and
// prints, in UTF-8, one tab-separated line per row (row number, 1 or 0 for
// included, odds text, count text), then "purchase", "expected" and "status"
// lines. `args` are the arguments after the program name.
CalcExit RunPelnaroCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pelnaro::tools

/*
 * Checks LineBuffer: numbered line access that cuts long lines for reading, SetText splitting on
 * CR LF, lone LF or lone CR, FileText ending each line with CR LF, and notification of observers
 * after each change.
 */
#include "file/line_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelnaro::file {
namespace {

using Lines = std::vector<core::Cp932String>;

// Lines are numbered from 1, and numbers 0 or past the end read as empty. kReadableLineBytes is
// 4096 here: a line one byte longer is cut when read, while a line of exactly that length comes
// back whole.
TEST(LineBufferTest, LinesBeyondTheLastReadEmptyAndLongLinesAreCut) {
  const std::string long_line(LineBuffer::kReadableLineBytes + 1, 'x');
  LineBuffer buffer(Lines{"one", long_line, std::string(LineBuffer::kReadableLineBytes, 'y')});
  EXPECT_EQ(buffer.Line(0), "");
  EXPECT_EQ(buffer.Line(1), "one");
  EXPECT_EQ(buffer.Line(2), long_line.substr(0, 4096));
  EXPECT_EQ(buffer.Line(3).size(), 4096u);
  EXPECT_EQ(buffer.Line(4), "");
  // The line itself is held whole: a store writes it all.
  EXPECT_EQ(buffer.Lines()[1], long_line);
}

// A final line end adds no empty line, and "\n\r" counts as two ends. Each case starts from a
// buffer holding "old" to show that SetText replaces rather than appends.
TEST(LineBufferTest, SetTextEvensOutLineEnds) {
  struct Case {
    const char* name;
    std::string text;
    Lines lines;
  } cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"LF alone", "a\nb\n", {"a", "b"}},
      {"CR alone", "a\rb\r", {"a", "b"}},
      {"mixed", "a\r\n\rb\n\nc", {"a", "", "b", "", "c"}},
      {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
      {"no end on the last line", "a\r\nb", {"a", "b"}},
      {"empty lines at the end", "a\r\n\r\n", {"a", ""}},
      {"empty text", "", {}},
      {"one line end", "\r\n", {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineBuffer buffer(Lines{"old"});
    buffer.SetText(c.text);
    EXPECT_EQ(buffer.Lines(), c.lines);
  }
}

TEST(LineBufferTest, FileTextEndsEveryLineWithCrLf) {
  EXPECT_EQ(LineBuffer(Lines{"a", "", "b"}).FileText(), "a\r\n\r\nb\r\n");
  EXPECT_EQ(LineBuffer().FileText(), "");
}

// Sizes 1, 3 and 0 are recorded after Append, SetText and Clear. Nothing is recorded after the
// observer is removed.
TEST(LineBufferTest, ObserversHearEveryChange) {
  struct Counter : LineBufferObserver {
    void OnLinesChanged(const LineBuffer& buffer) override {
      sizes.push_back(buffer.Lines().size());
    }
    std::vector<std::size_t> sizes;
  } counter;
  LineBuffer buffer;
  buffer.AddObserver(&counter);
  buffer.Append("a");
  buffer.SetText("x\ny\nz");
  buffer.Clear();
  buffer.RemoveObserver(&counter);
  buffer.Append("b");
  EXPECT_EQ(counter.sizes, (std::vector<std::size_t>{1, 3, 0}));
}

}  // namespace
}  // namespace pelnaro::file

#include "file/row_line_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelnaro::file {
namespace {

using Fields = std::vector<core::Cp932String>;

struct SplitCase {
  const char* name;
  std::string line;  // code page 932 bytes
  Fields fields;
};

// "単" is 0x92 0x50 and "ソ" is 0x83 0x5C: the second byte of "ソ" is a
// backslash, and 0x81 0x40 (ideographic space) has a second byte of '@'. The
// cases with 0x8E 0x2C and 0x8E 0x22 put a comma and a quote behind a lead byte.
const SplitCase kCases[] = {
    {"line as written",
     "1,\"\x92\x50\x8F\x9F 01\",10.0,1",
     {"1", "\x92\x50\x8F\x9F 01", "10.0", "1"}},
    {"new sheet row", "1,\"\",999.9,0", {"1", "", "999.9", "0"}},
    {"quoted name keeps commas and spaces", "0,\"a, b ,c\",2.5,3", {"0", "a, b ,c", "2.5", "3"}},
    {"doubled quotes stand for one", "1,\"say \"\"hi\"\"\",1.1,0", {"1", "say \"hi\"", "1.1", "0"}},
    {"only a doubled quote", "1,\"\"\"\",1.1,0", {"1", "\"", "1.1", "0"}},
    {"blanks around fields dropped",
     " \t1 ,  \"x\"\t, 2.0 ,\x01"
     "3  ",
     {"1", "x", "2.0", "3"}},
    {"unquoted field ends at a blank", "1,a b,c", {"1", "a", "b", "c"}},
    {"two commas in a row", "1,,2", {"1", "", "2"}},
    {"trailing comma", "1,2,", {"1", "2", ""}},
    {"trailing comma then blank gives no field", "1,2, ", {"1", "2"}},
    {"leading comma", ",1", {"", "1"}},
    {"lone comma gives two empty fields", ",", {"", ""}},
    {"empty line", "", {}},
    {"only blanks", " \t ", {}},
    {"more than five fields all returned",
     "1,\"n\",2.0,3,x,y,z",
     {"1", "n", "2.0", "3", "x", "y", "z"}},
    {"quote without close takes rest", "1,\"abc,2.0", {"1", "abc,2.0"}},
    {"quote without close, last byte kept", "1,\"ab\"\"", {"1", "ab\""}},
    {"text right after closing quote is next field", "\"a\"b,c", {"a", "b", "c"}},
    {"quote inside unquoted field", "1,a\"b,c", {"1", "a\"b", "c"}},
    {"second byte is a backslash", "1,\"\x83\x5C\",1", {"1", "\x83\x5C", "1"}},
    {"ideographic space is no blank", "1,\x81\x40x,2", {"1", "\x81\x40x", "2"}},
    {"comma behind lead byte stays in field", "1,a\x8E,b", {"1", "a\x8E,b"}},
    {"quote behind lead byte does not close", "\"a\x8E\",b\",c", {"a\x8E\",b", "c"}},
    {"lead byte at end of line", "1,a\x8E", {"1", "a\x8E"}},
    {"NUL byte is part of a field", std::string("1,a\0b,2", 7), {"1", std::string("a\0b", 3), "2"}},
};

TEST(SplitRowLineTest, Cases) {
  for (const SplitCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SplitRowLine(c.line), c.fields);
  }
}

TEST(QuoteRowFieldTest, ReadsBackWhole) {
  const std::string names[] = {
      "",
      "plain",
      "a,b c",
      "\"",
      "say \"hi\"",
      "\"\"\"",
      "ends with quote\"",
      "\x83\x5C\"",  // a quote after a double-byte character is doubled
      "a\x8E\"b",    // a quote behind a lead byte is its second byte: not doubled
      "\x81\x40 x\t",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string line = "1," + QuoteRowField(name) + ",999.9,0";
    EXPECT_EQ(SplitRowLine(line), (Fields{"1", name, "999.9", "0"}));
  }
  EXPECT_EQ(QuoteRowField("a\"b"), "\"a\"\"b\"");
  EXPECT_EQ(QuoteRowField("a\x8E\"b"), "\"a\x8E\"b\"");
}

}  // namespace
}  // namespace pelnaro::file

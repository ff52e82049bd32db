#include "core/cp932.h"

#include <gtest/gtest.h>

namespace pelnaro::core {
namespace {

TEST(Cp932Test, RoundTripsJapaneseAndHalfWidthKana) {
  const std::string utf8 = "単勝 01ｱｲ";
  const auto cp932 = Utf8ToCp932(utf8);
  ASSERT_TRUE(cp932.has_value());
  EXPECT_EQ(*cp932, "\x92\x50\x8F\x9F 01\xB1\xB2");
  EXPECT_EQ(Cp932ToUtf8(*cp932), utf8);
}

TEST(Cp932Test, MapsTheJisVariantsThatInputMethodsProduce) {
  // WAVE DASH and MINUS SIGN must be storable.
  EXPECT_EQ(Utf8ToCp932("\u301C"), std::optional<std::string>("\x81\x60"));
  EXPECT_EQ(Utf8ToCp932("\u2212"), std::optional<std::string>("\x81\x7C"));
}

TEST(Cp932Test, RefusesCharactersWithoutACp932Form) {
  EXPECT_FALSE(Utf8ToCp932("\U0001F40E").has_value());  // a horse emoji
  EXPECT_FALSE(Utf8ToCp932("\xFF").has_value());        // not UTF-8
}

TEST(Cp932Test, ShowsUndecodableBytesAsReplacementCharacters) {
  EXPECT_EQ(Cp932ToUtf8("a\x80"
                        "b"),
            "a\uFFFDb");
  EXPECT_EQ(Cp932ToUtf8("x\x82"), "x\uFFFD");  // a lead byte at the end
}

TEST(Cp932Test, LeadBytes) {
  EXPECT_TRUE(IsCp932LeadByte(0x81));
  EXPECT_TRUE(IsCp932LeadByte(0x9F));
  EXPECT_TRUE(IsCp932LeadByte(0xE0));
  EXPECT_TRUE(IsCp932LeadByte(0xFC));
  EXPECT_FALSE(IsCp932LeadByte(0x80));
  EXPECT_FALSE(IsCp932LeadByte(0xA0));
  EXPECT_FALSE(IsCp932LeadByte(0xB1));  // half-width katakana are single bytes
  EXPECT_FALSE(IsCp932LeadByte(','));
}

}  // namespace
}  // namespace pelnaro::core

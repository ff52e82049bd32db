/*
 * Exercises OddsKeypad on its own, with no view. It checks which digit and point keys are enabled
 * for an entry and how entries become odds form. It also checks how on-screen keys, typed
 * characters, BACK and クリア change the entry and its replace-on-first-key flag. Scripts mix typed
 * characters with bracketed on-screen clicks, so each case reads as one string.
 */
#include "app/odds_keypad.h"

#include <gtest/gtest.h>

#include <string>

namespace pelnaro::app {
namespace {

// The captions of the enabled digit and point keys, "0123456789." when all are on.
std::string EnabledKeys(const OddsKeypad& keypad) {
  std::string enabled;
  for (int digit = 0; digit <= 9; ++digit) {
    if (keypad.KeyEnabled(DigitKey(digit))) enabled += static_cast<char>('0' + digit);
  }
  if (keypad.KeyEnabled(KeypadKey::kPoint)) enabled += '.';
  return enabled;
}

// Plays a script: "[k]" clicks the on-screen key k ("0".."9", "." or "b" for
// BACK), "[c]" clicks クリア, every other character is typed on the keyboard.
void Play(OddsKeypad& keypad, const std::string& script) {
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '[') {
      keypad.KeyPress(script[i]);
      continue;
    }
    // A bracket token is three characters. After i += 2, the loop's ++i steps past the closing
    // bracket, which is not checked.
    const char key = script[i + 1];
    i += 2;
    if (key == 'c') {
      keypad.Clear();
    } else if (key == 'b') {
      keypad.ApplyKey(KeypadKey::kBack);
    } else if (key == '.') {
      keypad.ApplyKey(KeypadKey::kPoint);
    } else {
      keypad.ApplyKey(DigitKey(key - '0'));
    }
  }
}

TEST(OddsKeypadTest, KeyStatesFollowTheEntry) {
  struct Case {
    const char* entry;
    const char* enabled;
  };
  // At most three integer digits and one decimal digit can be built. At three digits only the
  // point is on, and once a decimal digit exists every key is off. An empty entry refuses 0 and
  // the point, and "1." refuses 0.
  const Case cases[] = {
      // Every shape the keys can build.
      {"", "123456789"},
      {"5", "0123456789."},
      {"12", "0123456789."},
      {"150", "."},
      {"1.", "123456789"},
      {"5.", "0123456789"},
      {"12.", "0123456789"},
      {"150.", "0123456789"},
      {"1.5", ""},
      {"150.5", ""},
      // Stored texts the keys cannot build.
      {"10", "0123456789."},
      {"999.9", ""},
      {"1234", "0123456789."},
      {"12345", "."},
      {"12.25", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("entry \"") + c.entry + "\"");
    OddsKeypad keypad;
    keypad.Load(c.entry);
    EXPECT_EQ(EnabledKeys(keypad), c.enabled);
    // BACK stays enabled for every entry, even an empty one.
    EXPECT_TRUE(keypad.KeyEnabled(KeypadKey::kBack));
  }
}

TEST(OddsKeypadTest, NormaliseOddsEntry) {
  // Values under 1.1 ("1", "1.", "1.0") become "1.1". No point or a trailing point gains ".0".
  // Text that already has decimals, such as "1.05", is kept; "abc" simply gains ".0".
  const std::pair<const char*, const char*> cases[] = {
      {"5", "5.0"},   {"5.", "5.0"},      {"12", "12.0"},   {"999", "999.0"},
      {"10", "10.0"}, {"1", "1.1"},       {"1.", "1.1"},    {"1.0", "1.1"},
      {"7.5", "7.5"}, {"999.9", "999.9"}, {"1.05", "1.05"}, {"abc", "abc.0"},
  };
  for (const auto& [entry, odds] : cases) {
    EXPECT_EQ(NormaliseOddsEntry(entry), odds) << "entry \"" << entry << "\"";
  }
}

TEST(OddsKeypadTest, KeysAndKeyboardEditTheEntry) {
  struct Case {
    const char* name;
    const char* loaded;
    const char* script;
    const char* entry;
    bool replace_on_first_key;
  };
  // A typed digit, nought or point replaces a loaded value and clears the flag. On-screen keys,
  // BACK, typed backspace and クリア keep the flag, and after BACK an on-screen key appends. The last
  // case shows BACK removing both bytes of a double-byte character.
  const Case cases[] = {
      {"key after BACK appends to the loaded value", "12.5", "[b][3]", "12.3", true},
      {"typed digit after BACK replaces it", "12.5", "[b]3", "3", false},
      {"typed backspace keeps the replacing", "12.5", "\b3", "3", false},
      {"disabled key refused on a loaded value", "999.9", "[5]", "999.9", true},
      {"typed digit replaces a loaded value", "999.9", "5", "5", false},
      {"typed nought replaces it with nothing", "999.9", "0", "", false},
      {"typed point replaces it with nothing", "999.9", ".", "", false},
      {"clear keeps the replacing", "999.9", "[c]", "", true},
      {"clear then typed digit", "999.9", "[c]5", "5", false},
      {"empty entry refuses typed nought and point", "999.9", "00.7", "7", false},
      {"empty entry refuses the nought and point keys", "", "[0][.][4]", "4", true},
      {"one point nought cannot be built", "", "[1][.][0]", "1.", true},
      {"fourth digit refused", "999.9", "1507", "150", false},
      {"one decimal digit only", "999.9", "150.56", "150.5", false},
      {"BACK after the decimal digit", "999.9", "150.5[b]", "150.", false},
      {"BACK on an empty entry", "", "[b]\b", "", true},
      {"letters and other characters ignored", "999.9", "a+ ,\t", "999.9", true},
      {"BACK removes a whole double-byte character", "12\x82\x50", "[b]", "12", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OddsKeypad keypad;
    keypad.Load(c.loaded);
    Play(keypad, c.script);
    EXPECT_EQ(keypad.Entry(), c.entry);
    EXPECT_EQ(keypad.ReplaceOnFirstKey(), c.replace_on_first_key);
  }
}

TEST(OddsKeypadTest, ControlCharactersAskForEnterAndCloseWithoutEditing) {
  OddsKeypad keypad;
  keypad.Load("12.5");
  EXPECT_EQ(keypad.KeyPress('\r'), KeyPressAction::kEnter);
  EXPECT_EQ(keypad.KeyPress('\x1b'), KeyPressAction::kClose);
  EXPECT_EQ(keypad.KeyPress('5'), KeyPressAction::kNone);
  EXPECT_EQ(keypad.KeyPress('x'), KeyPressAction::kNone);
  // The typed '5' replaced the loaded "12.5", while Enter and Escape left it alone. KeyPress
  // reports kNone both for keys it edits with and for keys it ignores.
  EXPECT_EQ(keypad.Entry(), "5");
}

TEST(OddsKeypadTest, NormaliseEntryShowsTheResultWithItsKeys) {
  OddsKeypad keypad;
  keypad.Load("1.");
  EXPECT_EQ(keypad.NormaliseEntry(), "1.1");
  EXPECT_EQ(keypad.Entry(), "1.1");
  // "1.1" has a decimal digit, so after normalising every digit and point key is off.
  EXPECT_EQ(EnabledKeys(keypad), "");
}

}  // namespace
}  // namespace pelnaro::app

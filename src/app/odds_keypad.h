#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/cp932.h"

namespace pelnaro::app {

// The twelve key codes of the odds keypad: the ten digits, the point and BACK.
// The underlying value of a digit key is the digit itself.
enum class KeypadKey : std::uint8_t {
  k0,
  k1,
  k2,
  k3,
  k4,
  k5,
  k6,
  k7,
  k8,
  k9,
  kPoint,
  kBack,
};

// The key of `digit` (0 to 9).
constexpr KeypadKey DigitKey(int digit) {
  return static_cast<KeypadKey>(digit);
}

// What a typed character asks of the dialog beyond editing the entry.
enum class KeyPressAction {
  kNone,   // edited the entry, or ignored
  kEnter,  // carriage return: ENTER, as the ENTER key
  kClose,  // Escape: close like 中止
};

// Typed characters that the keyboard mapping knows besides "0123456789.".
constexpr char kBackspaceCharacter = 8;
constexpr char kCarriageReturnCharacter = 13;
constexpr char kEscapeCharacter = 27;

// Brings a non-empty entry into the sheet's odds form: ".0" appended when it has
// no point, "0" when it ends with the point, and "1.0" raised to "1.1", the
// lowest odds there are. Nothing else is checked, so a stored text the keys
// could not have built goes through with only these three steps.
core::Cp932String NormaliseOddsEntry(std::string_view entry);

// The keypad's state machine: the entry being built, whether each of the eleven
// digit and point keys is enabled, and ReplaceOnFirstKey. BACK, クリア, ENTER
// and 中止 are never disabled. Knows nothing of rows or the dialog.
class OddsKeypad {
 public:
  OddsKeypad() { UpdateKeypadKeys(); }

  // The entry, in bytes; the keys only ever add ASCII digits and the point, but
  // a loaded row value is held as it came.
  const core::Cp932String& Entry() const { return entry_; }
  // Whether the on-screen key may be used; BACK always may.
  bool KeyEnabled(KeypadKey key) const;
  // Set while the entry still holds the loaded row value: the first digit or
  // point typed on the keyboard then starts a new entry.
  bool ReplaceOnFirstKey() const { return replace_on_first_key_; }

  // Takes a row's odds text as the entry, unchanged, sets ReplaceOnFirstKey and
  // recomputes the keys.
  void Load(const core::Cp932String& odds_text);
  // An on-screen key: a digit or the point is appended only while its key is
  // enabled; BACK removes the last character of a non-empty entry.
  void ApplyKey(KeypadKey key);
  // クリア: the entry becomes empty; ReplaceOnFirstKey stays as it is.
  void Clear();
  // One character typed on the keyboard (backspace 8, carriage return 13,
  // Escape 27, or one of "0123456789."; anything else is ignored). A typed
  // digit or point while ReplaceOnFirstKey is set replaces the entry, whatever
  // the keys say, and clears the flag.
  KeyPressAction KeyPress(char character);
  // ENTER's first step: the entry becomes NormaliseOddsEntry of itself and is
  // returned. The entry must not be empty.
  const core::Cp932String& NormaliseEntry();

 private:
  static constexpr int kKeyStateCount = 11;  // ten digits and the point

  void UpdateKeypadKeys();
  void SetKey(KeypadKey key, bool enabled) { keys_[static_cast<int>(key)] = enabled; }
  void SetDigitKeys(bool enabled);

  core::Cp932String entry_;
  std::array<bool, kKeyStateCount> keys_{};
  bool replace_on_first_key_ = false;
};

}  // namespace pelnaro::app

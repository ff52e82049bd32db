#include "app/odds_keypad.h"

#include <cstddef>
#include <string>

namespace pelnaro::app {
namespace {

// Byte offset at which the last character of `text` starts. A loaded value may
// hold double-byte characters, and BACK must not leave half of one behind:
// that would put a byte sequence into the sheet that is no text at all.
std::size_t LastCharacterStart(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size();) {
    start = i;
    const bool double_byte =
        core::IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
    i += double_byte ? 2 : 1;
  }
  return start;
}

}  // namespace

core::Cp932String NormaliseOddsEntry(std::string_view entry) {
  core::Cp932String result(entry);
  if (result.find('.') == core::Cp932String::npos) result += ".0";
  if (!result.empty() && result.back() == '.') result += '0';
  if (result == "1.0") result = "1.1";
  return result;
}

bool OddsKeypad::KeyEnabled(KeypadKey key) const {
  if (key == KeypadKey::kBack) return true;
  return keys_[static_cast<int>(key)];
}

void OddsKeypad::Load(const core::Cp932String& odds_text) {
  replace_on_first_key_ = true;
  entry_ = odds_text;
  UpdateKeypadKeys();
}

void OddsKeypad::ApplyKey(KeypadKey key) {
  if (key == KeypadKey::kBack) {
    if (!entry_.empty()) entry_.erase(LastCharacterStart(entry_));
  } else if (KeyEnabled(key)) {
    entry_ += key == KeypadKey::kPoint ? '.' : static_cast<char>('0' + static_cast<int>(key));
  }
  UpdateKeypadKeys();
}

void OddsKeypad::Clear() {
  entry_.clear();
  UpdateKeypadKeys();
}

KeyPressAction OddsKeypad::KeyPress(char character) {
  switch (character) {
    case kBackspaceCharacter:
      ApplyKey(KeypadKey::kBack);
      return KeyPressAction::kNone;
    case kEscapeCharacter:
      return KeyPressAction::kClose;
    case kCarriageReturnCharacter:
      return KeyPressAction::kEnter;
    default:
      break;
  }
  const bool is_digit = character >= '0' && character <= '9';
  if (!is_digit && character != '.') return KeyPressAction::kNone;
  if (replace_on_first_key_) {
    // The loaded value is replaced by what the key starts: a digit 1 to 9, or
    // nothing, since an entry cannot begin with 0 or the point.
    replace_on_first_key_ = false;
    entry_ = is_digit && character != '0' ? core::Cp932String(1, character) : core::Cp932String();
    UpdateKeypadKeys();
  } else {
    ApplyKey(is_digit ? DigitKey(character - '0') : KeypadKey::kPoint);
  }
  return KeyPressAction::kNone;
}

const core::Cp932String& OddsKeypad::NormaliseEntry() {
  entry_ = NormaliseOddsEntry(entry_);
  UpdateKeypadKeys();
  return entry_;
}

void OddsKeypad::SetDigitKeys(bool enabled) {
  for (int digit = 0; digit <= 9; ++digit) SetKey(DigitKey(digit), enabled);
}

// Four steps in this order, a later one overriding an earlier one. With them
// the keys can only build one to three digits without a leading zero, then
// optionally a point and one digit, and never "1.0". n and p count bytes; p is
// the 1-based position of the first point, 0 when there is none.
void OddsKeypad::UpdateKeypadKeys() {
  const std::size_t n = entry_.size();
  const std::size_t point = entry_.find('.');
  const std::size_t p = point == core::Cp932String::npos ? 0 : point + 1;

  SetDigitKeys(false);
  SetKey(KeypadKey::kPoint, false);

  if (p == 0) SetKey(KeypadKey::kPoint, true);

  if (n == 0) {
    SetDigitKeys(true);
    SetKey(KeypadKey::k0, false);
    SetKey(KeypadKey::kPoint, false);
  } else if (n == 1 || n == 4 || (n == 3 && p > 0)) {
    SetDigitKeys(true);
  } else if (n == 2) {
    SetDigitKeys(true);
    if (entry_ == "1.") SetKey(KeypadKey::k0, false);
  }

  if (p > 0 && p < n) {
    SetDigitKeys(false);
    SetKey(KeypadKey::kPoint, false);
  }
}

}  // namespace pelnaro::app

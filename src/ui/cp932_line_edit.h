#pragma once

#include <QLineEdit>
#include <QString>

#include "core/cp932.h"

namespace pelnaro::ui {

// A single-line edit for text that is held as code page 932 bytes.
//
// What the user brings in (typing, input method, pasting, dropping) is checked
// as it arrives: a character without a code page 932 form refuses the whole
// insertion, and with a typing limit the text may not grow beyond that many
// bytes (a full-width character counts two, a half-width one, half-width
// katakana included). Of a paste that does not fit, what fits is kept, cut at
// a character boundary. Text that is already longer than the limit can still
// be shortened.
//
// Text the program puts in with SetBytes is shown whole, however long. Bytes
// that do not decode show as U+FFFD; Bytes() keeps them unchanged until the
// user edits the field, and the edited text then holds "?" in their place.
class Cp932LineEdit : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr int kNoLimit = 0;

  // `byte_limit` is the typing limit in code page 932 bytes, or kNoLimit.
  explicit Cp932LineEdit(int byte_limit = kNoLimit, QWidget* parent = nullptr);

  int ByteLimit() const { return byte_limit_; }

  // Shows `bytes`. Emits no BytesEdited: a value coming from the program is not
  // an edit.
  void SetBytes(const core::Cp932String& bytes);
  const core::Cp932String& Bytes() const { return bytes_; }

 signals:
  // The user changed the text; `bytes` is the whole new text.
  void BytesEdited(const core::Cp932String& bytes);

 private:
  class InputCheck;

  int byte_limit_;
  core::Cp932String bytes_;
  QString shown_;  // the text as it stood before the edit being checked
  bool program_is_setting_ = false;
};

// The code page 932 form of `text` as the fields store it; a character without
// one (only the U+FFFD of undecodable bytes can be in a field) becomes "?".
core::Cp932String EncodeFieldText(const QString& text);

}  // namespace pelnaro::ui

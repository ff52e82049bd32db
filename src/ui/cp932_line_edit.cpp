#include "ui/cp932_line_edit.h"

#include <QValidator>
#include <algorithm>
#include <limits>

namespace pelnaro::ui {
namespace {

constexpr char16_t kReplacementCharacter = u'\uFFFD';

// Bytes of `text` in code page 932 as stored by EncodeFieldText.
qsizetype Cp932Size(const QString& text) {
  return static_cast<qsizetype>(EncodeFieldText(text).size());
}

}  // namespace

core::Cp932String EncodeFieldText(const QString& text) {
  QString storable = text;
  storable.replace(QChar(kReplacementCharacter), QLatin1Char('?'));
  if (auto bytes = core::Utf8ToCp932(storable.toUtf8().toStdString())) return *bytes;
  // Only reachable if something bypassed the input check: keep what can be kept.
  core::Cp932String bytes;
  for (char32_t code_point : storable.toUcs4()) {
    const QString one = QString::fromUcs4(&code_point, 1);
    bytes += core::Utf8ToCp932(one.toUtf8().toStdString()).value_or("?");
  }
  return bytes;
}

// Judges each change of the text against the text before it. Qt asks a
// validator about every change a user can make (keys, input method, paste,
// drop, undo), which makes it the one gate for all of them.
class Cp932LineEdit::InputCheck : public QValidator {
 public:
  explicit InputCheck(Cp932LineEdit& edit) : QValidator(&edit), edit_(edit) {}

  State validate(QString& input, int& pos) const override {
    if (edit_.program_is_setting_) return Acceptable;
    const QString& before = edit_.shown_;
    if (input == before) return Acceptable;

    // The edit replaced before[prefix, before.size() - suffix) with
    // input[prefix, input.size() - suffix); the cursor ends the inserted part.
    const qsizetype cursor = std::clamp<qsizetype>(pos, 0, input.size());
    const qsizetype max_suffix = std::min(input.size() - cursor, before.size());
    qsizetype suffix = 0;
    while (suffix < max_suffix &&
           input[input.size() - 1 - suffix] == before[before.size() - 1 - suffix]) {
      ++suffix;
    }
    const qsizetype max_prefix = std::min(input.size(), before.size()) - suffix;
    qsizetype prefix = 0;
    while (prefix < max_prefix && input[prefix] == before[prefix]) ++prefix;
    const QString added = input.mid(prefix, input.size() - suffix - prefix);
    if (added.isEmpty()) return Acceptable;

    const auto added_bytes = core::Utf8ToCp932(added.toUtf8().toStdString());
    if (!added_bytes) return Invalid;
    const int limit = edit_.byte_limit_;
    if (limit == kNoLimit) return Acceptable;
    const qsizetype kept_bytes = Cp932Size(input) - static_cast<qsizetype>(added_bytes->size());
    if (kept_bytes + static_cast<qsizetype>(added_bytes->size()) <= limit) return Acceptable;

    // Keep the characters of the insertion that fit. Every character with a
    // code page 932 form is one UTF-16 unit, so characters and units agree.
    qsizetype room = limit - kept_bytes;
    qsizetype fitting_chars = 0;
    for (std::size_t i = 0; i < added_bytes->size(); ++fitting_chars) {
      const qsizetype width =
          core::IsCp932LeadByte(static_cast<unsigned char>((*added_bytes)[i])) ? 2 : 1;
      if (width > room) break;
      room -= width;
      i += static_cast<std::size_t>(width);
    }
    if (fitting_chars == 0) return Invalid;
    input = input.left(prefix) + added.left(fitting_chars) + input.right(suffix);
    pos = static_cast<int>(prefix + fitting_chars);
    return Acceptable;
  }

 private:
  Cp932LineEdit& edit_;
};

Cp932LineEdit::Cp932LineEdit(int byte_limit, QWidget* parent)
    : QLineEdit(parent), byte_limit_(byte_limit) {
  // Qt's own limit counts characters and would cut long program text.
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(new InputCheck(*this));
  // Read text() rather than the signal's argument: a nested change made while
  // the signal is on its way is already in text().
  connect(this, &QLineEdit::textChanged, this, [this] { shown_ = text(); });
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    bytes_ = EncodeFieldText(text);
    if (text.contains(QChar(kReplacementCharacter))) {
      // Once edited, undecodable bytes are stored as "?": show what is stored.
      const int cursor = cursorPosition();
      program_is_setting_ = true;
      setText(QString::fromStdString(core::Cp932ToUtf8(bytes_)));
      program_is_setting_ = false;
      setCursorPosition(cursor);
    }
    emit BytesEdited(bytes_);
  });
}

void Cp932LineEdit::SetBytes(const core::Cp932String& bytes) {
  // The model hands back what the user just typed: leave text and cursor alone.
  if (bytes == bytes_) return;
  bytes_ = bytes;
  program_is_setting_ = true;
  setText(QString::fromStdString(core::Cp932ToUtf8(bytes)));
  program_is_setting_ = false;
  setCursorPosition(0);  // show a long text from its start
}

}  // namespace pelnaro::ui

#include "ui/odds_keypad_dialog.h"

#include <QColor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <optional>
#include <utility>

#include "core/cp932.h"
#include "ui/command_runner.h"
#include "ui/fonts.h"
#include "ui/widget_building.h"

namespace pelnaro::ui {
namespace {

using app::KeypadKey;

// The eleven keys that build the entry. Rows and columns count cells of the
// keypad's grid from its top left.
struct KeypadKeyCell {
  const char* name;
  const char* caption;
  KeypadKey key;
  int row;
  int column;
};
constexpr KeypadKeyCell kKeypadKeys[] = {
    {"SB7", "7", KeypadKey::k7, 0, 0},           {"SB8", "8", KeypadKey::k8, 0, 1},
    {"SB9", "9", KeypadKey::k9, 0, 2},           {"SB4", "4", KeypadKey::k4, 1, 0},
    {"SB5", "5", KeypadKey::k5, 1, 1},           {"SB6", "6", KeypadKey::k6, 1, 2},
    {"SB1", "1", KeypadKey::k1, 2, 0},           {"SB2", "2", KeypadKey::k2, 2, 1},
    {"SB3", "3", KeypadKey::k3, 2, 2},           {"SB0", "0", KeypadKey::k0, 3, 1},
    {"SBPeriod", "・", KeypadKey::kPoint, 3, 2},
};
// Client pixels of the grid's cells, and the side of a key.
constexpr int kKeyColumnLeft[] = {24, 64, 104};
constexpr int kKeyRowTop[] = {96, 136, 176, 216};
constexpr int kKeySide = 33;

const QColor kEntryColour(0, 128, 0);

// The character a key press types, as the keyboard mapping knows them:
// backspace, carriage return (both Enter keys), Escape, or a printable ASCII
// character for OddsEntry to take or ignore. Nothing for any other key.
std::optional<char> TypedCharacter(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace:
      return app::kBackspaceCharacter;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return app::kCarriageReturnCharacter;
    case Qt::Key_Escape:
      return app::kEscapeCharacter;
    default:
      break;
  }
  // The numeric keypad's decimal key types a comma under some layouts; on the
  // keypad it is always the point.
  if ((event.modifiers() & Qt::KeypadModifier) &&
      (event.key() == Qt::Key_Comma || event.key() == Qt::Key_Period)) {
    return '.';
  }
  const QString text = event.text();
  if (text.size() == 1 && text.front().unicode() >= 0x20 && text.front().unicode() < 0x7f) {
    return static_cast<char>(text.front().unicode());
  }
  return std::nullopt;
}

// Keys act on a mouse click only. Taking no focus and never being a default
// button, none of them can be pressed by a typed Enter, which is ENTER's alone.
QPushButton* AddKey(QWidget* parent, const QString& name, const QString& caption,
                    const QRect& geometry, const QFont& font) {
  auto* key = new QPushButton(caption, parent);
  key->setObjectName(name);
  key->setFocusPolicy(Qt::NoFocus);
  key->setAutoDefault(false);
  key->setDefault(false);
  key->setFont(font);
  key->setGeometry(geometry);
  return key;
}

}  // namespace

OddsKeypadDialog::OddsKeypadDialog(app::OddsEntry& entry, app::UserPort& port, QWidget* parent)
    : QDialog(parent), entry_(entry), port_(port) {
  setObjectName(QStringLiteral("Form2"));
  // A fixed dialog frame: title and close box, no help button, no resizing.
  SetUpFixedDialog(this, kClientWidth, kClientHeight);

  // The boxes first, so that the labels inside them are drawn over them.
  AddFrame(this, QRect(8, 28, 217, 25));
  AddFrame(this, QRect(88, 60, 57, 25));
  AddFrame(this, QRect(16, 88, 129, 169));
  BuildLabels();
  BuildKeys();
  BuildCommandButtons();

  // Every key press in the dialog, whichever control it is sent to, goes
  // through the one keyboard mapping.
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

  entry_.SetView(this);
  Refresh();
}

OddsKeypadDialog::~OddsKeypadDialog() {
  entry_.SetView(nullptr);
}

void OddsKeypadDialog::BuildLabels() {
  const QFont fixed16_bold = GothicFont(GothicFace::kFixedPitch, 16, FontWeight::kBold);
  AddLabel(this, QStringLiteral("LabelNo"), QStringLiteral("No"), QPoint(8, 8), fixed16_bold);
  row_number_ = AddLabel(this, QStringLiteral("Label_Odds"), {}, QPoint(32, 8), fixed16_bold);
  row_name_ = AddLabel(this, QStringLiteral("Label_Info"), {}, QPoint(14, 32), fixed16_bold);
  AddLabel(this, QStringLiteral("LabelOddsCaption"), QStringLiteral("オッズ"), QPoint(50, 66),
           GothicFont(GothicFace::kProportional, 12, FontWeight::kBold));
  entry_text_ = AddLabel(this, QStringLiteral("Label_Num"), {}, QPoint(96, 64), fixed16_bold);
  QPalette green = entry_text_->palette();
  green.setColor(QPalette::WindowText, kEntryColour);
  entry_text_->setPalette(green);
  AddLabel(this, QStringLiteral("LabelHint1"), QStringLiteral("※テンキーでも入力できます"),
           QPoint(16, 272), font());
  AddLabel(this, QStringLiteral("LabelHint2"), QStringLiteral("※変更しない場合は、そのままENTER"),
           QPoint(16, 288), font());
}

void OddsKeypadDialog::BuildKeys() {
  const QFont key_font = GothicFont(GothicFace::kFixedPitch, 21, FontWeight::kBold);
  for (const KeypadKeyCell& cell : kKeypadKeys) {
    QPushButton* key = AddKey(
        this, QString::fromLatin1(cell.name), QString::fromUtf8(cell.caption),
        QRect(kKeyColumnLeft[cell.column], kKeyRowTop[cell.row], kKeySide, kKeySide), key_font);
    keys_[static_cast<int>(cell.key)] = key;
    connect(key, &QPushButton::clicked, this,
            [this, code = cell.key] { Run([&] { entry_.KeyClick(code); }); });
  }
}

void OddsKeypadDialog::BuildCommandButtons() {
  const QFont& plain = font();
  QPushButton* cancel = AddKey(this, QStringLiteral("SBCancel"), QStringLiteral("中止"),
                               QRect(192, 0, 33, 22), plain);
  connect(cancel, &QPushButton::clicked, this, [this] { Run([&] { entry_.SBCancelClick(); }); });
  QPushButton* clear = AddKey(this, QStringLiteral("SBClear"), QStringLiteral("クリア"),
                              QRect(152, 64, 73, 22), plain);
  connect(clear, &QPushButton::clicked, this, [this] { Run([&] { entry_.SBClearClick(); }); });
  QPushButton* back =
      AddKey(this, QStringLiteral("SBBack"), QStringLiteral("BACK"), QRect(152, 96, 73, 33), plain);
  connect(back, &QPushButton::clicked, this,
          [this] { Run([&] { entry_.KeyClick(KeypadKey::kBack); }); });
  QPushButton* ok =
      AddKey(this, QStringLiteral("SBOK"), QStringLiteral("ENTER"), QRect(152, 200, 73, 57),
             GothicFont(GothicFace::kFixedPitch, 19, FontWeight::kBold));
  connect(ok, &QPushButton::clicked, this, [this] { Run([&] { entry_.SBOKClick(); }); });
}

template <typename Handler>
void OddsKeypadDialog::Run(Handler&& handler) {
  RunCommand(port_, std::forward<Handler>(handler));
}

void OddsKeypadDialog::ShowModal() {
  CentreOnScreen(this);
  exec();
  // A window manager gives the keyboard back to the main window; where there
  // is none (a bare X server), the main window asks for it, or its shortcuts
  // would be dead until clicked.
  if (QWidget* owner = parentWidget()) owner->activateWindow();
}

// A close asked for by a handler takes effect when that handler returns: exec()
// returns from its loop only then.
void OddsKeypadDialog::RequestClose() {
  done(QDialog::Rejected);
}

void OddsKeypadDialog::Refresh() {
  setWindowTitle(QString::fromStdString(entry_.Caption()));
  ShowLabelText(row_number_, QString::fromStdString(entry_.RowNumberText()));
  ShowLabelText(row_name_, DecodeCp932(entry_.RowName()));
  ShowLabelText(entry_text_, DecodeCp932(entry_.Entry()));
  for (int key = 0; key < kKeypadKeyCount; ++key) {
    keys_[key]->setEnabled(entry_.KeyEnabled(static_cast<KeypadKey>(key)));
  }
}

bool OddsKeypadDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  if (const std::optional<char> character = TypedCharacter(*static_cast<QKeyEvent*>(event))) {
    Run([&] { entry_.FormKeyPress(*character); });
  }
  // No control acts on a key of its own: not Space on a key, not the dialog's
  // own Escape or Enter.
  return true;
}

}  // namespace pelnaro::ui

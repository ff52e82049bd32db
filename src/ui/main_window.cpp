/*
 * Lays out the main window at fixed pixel places and wires each control to a handler that runs its
 * command through Run. The window also keeps the controls in step with the sheet as its observer.
 * User edits go from the widgets into the sheet, and the sheet's change notices come back through
 * OnSheetChanged, which repaints only the control concerned. A hidden inspection area shows the
 * line buffer and the reader's lines; clicks on four labels, judged by label_sequence_, reveal it.
 * The constructor builds the controls, menus and tab order first, then registers as an observer
 * and paints everything once; the destructor unregisters before the controls go.
 */
#include "ui/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "app/sheet_commands.h"
#include "app/web_links.h"
#include "core/calculation.h"
#include "core/cp932.h"
#include "ui/click_label.h"
#include "ui/cp932_line_edit.h"
#include "ui/fonts.h"
#include "ui/help_menu.h"
#include "ui/odds_keypad_dialog.h"
#include "ui/race_name_dialog.h"
#include "ui/step_only_spin_box.h"
#include "ui/widget_building.h"

namespace pelnaro::ui {
namespace {

using core::kRowCount;

// Top of each row's line, in client pixels, rows 1 to 18.
constexpr std::array<int, kRowCount> kRowTop = {93,  118, 143, 168, 193, 218, 243, 268, 293,
                                                317, 342, 367, 392, 417, 442, 467, 492, 517};

// Everything from this x on lies beyond the normal width.
constexpr int kInspectionLeft = 552;
// The status bar is fixed to this height in BuildBottomBand.
constexpr int kStatusBarHeight = 19;
// The inspection area's height: the client height less the status bar, so the area stops just
// above the bar.
constexpr int kClientAboveStatusBar = MainWindow::kClientHeight - kStatusBarHeight;

const QColor kOddsColour(0, 128, 0);
const QColor kCountColour(255, 0, 0);
const QColor kRunButtonColour(255, 0, 0);
// Set on the purchase amount only; the expected amount keeps the palette's text colour.
const QColor kAmountColour(0, 0, 0);

// Whole yen, no grouping, the yen sign after it: 12000 shows as "12000円".
QString Yen(std::int32_t yen) {
  return QString::number(yen) + QStringLiteral("円");
}

// Zero-padded to two digits: row 7 gives "07", row 12 gives "12". Used in the row captions and
// object names.
QString TwoDigits(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Sets the object name and hands the widget back, so a control can be created and named in one
// expression.
template <typename Widget>
Widget* Named(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  // Active and inactive only: a disabled control keeps the greyed look.
  palette.setColor(QPalette::Active, role, colour);
  palette.setColor(QPalette::Inactive, role, colour);
  widget->setPalette(palette);
}

// Push buttons act on a mouse click only and never take the focus.
QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& geometry) {
  auto* button = Named(new QPushButton(caption, parent), name);
  // NoFocus means a click on the button leaves the focus in whichever field had it.
  button->setFocusPolicy(Qt::NoFocus);
  button->setGeometry(geometry);
  return button;
}

// The odds and count fields: shown right-aligned and coloured, never typed
// into, never reached with Tab.
QLineEdit* AddValueField(QWidget* parent, const QString& name, const QRect& geometry,
                         const QColor& colour, const QFont& font) {
  auto* field = Named(new QLineEdit(parent), name);
  field->setGeometry(geometry);
  field->setFont(font);
  field->setReadOnly(true);
  field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // ClickFocus lets a click place the cursor to select or scroll the text, while Tab passes the
  // field by.
  field->setFocusPolicy(Qt::ClickFocus);
  // No character cap, so a long text from the program is never cut.
  field->setMaxLength(std::numeric_limits<int>::max());
  SetTextColour(field, QPalette::Text, colour);
  return field;
}

// The byte limit goes to Cp932LineEdit; kNoLimit leaves the field uncapped.
Cp932LineEdit* AddTextField(QWidget* parent, const QString& name, const QRect& geometry,
                            int byte_limit, const QFont& font) {
  auto* field = Named(new Cp932LineEdit(byte_limit, parent), name);
  field->setGeometry(geometry);
  field->setFont(font);
  return field;
}

QPlainTextEdit* AddTextBox(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* box = Named(new QPlainTextEdit(parent), name);
  box->setGeometry(geometry);
  // No wrapping, so each buffer line stays one visible line and line i of the box matches entry i
  // of the buffer.
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The boxes are reached by a click only, never by Tab.
  box->setFocusPolicy(Qt::ClickFocus);
  return box;
}

void ShowLines(QPlainTextEdit* box, const std::vector<core::Cp932String>& lines) {
  QStringList text;
  // Each byte line is decoded and the lines are joined with '\n'; an empty list gives an empty
  // box.
  for (const core::Cp932String& line : lines) text.append(DecodeCp932(line));
  box->setPlainText(text.join(QLatin1Char('\n')));
}

// The lines of an edited text box, in code page 932. A line shown unchanged
// at its place keeps the bytes it had; nothing when a line cannot be encoded.
std::optional<std::vector<core::Cp932String>> EditedLines(
    const std::vector<core::Cp932String>& before, const QString& text) {
  std::vector<core::Cp932String> lines;
  // Splitting keeps empty parts, so even an emptied box yields one line, an empty one.
  const QStringList shown = text.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const auto index = static_cast<size_t>(i);
    // Lines are matched by index only. After a line is inserted above, the later lines no longer
    // match their old index, so they are encoded from their shown text.
    if (index < before.size() && DecodeCp932(before[index]) == shown[i]) {
      lines.push_back(before[index]);
      continue;
    }
    // toStdString gives UTF-8, the form Utf8ToCp932 takes.
    std::optional<core::Cp932String> encoded = core::Utf8ToCp932(shown[i].toStdString());
    // One line without a code page 932 form refuses the whole edit.
    if (!encoded) return std::nullopt;
    lines.push_back(std::move(*encoded));
  }
  return lines;
}

void ShowIfChanged(QLineEdit* field, const QString& text) {
  // Leaving an unchanged field alone keeps its cursor and selection; setText would reset them.
  if (field->text() != text) field->setText(text);
}

}  // namespace

QString ProgramFolder() {
  // The executable's folder with a trailing '/', so a file name can be appended directly.
  return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

MainWindow::MainWindow(app::UserPort& port, QWidget* parent)
    : QMainWindow(parent), port_(port), sheet_(port) {
  setObjectName(QStringLiteral("Form1"));
  // A fixed border with the system menu and the minimise button only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // Controls without a font of their own inherit this one, and the inspection area copies it.
  setFont(GothicFont(GothicFace::kProportional, 12));

  auto* client = Named(new QWidget(this), QStringLiteral("Client"));
  setCentralWidget(client);
  // The build steps only create, place and connect controls. The sheet's values are first shown by
  // RepaintAll, after every control exists.
  BuildTopBand(client);
  BuildRows(client);
  BuildRightColumn(client);
  BuildBottomBand(client);
  BuildInspectionArea(client);
  BuildMenus();
  // The tab order is set after all the controls it names exist.
  SetTabOrder();

  // The menu bar sits above the client area; keep it in the window even where
  // the desktop offers a global menu, so that the client area stays as laid out.
  menuBar()->setNativeMenuBar(false);
  // The outer size is the client area plus the menu bar's height; a fixed size also keeps the user
  // from resizing the window.
  setFixedSize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);
  CentreOnScreen(this);

  // FormCreate fills the inspection labels, which exist only once BuildInspectionArea has run.
  FormCreate();
  // Registered before RepaintAll: RepaintAll shows the state the sheet already has, and the
  // notices keep the window current from then on.
  sheet_.AddObserver(this);
  RepaintAll();
  // The focus starts in the race name field, the first in the tab order.
  race_name_->setFocus();
}

MainWindow::~MainWindow() {
  // The dialogs go while the keypad state and the composer they show still exist.
  delete race_name_dialog_;
  delete odds_keypad_dialog_;
  // Every observer registration is undone before the controls are deleted, so no notice can reach
  // a deleted control.
  sheet_.RemoveObserver(this);
  // BuildInspectionArea registered the window with both buffers; both are removed here.
  files_.line_buffer.RemoveObserver(this);
  files_.parsed_row_view.RemoveObserver(this);
  // The controls go first, while the sheet they report to still exists.
  delete takeCentralWidget();
}

void MainWindow::BuildTopBand(QWidget* client) {
  const QFont fixed12_bold = GothicFont(GothicFace::kFixedPitch, 12, FontWeight::kBold);
  auto* compose = AddButton(client, QStringLiteral("SpeedButton1"), QStringLiteral("レース名"),
                            QRect(4, 5, 61, 20));
  compose->setFont(fixed12_bold);
  connect(compose, &QPushButton::clicked, this, &MainWindow::SpeedButton1Click);

  race_name_ = AddTextField(client, QStringLiteral("ERaceName"), QRect(72, 4, 449, 24),
                            core::kRaceNameTypingLimit,
                            GothicFont(GothicFace::kFixedPitch, 16, FontWeight::kBold));
  // Only user edits reach the sheet. SetBytes from OnSheetChanged emits no BytesEdited, so a
  // change coming from the sheet is not sent back to it.
  connect(race_name_, &Cp932LineEdit::BytesEdited, this,
          [this](const core::Cp932String& text) { Run([&] { sheet_.SetRaceName(text); }); });

  AddLabel(client, QStringLiteral("Label4"), QStringLiteral("寸評"), QPoint(38, 45), fixed12_bold);
  // The comment field has no typing limit, unlike the race name and the bet names.
  comment_ = AddTextField(client, QStringLiteral("ESun"), QRect(72, 40, 449, 20),
                          Cp932LineEdit::kNoLimit, GothicFont(GothicFace::kProportional, 12));
  connect(comment_, &Cp932LineEdit::BytesEdited, this,
          [this](const core::Cp932String& text) { Run([&] { sheet_.SetComment(text); }); });
}

void MainWindow::BuildRows(QWidget* client) {
  const QFont fixed12 = GothicFont(GothicFace::kFixedPitch, 12);
  const QFont fixed12_bold = GothicFont(GothicFace::kFixedPitch, 12, FontWeight::kBold);
  const QFont fixed16_bold = GothicFont(GothicFace::kFixedPitch, 16, FontWeight::kBold);

  AddFrame(client, QRect(4, 68, 397, 485));
  AddLabel(client, {}, QStringLiteral("名称"), QPoint(120, 75), fixed12_bold);
  AddLabel(client, {}, QStringLiteral("オッズ"), QPoint(224, 75), fixed12_bold);
  AddLabel(client, {}, QStringLiteral("枚数"), QPoint(336, 75), fixed12_bold);

  // Row numbers run from 1 to 18, while rows_ and kRowTop are indexed from 0.
  for (int row = 1; row <= kRowCount; ++row) {
    const int top = kRowTop[row - 1];
    const QString nn = TwoDigits(row);
    RowControls& controls = rows_[row - 1];

    // The caption and object name come from TwoDigits: row 3 gets the caption "03" and the name
    // "CB03".
    controls.included = Named(new QCheckBox(nn, client), QStringLiteral("CB") + nn);
    controls.included->setGeometry(16, top, 41, 17);
    controls.included->setFont(fixed16_bold);
    // clicked fires only for user clicks, not for the setChecked in RepaintRow, so repainting
    // never runs CBnnClick.
    connect(controls.included, &QCheckBox::clicked, this,
            [this, row](bool checked) { CBnnClick(row, checked); });

    // For row 3 the name field is "E03a", the odds field "E03b" and the count field "E03c".
    controls.name = AddTextField(client, QStringLiteral("E%1a").arg(nn), QRect(56, top, 153, 20),
                                 core::kBetNameTypingLimit, fixed12);
    connect(
        controls.name, &Cp932LineEdit::BytesEdited, this,
        [this, row](const core::Cp932String& text) { Run([&] { sheet_.SetBetName(row, text); }); });

    controls.odds = AddValueField(client, QStringLiteral("E%1b").arg(nn), QRect(216, top, 57, 24),
                                  kOddsColour, fixed16_bold);
    // The edit button's name uses the unpadded row number: row 3 is "SB3".
    controls.edit = AddButton(client, QStringLiteral("SB%1").arg(row), QStringLiteral("編集"),
                              QRect(280, top, 33, 22));
    // The row is captured by value, so each button acts on its own row.
    connect(controls.edit, &QPushButton::clicked, this, [this, row] { SBnClick(row); });
    controls.count = AddValueField(client, QStringLiteral("E%1c").arg(nn), QRect(328, top, 41, 24),
                                   kCountColour, fixed16_bold);
    AddLabel(client, {}, QStringLiteral("枚"), QPoint(376, top), fixed16_bold);
  }
}

void MainWindow::BuildRightColumn(QWidget* client) {
  const QFont fixed16_bold = GothicFont(GothicFace::kFixedPitch, 16, FontWeight::kBold);
  AddFrame(client, QRect(408, 68, 113, 357));
  AddFrame(client, QRect(408, 432, 113, 121));

  auto* names_in_turn = AddButton(client, QStringLiteral("SBMRenzoku"),
                                  QStringLiteral("名称連続入力"), QRect(416, 76, 97, 33));
  // Disabled, like the matching item in the prepare menu.
  names_in_turn->setEnabled(false);  // never enabled, no action
  auto* odds_in_turn = AddButton(client, QStringLiteral("SBORenzoku"),
                                 QStringLiteral("オッズ連続入力"), QRect(416, 110, 97, 33));
  odds_in_turn->setFont(GothicFont(GothicFace::kProportional, 12, FontWeight::kBold));
  connect(odds_in_turn, &QPushButton::clicked, this, &MainWindow::SBORenzokuClick);

  // The four ClickLabels feed label_sequence_ only; none of them changes the sheet.
  auto* target_label = AddLabel<ClickLabel>(client, QStringLiteral("Label2"),
                                            QStringLiteral("目標"), QPoint(416, 177), fixed16_bold);
  connect(target_label, &ClickLabel::Clicked, this, &MainWindow::Label2Click);
  target_ =
      Named(new StepOnlySpinBox(core::kTargetMin, core::kTargetMax, core::kTargetStep, client),
            QStringLiteral("EMokuhyo"));
  target_->setGeometry(424, 196, 65, 26);
  target_->setFont(fixed16_bold);
  // Reacts to the user's steps. OnSheetChanged blocks this signal while it shows the sheet's
  // value, so the sheet is not handed its own value back.
  connect(target_, &QSpinBox::valueChanged, this, &MainWindow::EMokuhyoChange);
  AddLabel(client, QStringLiteral("Label3"), QStringLiteral("％"), QPoint(488, 199), fixed16_bold);

  auto* run = AddButton(client, QStringLiteral("SBRun"), QStringLiteral("計算実行"),
                        QRect(416, 228, 97, 37));
  run->setFont(GothicFont(GothicFace::kProportional, 19, FontWeight::kBold));
  SetTextColour(run, QPalette::ButtonText, kRunButtonColour);
  connect(run, &QPushButton::clicked, this, &MainWindow::SBRunClick);

  auto* purchase_label = AddLabel<ClickLabel>(
      client, QStringLiteral("Label6"), QStringLiteral("購入額"), QPoint(416, 277), fixed16_bold);
  connect(purchase_label, &ClickLabel::Clicked, this, &MainWindow::Label6Click);
  // Both amounts show 0円 until RepaintAll puts in the sheet's values.
  purchase_ = AddLabel(client, QStringLiteral("LKounyu"), Yen(0), QPoint(424, 295), fixed16_bold);
  SetTextColour(purchase_, QPalette::WindowText, kAmountColour);
  auto* expected_label = AddLabel<ClickLabel>(
      client, QStringLiteral("Label7"), QStringLiteral("予想額"), QPoint(416, 318), fixed16_bold);
  connect(expected_label, &ClickLabel::Clicked, this, &MainWindow::Label7Click);
  expected_ = AddLabel(client, QStringLiteral("LMikomi"), Yen(0), QPoint(424, 335), fixed16_bold);

  auto* units_label = AddLabel<ClickLabel>(client, QStringLiteral("Label32"),
                                           QStringLiteral("口数"), QPoint(416, 369), fixed16_bold);
  connect(units_label, &ClickLabel::Clicked, this, &MainWindow::Label32Click);
  units_ = Named(new StepOnlySpinBox(core::kUnitsMin, core::kUnitsMax, core::kUnitsStep, client),
                 QStringLiteral("EKuchi"));
  units_->setGeometry(424, 388, 65, 26);
  units_->setFont(fixed16_bold);
  connect(units_, &QSpinBox::valueChanged, this, &MainWindow::EKuchiChange);
  AddLabel(client, QStringLiteral("Label29"), QStringLiteral("口"), QPoint(488, 391), fixed16_bold);

  // A pointer-to-member handler lets one loop create and connect the four lower buttons.
  struct Button {
    const char* name;
    const char* caption;
    int top;
    void (MainWindow::*handler)();
  };
  static constexpr Button kLowerButtons[] = {
      {"SBMoku100", "目標→100％", 440, &MainWindow::SBMoku100Click},
      {"SBCheckOFF", "全チェックOFF", 468, &MainWindow::SBCheckOFFClick},
      {"SBCheckON", "全チェック ON", 490, &MainWindow::SBCheckONClick},
      {"SBMClear", "名称 ｵｰﾙｸﾘｱ", 524, &MainWindow::SBMClearClick},
  };
  for (const Button& lower : kLowerButtons) {
    auto* button = AddButton(client, QString::fromLatin1(lower.name),
                             QString::fromUtf8(lower.caption), QRect(416, lower.top, 97, 22));
    connect(button, &QPushButton::clicked, this, lower.handler);
  }
}

void MainWindow::BuildBottomBand(QWidget* client) {
  AddLabel(client, QStringLiteral("Label5"), QStringLiteral("結果"), QPoint(6, 565),
           GothicFont(GothicFace::kFixedPitch, 12, FontWeight::kBold));
  result_ = AddTextField(client, QStringLiteral("EKekka"), QRect(36, 560, 485, 20),
                         Cp932LineEdit::kNoLimit, GothicFont(GothicFace::kProportional, 12));
  connect(result_, &Cp932LineEdit::BytesEdited, this,
          [this](const core::Cp932String& text) { Run([&] { sheet_.SetResultNote(text); }); });

  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setSizeGripEnabled(false);
  // Fixed at kStatusBarHeight, the height the inspection area leaves free below it.
  bar->setFixedHeight(kStatusBarHeight);
  // A permanent label rather than showMessage(): Qt clears a status message
  // whenever a menu item is hovered, and this text changes only by calculation.
  status_text_ = Named(new QLabel(bar), QStringLiteral("StatusBar1Text"));
  // Stretch 1 gives the label the whole width of the bar.
  bar->addWidget(status_text_, 1);
}

void MainWindow::BuildInspectionArea(QWidget* client) {
  // One hidden container holds the area, so that nothing in it can be seen,
  // clicked or reached with Tab until the window is widened. Places inside it
  // are client places less its left edge.
  inspection_area_ = Named(new QWidget(client), QStringLiteral("InspectionArea"));
  // The area starts at kInspectionLeft, beyond the normal client width, and reaches the widened
  // width.
  inspection_area_->setGeometry(kInspectionLeft, 0, kWidenedOuterWidth - kInspectionLeft,
                                kClientAboveStatusBar);
  inspection_area_->hide();
  // at and rect take client coordinates: at(576, 19) places a child at (24, 19) inside the area.
  auto at = [](int x, int y) { return QPoint(x - kInspectionLeft, y); };
  auto rect = [](int x, int y, int w, int h) { return QRect(x - kInspectionLeft, y, w, h); };
  const QFont font = this->font();

  AddLabel(inspection_area_, QStringLiteral("Label34"), QStringLiteral("nowpath"), at(576, 19),
           font);
  now_path_ = AddLabel(inspection_area_, QStringLiteral("Lnowpath"), {}, at(576, 40), font);
  AddLabel(inspection_area_, QStringLiteral("Label35"), QStringLiteral("nowfilename"), at(576, 51),
           font);
  now_file_name_ =
      AddLabel(inspection_area_, QStringLiteral("Lnowfilename"), {}, at(576, 72), font);
  auto* reapply = AddButton(inspection_area_, QStringLiteral("SBLoad"),
                            QStringLiteral("← データ反映"), rect(784, 16, 89, 17));
  connect(reapply, &QPushButton::clicked, this, &MainWindow::SBLoadClick);
  // Edits in Memo1 go back to the line buffer through TakeLineBufferEdit; Memo2, which shows the
  // parsed row view, has no such handler.
  line_buffer_ = AddTextBox(inspection_area_, QStringLiteral("Memo1"), rect(576, 88, 145, 313));
  reader_scratch_ = AddTextBox(inspection_area_, QStringLiteral("Memo2"), rect(728, 88, 145, 313));
  AddLabel(inspection_area_, {}, QStringLiteral("名称"), at(640, 443), font);
  AddLabel(inspection_area_, {}, QStringLiteral("オッズ"), at(680, 443), font);
  AddLabel(inspection_area_, {}, QStringLiteral("枚数"), at(728, 443), font);
  auto* clear_race_name = AddButton(inspection_area_, QStringLiteral("SBRaceClear"),
                                    QStringLiteral("レース名 Clear"), rect(552, 538, 97, 22));
  connect(clear_race_name, &QPushButton::clicked, this, &MainWindow::SBRaceClearClick);

  // Both boxes are filled once here; OnLinesChanged keeps them in step from then on.
  ShowLines(line_buffer_, files_.line_buffer.Lines());
  ShowLines(reader_scratch_, files_.parsed_row_view.Lines());
  files_.line_buffer.AddObserver(this);
  files_.parsed_row_view.AddObserver(this);
  // Connected after the first fill, so putting the buffer into the box does not count as a user
  // edit.
  connect(line_buffer_, &QPlainTextEdit::textChanged, this, &MainWindow::TakeLineBufferEdit);
}

void MainWindow::BuildMenus() {
  // kDisabled items are shown greyed out; kHidden items are created but not shown.
  enum class State { kEnabled, kDisabled, kHidden };
  struct Item {
    const char* caption;  // "-" is a separator
    const char* name = nullptr;
    const char* shortcut = nullptr;
    // Null leaves the item unconnected, as for the hidden options item.
    void (MainWindow::*handler)() = nullptr;
    State state = State::kEnabled;
  };
  static constexpr Item kFile[] = {
      {"新規(&N)", "N1", "Ctrl+N", &MainWindow::N1Click},
      {"開く(&O)", "Open1", "Ctrl+O", &MainWindow::Open1Click},
      {"上書き保存(&S)", "Save1", "Ctrl+S", &MainWindow::Save1Click},
      {"名前をつけて保存(&A)", "SaveAs1", nullptr, &MainWindow::SaveAs1Click},
      {"-"},
      {"Pelnaroの終了(&X)", "Q1", nullptr, &MainWindow::Q1Click},
  };
  static constexpr Item kPrepare[] = {
      {"名称連続入力", "I1", nullptr, &MainWindow::I1Click, State::kDisabled},
      {"オッズ連続入力", "O1", nullptr, &MainWindow::O1Click},
      {"-"},
      {"目標を100％に戻す", "N1001", nullptr, &MainWindow::N1001Click},
      {"全チェックOFF", "OFF1", nullptr, &MainWindow::OFF1Click},
      {"全チェックON", "ON1", nullptr, &MainWindow::ON1Click},
      {"名称オールクリア", "C1", nullptr, &MainWindow::C1Click},
      {"-"},
      {"JRAトップページを開く", "JRA2", nullptr, &MainWindow::JRA2Click},
      {"オプション", "O2", nullptr, nullptr, State::kHidden},
  };
  static constexpr Item kRun[] = {
      {"計算実行", "N4", "F9", &MainWindow::N4Click},
  };
  struct Menu {
    const char* caption;
    const char* name;
    // A span over the static item arrays lets the three menus share one loop.
    std::span<const Item> items;
  };
  static constexpr Menu kMenus[] = {
      {"ファイル(&F)", "File1", kFile},
      {"前準備(&E)", "Edit3", kPrepare},
      {"実行(&R)", "N3", kRun},
  };

  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  for (const Menu& menu_entry : kMenus) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(menu_entry.caption));
    menu->setObjectName(QString::fromLatin1(menu_entry.name));
    for (const Item& item : menu_entry.items) {
      // A separator is matched on the whole caption "-" only.
      if (QLatin1String(item.caption) == QLatin1String("-")) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QString::fromUtf8(item.caption));
      action->setObjectName(QString::fromLatin1(item.name));
      // Shortcuts act while the window is active, whichever control has focus.
      if (item.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
      if (item.handler) connect(action, &QAction::triggered, this, item.handler);
      action->setEnabled(item.state != State::kDisabled);
      action->setVisible(item.state != State::kHidden);
    }
  }
  // Added after the loop, so the help menu is the last on the bar.
  QMenu* help = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
  help->setObjectName(QStringLiteral("Help1"));
  // In the help tree only the maker item runs a command.
  connect(AddHelpTree(help), &QAction::triggered, this, &MainWindow::MakerPage1Click);
}

void MainWindow::SetTabOrder() {
  // Tab goes through the race name, the 18 names from top to bottom, then the 18 checkboxes, the
  // target, units, comment and result. The odds and count fields and the buttons are left out.
  QList<QWidget*> order{race_name_};
  for (const RowControls& row : rows_) order.append(row.name);
  for (const RowControls& row : rows_) order.append(row.included);
  order.append({target_, units_, comment_, result_});
  // Each call links one pair, so n widgets take n - 1 calls.
  for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void MainWindow::FormCreate() {
  program_folder_ = ProgramFolder();
  // The program folder is shown with its trailing '/'.
  ShowLabelText(now_path_, program_folder_);
  // The file dialogs start in the same folder: their port was given it.
  ShowLabelText(now_file_name_, QFile::decodeName(sheet_.CurrentFilePath().c_str()));
}

void MainWindow::WidenWindow() {
  // The frame width is the outer width less the client width, so the client width set next plus
  // the frame comes to kWidenedOuterWidth.
  const int frame_width = frameGeometry().width() - geometry().width();
  // The height stays as it is.
  setFixedSize(kWidenedOuterWidth - frame_width, height());
  inspection_area_->show();
  // widened_ keeps ClickSequenceLabel from widening the window a second time.
  widened_ = true;
}

void MainWindow::OnLinesChanged(const file::LineBuffer& buffer) {
  // Any buffer other than the line buffer is taken to be the parsed row view, the only other one
  // observed.
  QPlainTextEdit* box = &buffer == &files_.line_buffer ? line_buffer_ : reader_scratch_;
  // Blocked so that refreshing the box does not fire textChanged and call TakeLineBufferEdit.
  const QSignalBlocker quiet(box);
  ShowLines(box, buffer.Lines());
}

// The user edited `Memo1`: the edited lines become the line buffer, which
// "← データ反映" reads. A line the user left alone keeps its bytes, even
// bytes that show as U+FFFD; a character with no code page 932 form is refused.
void MainWindow::TakeLineBufferEdit() {
  const std::optional<std::vector<core::Cp932String>> lines =
      EditedLines(files_.line_buffer.Lines(), line_buffer_->toPlainText());
  if (!lines) {
    // Put the buffer back as it was, the cursor as near its place as it goes.
    const int position = line_buffer_->textCursor().position();
    // Blocked so that the restore does not come back here as a new edit.
    const QSignalBlocker quiet(line_buffer_);
    ShowLines(line_buffer_, files_.line_buffer.Lines());
    QTextCursor cursor = line_buffer_->textCursor();
    cursor.setPosition(
        std::min(position, static_cast<int>(line_buffer_->document()->characterCount() - 1)));
    line_buffer_->setTextCursor(cursor);
    return;
  }
  // Unregistered while the lines are set, so the buffer's notice does not rewrite the box the user
  // is typing in and move the cursor.
  files_.line_buffer.RemoveObserver(this);
  files_.line_buffer.SetLines(*lines);
  files_.line_buffer.AddObserver(this);
}

void MainWindow::OnSheetChanged(core::SheetField field, int row) {
  using core::SheetField;
  switch (field) {
    case SheetField::kRaceName:
      race_name_->SetBytes(sheet_.RaceName());
      break;
    case SheetField::kComment:
      comment_->SetBytes(sheet_.Comment());
      break;
    case SheetField::kResultNote:
      result_->SetBytes(sheet_.ResultNote());
      break;
    case SheetField::kTargetPercent: {
      // Blocked so that showing the sheet's target does not run EMokuhyoChange and set it again.
      const QSignalBlocker quiet(target_);
      target_->setValue(sheet_.TargetPercent());
      break;
    }
    case SheetField::kUnits: {
      const QSignalBlocker quiet(units_);
      units_->setValue(sheet_.Units());
      break;
    }
    // Every per-row field repaints the whole row given in `row`.
    case SheetField::kIncluded:
    case SheetField::kBetName:
    case SheetField::kOddsText:
    case SheetField::kCountText:
      RepaintRow(row);
      break;
    case SheetField::kPurchaseAmount:
      ShowLabelText(purchase_, Yen(sheet_.PurchaseAmount()));
      break;
    case SheetField::kExpectedAmount:
      ShowLabelText(expected_, Yen(sheet_.ExpectedAmount()));
      break;
    case SheetField::kStatusMessage:
      // The status message is decoded as UTF-8, unlike the code page 932 fields.
      status_text_->setText(QString::fromStdString(sheet_.StatusMessage()));
      break;
    case SheetField::kDocumentState:
      // The title and the shown file name are updated together from the one notice.
      setWindowTitle(QString::fromStdString(sheet_.WindowTitle()));
      ShowLabelText(now_file_name_, QFile::decodeName(sheet_.CurrentFilePath().c_str()));
      break;
  }
}

void MainWindow::RepaintRow(int row) {
  const core::BetRow& values = sheet_.Row(row);
  const RowControls& controls = rows_[row - 1];
  {
    // The blocker lasts only for this block, so signals from the row's other controls are not held
    // back.
    const QSignalBlocker quiet(controls.included);
    controls.included->setChecked(values.included);
  }
  controls.name->SetBytes(values.bet_name);
  ShowIfChanged(controls.odds, DecodeCp932(values.odds_text));
  ShowIfChanged(controls.count, DecodeCp932(values.count_text));
  // A row that is left out shows its odds and count greyed out; SetTextColour leaves the disabled
  // colours alone.
  controls.odds->setEnabled(values.included);
  controls.count->setEnabled(values.included);
}

void MainWindow::RepaintAll() {
  using core::SheetField;
  for (SheetField field :
       {SheetField::kRaceName, SheetField::kComment, SheetField::kResultNote,
        SheetField::kTargetPercent, SheetField::kUnits, SheetField::kPurchaseAmount,
        SheetField::kExpectedAmount, SheetField::kStatusMessage, SheetField::kDocumentState}) {
    // 0 stands for no row; none of these cases reads it.
    OnSheetChanged(field, 0);
  }
  // Rows are painted on their own, because the per-row cases need a row number.
  for (int row = 1; row <= kRowCount; ++row) RepaintRow(row);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery()) {
    event->accept();
  } else {
    // Ignoring the event keeps the window open when the query says no.
    event->ignore();
  }
}

// A Save that fails for a Yes keeps the window open, with the report shown.
bool MainWindow::FormCloseQuery() {
  // Stays false when the command ends early, and the window then stays open.
  bool may_close = false;
  Run([this, &may_close] { may_close = file_commands_.FormCloseQuery(); });
  return may_close;
}

void MainWindow::SBRunClick() {
  // The calculation works on the sheet directly; the window repaints only from the sheet's
  // notices.
  Run([this] { core::CalculateCounts(sheet_); });
}

void MainWindow::N4Click() {
  // F9 and the menu item run the same calculation as the button.
  SBRunClick();
}

void MainWindow::EMokuhyoChange(int percent) {
  // The sheet runs the calculation itself when the target changes.
  Run([this, percent] { sheet_.SetTargetPercent(percent); });
}

void MainWindow::EKuchiChange(int units) {
  Run([this, units] { sheet_.SetUnits(units); });
}

void MainWindow::CBnnClick(int row, bool checked) {
  // The sheet runs the row check action: the row repaints, the sheet is marked.
  Run([this, row, checked] { sheet_.SetIncluded(row, checked); });
}

void MainWindow::CreateDialogs() {
  // A second call does nothing. The dialogs exist only after this call, which RunApplication makes
  // once the window is built.
  if (odds_keypad_dialog_ != nullptr) return;
  odds_keypad_dialog_ = new OddsKeypadDialog(odds_entry_, port_, this);
  race_name_dialog_ = new RaceNameDialog(race_name_composer_, port_, this);
}

void MainWindow::SpeedButton1Click() {
  // The dialog writes the race name itself on "適用する"; how it was closed
  // does not matter here.
  if (race_name_dialog_ == nullptr) return;
  // exec blocks in a nested event loop until the dialog closes.
  Run([this] { race_name_dialog_->exec(); });
  // Without a window manager nothing gives the keyboard back, and the
  // shortcuts would stay dead until the window is clicked.
  activateWindow();
}

void MainWindow::Q1Click() {
  // close() goes through closeEvent, so quitting from the menu asks the same question as the
  // window's close button.
  close();
}

// A menu item that shares its button's command only runs the button's handler.
void MainWindow::O1Click() {
  SBORenzokuClick();
}
void MainWindow::OFF1Click() {
  SBCheckOFFClick();
}
void MainWindow::ON1Click() {
  SBCheckONClick();
}
void MainWindow::C1Click() {
  SBMClearClick();
}

void MainWindow::N1Click() {
  // Each file command runs inside Run on file_commands_, like every other command of the window.
  Run([this] { file_commands_.N1Click(); });
}
void MainWindow::Open1Click() {
  Run([this] { file_commands_.Open1Click(); });
}
void MainWindow::Save1Click() {
  Run([this] { file_commands_.Save1Click(); });
}
void MainWindow::SaveAs1Click() {
  Run([this] { file_commands_.SaveAs1Click(); });
}
void MainWindow::SBLoadClick() {
  Run([this] { file_commands_.SBLoadClick(); });
}

void MainWindow::I1Click() {}  // stays disabled: no action

// The target-back-to-100 item sets the target itself rather than running the
// button's handler.
void MainWindow::N1001Click() {
  Run([this] { app::N1001Click(sheet_); });
}
void MainWindow::SBMoku100Click() {
  // The button runs its own command, separate from the menu item's.
  Run([this] { app::SBMoku100Click(sheet_); });
}
void MainWindow::SBCheckOFFClick() {
  Run([this] { app::SBCheckOFFClick(sheet_); });
}
void MainWindow::SBCheckONClick() {
  Run([this] { app::SBCheckONClick(sheet_); });
}
void MainWindow::SBMClearClick() {
  Run([this] { app::SBMClearClick(sheet_, port_); });
}
void MainWindow::SBRaceClearClick() {
  Run([this] { app::SBRaceClearClick(sheet_, port_); });
}

void MainWindow::JRA2Click() {
  // These two link commands are called directly, not through Run.
  app::JRA2Click(port_);
}
void MainWindow::MakerPage1Click() {
  app::MakerPage1Click(port_);
}

void MainWindow::ClickSequenceLabel(app::SequenceLabel label) {
  // Each label click goes to label_sequence_; the window widens only once, on the first kYes.
  if (label_sequence_.Click(label) == app::WidenWindow::kYes && !widened_) WidenWindow();
}
void MainWindow::Label2Click() {
  ClickSequenceLabel(app::SequenceLabel::kTarget);
}
void MainWindow::Label6Click() {
  ClickSequenceLabel(app::SequenceLabel::kPurchaseAmount);
}
void MainWindow::Label7Click() {
  ClickSequenceLabel(app::SequenceLabel::kExpectedAmount);
}
void MainWindow::Label32Click() {
  ClickSequenceLabel(app::SequenceLabel::kUnits);
}

void MainWindow::SBORenzokuClick() {
  // Both keypad commands act on odds_entry_, the state the keypad dialog was built on.
  Run([this] { odds_entry_.SBORenzokuClick(); });
}
void MainWindow::SBnClick(int row) {
  Run([this, row] { odds_entry_.SBRowClick(row); });
}

}  // namespace pelnaro::ui

#include "ui/race_name_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <utility>

#include "core/cp932.h"
#include "ui/command_runner.h"
#include "ui/cp932_line_edit.h"
#include "ui/fonts.h"
#include "ui/widget_building.h"

namespace pelnaro::ui {
namespace {

using app::ComposerList;
using app::CourseKind;

const QColor kComposeButtonColour(255, 0, 0);

// Every drop-down list is as tall as a 16-pixel text needs.
constexpr int kListHeight = 24;
// Items shown at once in an open list before it scrolls.
constexpr int kVisibleListItems = 12;

struct ListPlace {
  const char* name;
  QPoint at;
  int width;
};
// Indexed by ComposerList.
constexpr ListPlace kListPlaces[app::kComposerListCount] = {
    {"CB_a1", {24, 56}, 81},  {"CB_a2", {104, 56}, 65}, {"CB_a3", {168, 56}, 65},
    {"CB_a4", {232, 56}, 65}, {"CB_b1", {80, 112}, 81}, {"CB_b2", {80, 144}, 81},
    {"CB_c", {176, 112}, 65}, {"CB_d", {112, 216}, 81},
};

enum class LabelLook { kDefault, kHeading };
struct LabelPlace {
  const char* name;
  const char* caption;
  QPoint at;
  LabelLook look;
};
constexpr LabelPlace kLabels[] = {
    {"Label10", "各項目を入力してください", {8, 8}, LabelLook::kDefault},
    {"Label8", "年月日", {34, 38}, LabelLook::kHeading},
    {"Label5", "レース", {186, 94}, LabelLook::kHeading},
    {"Label3", "記念レース名", {26, 190}, LabelLook::kHeading},
    {"Label4", "※省略可能", {280, 192}, LabelLook::kDefault},
    {"Label7", "馬券の買い方", {26, 222}, LabelLook::kHeading},
    {"Label6", "※省略可能", {200, 224}, LabelLook::kDefault},
    {"Label9", "レース名", {10, 302}, LabelLook::kHeading},
    {"Label2",
     "例： 2014年02月02日(日) 東京11R 根岸ステークス ワイド",
     {8, 360},
     LabelLook::kDefault},
    {"Label1", "※自由入力もできます", {8, 376}, LabelLook::kDefault},
};

QFont HeadingFont() {
  return GothicFont(GothicFace::kFixedPitch, 12, FontWeight::kBold);
}

QFont InputFont() {
  return GothicFont(GothicFace::kFixedPitch, 16, FontWeight::kBold);
}

QComboBox& At(std::array<QComboBox*, app::kComposerListCount>& lists, ComposerList which) {
  return *lists[static_cast<std::size_t>(which)];
}

constexpr ComposerList kAllLists[] = {
    ComposerList::kYear,       ComposerList::kMonth,         ComposerList::kDay,
    ComposerList::kWeekday,    ComposerList::kCentralCourse, ComposerList::kLocalCourse,
    ComposerList::kRaceNumber, ComposerList::kBetType,
};

}  // namespace

template <typename Action>
void RaceNameDialog::Run(Action&& action) {
  RunCommand(port_, std::forward<Action>(action));
}

RaceNameDialog::RaceNameDialog(app::RaceNameComposer& composer, app::UserPort& port,
                               QWidget* parent)
    : QDialog(parent), composer_(composer), port_(port) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("レース名入力"));
  // A fixed dialog border with the close box only.
  SetUpFixedDialog(this, kClientWidth, kClientHeight);
  AddFrame(this, QRect(16, 32, 385, 217));
  for (const LabelPlace& place : kLabels) {
    auto* label = new QLabel(QString::fromUtf8(place.caption), this);
    label->setObjectName(QString::fromLatin1(place.name));
    if (place.look == LabelLook::kHeading) label->setFont(HeadingFont());
    label->move(place.at);
    label->adjustSize();
  }
  BuildDateAndCourse();
  BuildTitleAndBetType();
  BuildRaceNameAndButtons();
  SetTabOrder();

  CentreOnScreen(this);
  composer_.SetView(this);
  Repaint();
}

RaceNameDialog::~RaceNameDialog() {
  composer_.SetView(nullptr);
}

void RaceNameDialog::AddList(ComposerList which) {
  const ListPlace& place = kListPlaces[static_cast<std::size_t>(which)];
  auto* list = new QComboBox(this);
  list->setObjectName(QString::fromLatin1(place.name));
  list->setEditable(false);
  list->setMaxVisibleItems(kVisibleListItems);
  // Without this the style opens a list as tall as all its items. Set on the
  // list alone: a style sheet on the dialog would stop its fonts from
  // reaching the controls inside the radio group.
  list->setStyleSheet(QStringLiteral("combobox-popup: 0;"));
  list->setFont(InputFont());
  list->setGeometry(QRect(place.at, QSize(place.width, kListHeight)));
  for (const core::Cp932String& item : composer_.List(which).Items())
    list->addItem(DecodeCp932(item));
  // Only the user's picks arrive here: Repaint blocks the signal.
  connect(list, &QComboBox::currentIndexChanged, this,
          [this, which](int index) { Run([&] { composer_.SelectItem(which, index); }); });
  lists_[static_cast<std::size_t>(which)] = list;
}

QPushButton* RaceNameDialog::AddButton(const char* name, const char* caption, const QRect& geometry,
                                       void (RaceNameDialog::*handler)()) {
  auto* button = new QPushButton(QString::fromUtf8(caption), this);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  // No button becomes the default one that Enter would press from anywhere.
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QPushButton::clicked, this, handler);
  return button;
}

void RaceNameDialog::BuildDateAndCourse() {
  for (ComposerList which :
       {ComposerList::kYear, ComposerList::kMonth, ComposerList::kDay, ComposerList::kWeekday}) {
    AddList(which);
  }
  AddButton("SpeedButton5", "今日", QRect(408, 88, 49, 25), &RaceNameDialog::SpeedButton5Click);
  AddButton("SpeedButton1", "リセット", QRect(408, 120, 49, 25),
            &RaceNameDialog::SpeedButton1Click);

  // The radio group's buttons stand one above the other, each level with its
  // racecourse list, which lies inside the group's box to its right.
  auto* group = new QGroupBox(QStringLiteral("競馬場"), this);
  group->setObjectName(QStringLiteral("RadioGroup1"));
  group->setFont(HeadingFont());
  group->setGeometry(24, 96, 145, 81);
  course_kind_ = new QButtonGroup(group);
  for (CourseKind kind : {CourseKind::kCentral, CourseKind::kLocal}) {
    const int index = static_cast<int>(kind);
    auto* button = new QRadioButton(QString::fromUtf8(app::kCourseKindCaptions[index]), group);
    button->setGeometry(6, 16 + 32 * index, 50, kListHeight);
    course_kind_->addButton(button, index);
  }
  connect(course_kind_, &QButtonGroup::idClicked, this, &RaceNameDialog::RadioGroup1Click);
  AddList(ComposerList::kCentralCourse);
  AddList(ComposerList::kLocalCourse);
  AddList(ComposerList::kRaceNumber);
}

void RaceNameDialog::BuildTitleAndBetType() {
  title_ = new Cp932LineEdit(app::kComposerTypingLimit, this);
  title_->setObjectName(QStringLiteral("E_Kinen"));
  title_->setFont(InputFont());
  title_->setGeometry(112, 184, 161, 24);
  connect(title_, &Cp932LineEdit::BytesEdited, this,
          [this](const core::Cp932String& text) { Run([&] { composer_.SetTitle(text); }); });
  AddList(ComposerList::kBetType);
}

void RaceNameDialog::BuildRaceNameAndButtons() {
  QPushButton* compose = AddButton("SpeedButton6", "上記内容でレース名作成",
                                   QRect(112, 256, 201, 41), &RaceNameDialog::SpeedButton6Click);
  compose->setFont(GothicFont(GothicFace::kProportional, 16, FontWeight::kBold));
  QPalette palette = compose->palette();
  // Active and inactive only: a disabled button keeps the greyed look.
  palette.setColor(QPalette::Active, QPalette::ButtonText, kComposeButtonColour);
  palette.setColor(QPalette::Inactive, QPalette::ButtonText, kComposeButtonColour);
  compose->setPalette(palette);

  race_name_text_ = new Cp932LineEdit(app::kComposerTypingLimit, this);
  race_name_text_->setObjectName(QStringLiteral("Edit1"));
  race_name_text_->setFont(InputFont());
  race_name_text_->setGeometry(7, 320, 450, 24);
  connect(race_name_text_, &Cp932LineEdit::BytesEdited, this,
          [this](const core::Cp932String& text) { Run([&] { composer_.SetRaceNameText(text); }); });

  apply_ = AddButton("Button1", "適用する", QRect(360, 360, 97, 41), &RaceNameDialog::Button1Click);
  apply_->setFont(GothicFont(GothicFace::kProportional, 19, FontWeight::kBold));
  apply_->setFocusPolicy(Qt::StrongFocus);

  AddButton("SBCancel", "戻る", QRect(416, 8, 41, 25), &RaceNameDialog::SBCancelClick);
}

void RaceNameDialog::SetTabOrder() {
  // The radio group is one stop: Qt's Tab enters an exclusive group at its
  // checked button only, and the arrow keys move within it.
  QList<QWidget*> order;
  for (ComposerList which :
       {ComposerList::kYear, ComposerList::kMonth, ComposerList::kDay, ComposerList::kWeekday}) {
    order.append(&At(lists_, which));
  }
  for (QAbstractButton* button : course_kind_->buttons()) order.append(button);
  order.append({&At(lists_, ComposerList::kCentralCourse), &At(lists_, ComposerList::kLocalCourse),
                &At(lists_, ComposerList::kRaceNumber), title_, &At(lists_, ComposerList::kBetType),
                race_name_text_, apply_});
  for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void RaceNameDialog::showEvent(QShowEvent* event) {
  // A spontaneous show event is the window system's (a restored window), not
  // a showing of the dialog.
  if (!event->spontaneous()) {
    FormShow();
    // Each showing starts at the first list, never on "適用する", where an
    // Enter would at once apply the emptied race name text.
    At(lists_, ComposerList::kYear).setFocus();
  }
  QDialog::showEvent(event);
}

void RaceNameDialog::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();  // Esc closes nothing here
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Reaches the dialog from whichever control has the focus; only on
    // `Button1` itself does it press the button.
    if (focusWidget() == apply_) apply_->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void RaceNameDialog::Repaint() {
  for (ComposerList which : kAllLists) {
    QComboBox& list = At(lists_, which);
    const QSignalBlocker quiet(&list);
    list.setCurrentIndex(composer_.List(which).Selection());
    list.setEnabled(composer_.ListEnabled(which));
  }
  {
    const QSignalBlocker quiet(course_kind_);
    course_kind_->button(static_cast<int>(composer_.SelectedCourseKind()))->setChecked(true);
  }
  // SetBytes reports no edit, and the edits' own change signals must keep
  // running: their typing check follows the text through them.
  title_->SetBytes(composer_.Title());
  race_name_text_->SetBytes(composer_.RaceNameText());
}

void RaceNameDialog::Close() {
  close();
}

void RaceNameDialog::FormShow() {
  Run([this] { composer_.Show(); });
}

void RaceNameDialog::SpeedButton5Click() {
  Run([this] { composer_.SelectToday(); });
}

void RaceNameDialog::SpeedButton1Click() {
  Run([this] { composer_.ResetInputs(); });
}

void RaceNameDialog::RadioGroup1Click() {
  const auto kind = static_cast<CourseKind>(course_kind_->checkedId());
  Run([this, kind] { composer_.SelectCourseKind(kind); });
}

void RaceNameDialog::SpeedButton6Click() {
  Run([this] { composer_.Compose(); });
}

void RaceNameDialog::Button1Click() {
  Run([this] { composer_.Apply(); });
}

void RaceNameDialog::SBCancelClick() {
  Run([this] { composer_.Back(); });
}

}  // namespace pelnaro::ui

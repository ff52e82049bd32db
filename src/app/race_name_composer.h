#pragma once

#include <array>

#include "app/pick_list.h"
#include "app/user_port.h"
#include "core/cp932.h"
#include "core/race_sheet.h"

namespace pelnaro::app {

// The radio group's two items, by item index: "中央" (central racecourses, 0)
// and "地方" (local racecourses, 1).
enum class CourseKind { kCentral = 0, kLocal = 1 };
// UTF-8 captions of the radio group's items, indexed by CourseKind.
inline constexpr std::array<const char*, 2> kCourseKindCaptions = {"中央", "地方"};

// The composer's eight drop-down lists in tab order, each with its widget name.
enum class ComposerList {
  kYear,           // CB_a1: "2010年" to "2030年"
  kMonth,          // CB_a2: "01月" to "12月"
  kDay,            // CB_a3: "01日" to "31日", whatever the month
  kWeekday,        // CB_a4: "(日)" (Sunday) to "(土)" (Saturday)
  kCentralCourse,  // CB_b1: the 10 central racecourses
  kLocalCourse,    // CB_b2: the 15 local racecourses
  kRaceNumber,     // CB_c: "01R" to "12R"
  kBetType,        // CB_d: an empty first item, then the 8 bet types
};
inline constexpr int kComposerListCount = 8;

// First and last year of CB_a1; today's year selects item (year − kFirstListedYear).
inline constexpr int kFirstListedYear = 2010;
inline constexpr int kLastListedYear = 2030;

// Typing limit of the title (E_Kinen) and of the race name text (Edit1), in
// bytes of code page 932. It binds the keyboard only: text the composer puts
// into either field is never cut.
inline constexpr int kComposerTypingLimit = 48;

// Everything a race name is composed from. A default-constructed value holds
// the dialog's state at creation: every list with its items; month, day, both
// racecourses and race number on their first item; year, weekday and bet type
// without selection; "中央"; an empty title.
struct RaceNameInputs {
  RaceNameInputs();

  PickList& List(ComposerList which);
  const PickList& List(ComposerList which) const;

  PickList year;
  PickList month;
  PickList day;
  PickList weekday;
  PickList central_course;
  PickList local_course;
  PickList race_number;
  PickList bet_type;
  CourseKind course_kind = CourseKind::kCentral;
  core::Cp932String title;  // E_Kinen
};

// The race name built from `inputs`, in code page 932, in this order:
//  1. the texts of year, month, day and weekday, joined with nothing between;
//  2. a blank and the text of the racecourse list of the selected course kind;
//  3. the race number text, with nothing before it;
//  4. unless the title is empty, a blank and the title exactly as given;
//  5. if a bet type other than the empty first item is selected, a blank and its text.
// A list without selection gives empty text. Each blank is one ASCII space.
// Nothing is validated, trimmed or cut: the result may name an impossible date
// and may be up to 84 bytes long with a 48-byte title.
core::Cp932String ComposeRaceName(const RaceNameInputs& inputs);

// What the composer needs from its dialog.
class RaceNameComposerView {
 public:
  virtual ~RaceNameComposerView() = default;
  // Shows the composer's whole state again (selections, enabled lists, course
  // kind, title, race name text). Called after every action that changed it;
  // the view must not echo what it writes back into the composer.
  virtual void Repaint() = 0;
  // Ends the dialog's modal showing.
  virtual void Close() = 0;
};

// The race name composer's state and actions, one object for the whole run.
// Its texts are code page 932 bytes; the dialog converts at the widget
// boundary. Apply writes the sheet's race name; nothing else of the sheet is
// read or written.
class RaceNameComposer {
 public:
  // `sheet` and `port` must outlive the composer.
  RaceNameComposer(core::RaceSheet& sheet, UserPort& port);
  RaceNameComposer(const RaceNameComposer&) = delete;
  RaceNameComposer& operator=(const RaceNameComposer&) = delete;

  // The dialog showing this state, or nullptr; it must stay valid while set.
  void SetView(RaceNameComposerView* view) { view_ = view; }

  const RaceNameInputs& Inputs() const { return inputs_; }
  const PickList& List(ComposerList which) const { return inputs_.List(which); }
  CourseKind SelectedCourseKind() const { return inputs_.course_kind; }
  // Only the racecourse list of the kind not selected is disabled; it keeps
  // its selection.
  bool ListEnabled(ComposerList which) const;
  const core::Cp932String& Title() const { return inputs_.title; }           // E_Kinen
  const core::Cp932String& RaceNameText() const { return race_name_text_; }  // Edit1

  // The user's own edits, passed on by the widgets. They do nothing further
  // (a changed day leaves the weekday alone) and repaint nothing.
  // `index` is kNoSelection or an item index of that list.
  void SelectItem(ComposerList which, int index);
  void SetTitle(const core::Cp932String& text);
  void SetRaceNameText(const core::Cp932String& text);

  // FormShow, each time the dialog is shown: "今日", then empty the race name
  // text and the title. Course kind, racecourses, race number and bet type
  // keep what they held.
  void Show();
  // SpeedButton5Click, "今日": reads the clock once; selects the year only
  // when it lies from 2010 to 2030 (else the year list is left as it was),
  // and the month, day and weekday always.
  void SelectToday();
  // The composer's own SpeedButton1Click, "リセット" (not the main window's
  // handler of that name, which opens the composer): "今日", empty the title,
  // first item of both racecourse lists, race number and bet type, "中央",
  // empty the race name text.
  void ResetInputs();
  // RadioGroup1Click with the item now selected: enables the racecourse list
  // of that kind and disables the other.
  void SelectCourseKind(CourseKind kind);
  // SpeedButton6Click, "上記内容でレース名作成": the race name text :=
  // ComposeRaceName of the inputs, replacing what it held.
  void Compose();
  // Button1Click, "適用する": the sheet's race name := the race name text,
  // whole (a change only when it differs), then closes the dialog.
  void Apply();
  // SBCancelClick, "戻る": closes the dialog; the race name stays as it was.
  // The close box needs no call: it closes the dialog the same way.
  void Back();

 private:
  // The date part of "今日", without repainting.
  void TakeTodaysDate();
  void Repaint();

  core::RaceSheet& sheet_;
  UserPort& port_;
  RaceNameComposerView* view_ = nullptr;
  RaceNameInputs inputs_;
  core::Cp932String race_name_text_;  // Edit1
};

}  // namespace pelnaro::app

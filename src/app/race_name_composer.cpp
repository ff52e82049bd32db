/*
 * Builds the race name composer's lists and composes a race name from their selections, all as
 * code page 932 bytes. The item texts are encoded once, when RaceNameInputs is constructed, so
 * ComposeRaceName only joins selected texts, blanks and the title. RaceNameComposer owns one
 * RaceNameInputs and the race name text, changes them in its action methods and repaints the view
 * when one is set; only Apply writes to the sheet. Show, SelectToday and ResetInputs all take the
 * date from one reading of the port's clock.
 */
#include "app/race_name_composer.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelnaro::app {
namespace {

using core::Cp932String;

// The item texts are written here once, in UTF-8, and held as code page 932
// so that composing never converts and a typed title passes through as bytes.
Cp932String Encode(std::string_view utf8) {
  std::optional<Cp932String> cp932 = core::Utf8ToCp932(utf8);
  // Encode is only given the literal items below, so an item without a code page 932 form is
  // treated as a logic_error rather than skipped.
  if (!cp932) throw std::logic_error("list item without a code page 932 form");
  return *cp932;
}

std::vector<Cp932String> EncodeAll(std::initializer_list<std::string_view> utf8_items) {
  std::vector<Cp932String> items;
  for (std::string_view item : utf8_items) items.push_back(Encode(item));
  return items;
}

// "01月" style items: `first` to `last`, zero-padded to `width` digits, then `suffix`.
std::vector<Cp932String> NumberedItems(int first, int last, std::size_t width,
                                       std::string_view suffix_utf8) {
  const Cp932String suffix = Encode(suffix_utf8);
  std::vector<Cp932String> items;
  for (int n = first; n <= last; ++n) {
    std::string digits = std::to_string(n);
    // Pads on the left: day 7 with width 2 becomes "07" and then "07日"; year 2010 with width 4 is
    // already wide enough and is left alone.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    items.push_back(digits + suffix);
  }
  return items;
}

constexpr char kBlank = ' ';

}  // namespace

// The year list holds 2010 to 2030, 21 items, with no selection until a date is taken; bet type
// starts unselected, which composes the same as its empty item 0.
RaceNameInputs::RaceNameInputs()
    : year(NumberedItems(kFirstListedYear, kLastListedYear, 4, "年"), kNoSelection),
      month(NumberedItems(1, 12, 2, "月"), 0),
      day(NumberedItems(1, 31, 2, "日"), 0),
      weekday(EncodeAll({"(日)", "(月)", "(火)", "(水)", "(木)", "(金)", "(土)"}), kNoSelection),
      central_course(EncodeAll({"札幌", "函館", "福島", "新潟", "東京", "中山", "中京", "京都",
                                "阪神", "小倉"}),
                     0),
      local_course(EncodeAll({"帯広", "門別", "盛岡", "水沢", "浦和", "大井", "川崎", "船橋",
                              "名古屋", "笠松", "金沢", "園田", "姫路", "高知", "佐賀"}),
                   0),
      race_number(NumberedItems(1, 12, 2, "R"), 0),
      bet_type(
          EncodeAll({"", "単勝", "複勝", "枠連", "馬連", "馬単", "ワイド", "三連複", "三連単"}),
          kNoSelection) {}

const PickList& RaceNameInputs::List(ComposerList which) const {
  switch (which) {
    case ComposerList::kYear:
      return year;
    case ComposerList::kMonth:
      return month;
    case ComposerList::kDay:
      return day;
    case ComposerList::kWeekday:
      return weekday;
    case ComposerList::kCentralCourse:
      return central_course;
    case ComposerList::kLocalCourse:
      return local_course;
    case ComposerList::kRaceNumber:
      return race_number;
    case ComposerList::kBetType:
      return bet_type;
  }
  // Reached only for a value outside the enumerators, such as one produced by a cast.
  throw std::out_of_range("no such composer list");
}

PickList& RaceNameInputs::List(ComposerList which) {
  // Shares the const overload's switch; the returned reference names a member of this non-const
  // object, so the cast only gives back its own type.
  return const_cast<PickList&>(static_cast<const RaceNameInputs&>(*this).List(which));
}

Cp932String ComposeRaceName(const RaceNameInputs& inputs) {
  Cp932String name =
      inputs.year.Text() + inputs.month.Text() + inputs.day.Text() + inputs.weekday.Text();
  name += kBlank;
  name += inputs.course_kind == CourseKind::kCentral ? inputs.central_course.Text()
                                                     : inputs.local_course.Text();
  name += inputs.race_number.Text();
  // With an empty title and bet type item 0, the name ends right after the race number, for
  // example "東京11R", with no trailing blank.
  if (!inputs.title.empty()) {
    name += kBlank;
    name += inputs.title;
  }
  // Item 0 is the empty "no bet type" item: it adds nothing, not even the blank.
  if (inputs.bet_type.Selection() > 0) {
    name += kBlank;
    name += inputs.bet_type.Text();
  }
  return name;
}

RaceNameComposer::RaceNameComposer(core::RaceSheet& sheet, UserPort& port)
    : sheet_(sheet), port_(port) {}

bool RaceNameComposer::ListEnabled(ComposerList which) const {
  switch (which) {
    case ComposerList::kCentralCourse:
      return inputs_.course_kind == CourseKind::kCentral;
    case ComposerList::kLocalCourse:
      return inputs_.course_kind == CourseKind::kLocal;
    // Every list other than the two racecourse lists is always enabled.
    default:
      return true;
  }
}

void RaceNameComposer::SelectItem(ComposerList which, int index) {
  // Select throws std::out_of_range for a bad index before changing anything, and no repaint
  // follows either way.
  inputs_.List(which).Select(index);
}

void RaceNameComposer::SetTitle(const Cp932String& text) {
  inputs_.title = text;
}

void RaceNameComposer::SetRaceNameText(const Cp932String& text) {
  race_name_text_ = text;
}

void RaceNameComposer::Show() {
  // The date is taken first and both texts are emptied before the single repaint, so the view
  // never shows a half-reset state.
  TakeTodaysDate();
  race_name_text_.clear();
  inputs_.title.clear();
  Repaint();
}

void RaceNameComposer::SelectToday() {
  TakeTodaysDate();
  Repaint();
}

void RaceNameComposer::TakeTodaysDate() {
  // One reading, so that a showing just before midnight cannot mix two dates.
  const CalendarDate today = port_.Today();
  // Outside the listed years the year list keeps its previous selection, which may still be
  // kNoSelection; 2031 leaves it alone, while 2015 selects item 5.
  if (today.year >= kFirstListedYear && today.year <= kLastListedYear) {
    inputs_.year.Select(today.year - kFirstListedYear);
  }
  // Items start at 0 while the port's month and day start at 1, so month 1 selects "01月"; a month
  // outside 1 to 12 or a day outside 1 to 31 makes Select throw.
  inputs_.month.Select(today.month - 1);
  inputs_.day.Select(today.day - 1);
  // Weekday 0 is Sunday, matching item 0 "(日)", so no offset is needed.
  inputs_.weekday.Select(today.weekday);
}

void RaceNameComposer::ResetInputs() {
  TakeTodaysDate();
  inputs_.title.clear();
  inputs_.central_course.Select(0);
  inputs_.local_course.Select(0);
  inputs_.race_number.Select(0);
  // Item 0 here is the empty bet type, not kNoSelection; both add nothing to the composed name.
  inputs_.bet_type.Select(0);
  inputs_.course_kind = CourseKind::kCentral;
  race_name_text_.clear();
  Repaint();
}

void RaceNameComposer::SelectCourseKind(CourseKind kind) {
  // The enabled state of the two racecourse lists is derived from the kind
  // (ListEnabled), so this is the whole course kind rule.
  inputs_.course_kind = kind;
  Repaint();
}

void RaceNameComposer::Compose() {
  // Replaces whatever the user had typed into the race name text.
  race_name_text_ = ComposeRaceName(inputs_);
  Repaint();
}

void RaceNameComposer::Apply() {
  // Writes the race name text as it stands, even if Compose was never called or the text was
  // edited by hand afterwards.
  sheet_.SetRaceName(race_name_text_);
  // Without a view nothing closes, but the sheet has already been written.
  if (view_ != nullptr) view_->Close();
}

void RaceNameComposer::Back() {
  if (view_ != nullptr) view_->Close();
}

// Repainting is skipped when no view is set, so the composer can be driven without a dialog.
void RaceNameComposer::Repaint() {
  if (view_ != nullptr) view_->Repaint();
}

}  // namespace pelnaro::app

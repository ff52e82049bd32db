/*
 * Checks how race names are built from the pick lists and the title, and how the composer dialog
 * logic drives those inputs. ComposeRaceName is tested as a plain function over RaceNameInputs.
 * RaceNameComposer is tested through ComposerFixture, which wires it to a fake sheet, a
 * FakeUserPort whose today value acts as the clock, and a RecordingView that counts repaints and
 * closes. Selections are list indices, so each date is given as the indices of its year, month,
 * day and weekday items. Names are compared after conversion from CP932 to UTF-8 unless the raw
 * bytes matter.
 */
#include "app/race_name_composer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/cp932.h"
#include "support/fake_user_port.h"
#include "support/sheet_fakes.h"

namespace pelnaro::app {
namespace {

using core::Cp932String;
using testing::FakeUserPort;
using testing::SheetFixture;

// Unwraps the optional with value(), so a literal with no CP932 form stops the test with
// std::bad_optional_access instead of passing silently.
Cp932String Cp932(const std::string& utf8) {
  return core::Utf8ToCp932(utf8).value();
}

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// A title at the 48-byte typing limit: 24 full-width characters.
const std::string kFullTitle = Repeat("題", kComposerTypingLimit / 2);

// Year, month, day and weekday selections of the date lists.
struct DateSelection {
  // Each field is an index into its list or kNoSelection. The year list starts at 2010, so {4, 1,
  // 1, 0} reads as 2014年, 02月, 02日 and (日).
  int year, month, day, weekday;
};

// 2014年02月02日(日): the date of the dialog's own example.
constexpr DateSelection kExampleDate{4, 1, 1, 0};

// Goes through PickList::Select, so an index outside a list throws std::out_of_range, as the
// PickList test shows, while kNoSelection clears that list.
void SelectDate(RaceNameInputs& inputs, DateSelection date) {
  inputs.year.Select(date.year);
  inputs.month.Select(date.month);
  inputs.day.Select(date.day);
  inputs.weekday.Select(date.weekday);
}

// These are indices into the lists built at creation. Index 8 of the local list is 名古屋 and index 6
// of the bet types is ワイド, both checked below. Race numbers 11R and 12R sit at indices 10 and 11.
// Bet type 0 is the empty item and 8 is 三連単, the last item.
constexpr int kTokyo = 4;
constexpr int kNagoya = 8;
constexpr int kRace11 = 10;
constexpr int kRace12 = 11;
constexpr int kEmptyBetType = 0;
constexpr int kWide = 6;
constexpr int kSanrentan = 8;

// Every list is selected from these fields before composing, and kind decides which of the two
// course selections reaches the name.
struct ComposeCase {
  const char* name;
  DateSelection date;
  CourseKind kind;
  int central_course;
  int local_course;
  int race_number;
  Cp932String title;
  int bet_type;
  const char* expected;  // UTF-8
};

// The cases pin the joining rules. The date parts join with no blank, and a missing year drops its
// part. The course part always follows a blank, which is why a name with no date at all starts
// with " 札幌01R". A non-empty title and a non-empty bet type item each add a blank and their text,
// and a title of blanks is kept as it is. The day is not checked against the month.
TEST(ComposeRaceNameTest, BuildsTheNameFromItsParts) {
  const ComposeCase cases[] = {
      {"example in full", kExampleDate, CourseKind::kCentral, kTokyo, 0, kRace11,
       Cp932("根岸ステークス"), kWide, "2014年02月02日(日) 東京11R 根岸ステークス ワイド"},
      {"example without title, empty bet type item", kExampleDate, CourseKind::kCentral, kTokyo, 0,
       kRace11, "", kEmptyBetType, "2014年02月02日(日) 東京11R"},
      {"local course whatever the central list shows", kExampleDate, CourseKind::kLocal, kTokyo,
       kNagoya, kRace12, "", kEmptyBetType, "2014年02月02日(日) 名古屋12R"},
      {"no bet type selected adds no trailing blank", kExampleDate, CourseKind::kCentral, kTokyo, 0,
       kRace11, Cp932("根岸ステークス"), kNoSelection, "2014年02月02日(日) 東京11R 根岸ステークス"},
      {"year without selection starts with the month",
       {kNoSelection, 1, 1, 0},
       CourseKind::kCentral,
       kTokyo,
       0,
       kRace11,
       "",
       kNoSelection,
       "02月02日(日) 東京11R"},
      {"no date selected at all",
       {kNoSelection, kNoSelection, kNoSelection, kNoSelection},
       CourseKind::kCentral,
       0,
       0,
       0,
       "",
       kNoSelection,
       " 札幌01R"},
      {"title of only blanks kept whole", kExampleDate, CourseKind::kCentral, kTokyo, 0, kRace11,
       "  ", kSanrentan, "2014年02月02日(日) 東京11R    三連単"},
      {"impossible date composed as selected",
       {4, 1, 30, 3},
       CourseKind::kCentral,
       kTokyo,
       0,
       kRace11,
       "",
       kNoSelection,
       "2014年02月31日(水) 東京11R"},
  };
  for (const ComposeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh RaceNameInputs per case keeps selections from an earlier case out of the next one.
    RaceNameInputs inputs;
    SelectDate(inputs, c.date);
    inputs.course_kind = c.kind;
    inputs.central_course.Select(c.central_course);
    inputs.local_course.Select(c.local_course);
    inputs.race_number.Select(c.race_number);
    inputs.title = c.title;
    inputs.bet_type.Select(c.bet_type);
    EXPECT_EQ(core::Cp932ToUtf8(ComposeRaceName(inputs)), c.expected);
  }
}

TEST(ComposeRaceNameTest, PassesTitleBytesThroughUnchanged) {
  RaceNameInputs inputs;
  inputs.title = "\x82\xA0\x80\xFF";  // "あ" and two bytes that decode to nothing
  // Compared as CP932 bytes rather than through Cp932ToUtf8, since decoding would turn the
  // undecodable bytes into replacement characters. The default lists give the prefix: no year or
  // weekday is selected, month and day are at 01, the first course and race are selected, and a
  // blank comes before the title. No bet type is selected, so nothing follows the title.
  EXPECT_EQ(ComposeRaceName(inputs), Cp932("01月01日 札幌01R ") + "\x82\xA0\x80\xFF");
}

// The longest name the lists allow, with a title at the 48-byte typing limit.
RaceNameInputs LongestInputs() {
  RaceNameInputs inputs;
  SelectDate(inputs, {0, 0, 0, 0});
  inputs.course_kind = CourseKind::kLocal;
  inputs.local_course.Select(kNagoya);
  inputs.title = Cp932(kFullTitle);
  inputs.bet_type.Select(7);  // 三連複
  return inputs;
}

// In CP932 the date 2010年01月01日(日) is 18 bytes and 名古屋01R is 9. Adding three blanks, the 48-byte
// title and 6 bytes for 三連複 gives 18 + 1 + 9 + 1 + 48 + 1 + 6 = 84.
TEST(ComposeRaceNameTest, LongestNameIs84Bytes) {
  const Cp932String name = ComposeRaceName(LongestInputs());
  EXPECT_EQ(name.size(), 84u);
  EXPECT_EQ(core::Cp932ToUtf8(name), "2010年01月01日(日) 名古屋01R " + kFullTitle + " 三連複");
}

// Pins what a new RaceNameInputs holds: item counts, first and last items, and the starting
// selection, which is kNoSelection only for year, weekday and bet type.
TEST(RaceNameInputsTest, ListsAtCreation) {
  struct ListCase {
    ComposerList list;
    std::size_t count;
    const char* first;
    const char* last;
    int selection;
  };
  const ListCase cases[] = {
      {ComposerList::kYear, 21, "2010年", "2030年", kNoSelection},
      {ComposerList::kMonth, 12, "01月", "12月", 0},
      {ComposerList::kDay, 31, "01日", "31日", 0},
      {ComposerList::kWeekday, 7, "(日)", "(土)", kNoSelection},
      {ComposerList::kCentralCourse, 10, "札幌", "小倉", 0},
      {ComposerList::kLocalCourse, 15, "帯広", "佐賀", 0},
      {ComposerList::kRaceNumber, 12, "01R", "12R", 0},
      {ComposerList::kBetType, 9, "", "三連単", kNoSelection},
  };
  const RaceNameInputs inputs;
  for (const ListCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.list));
    const PickList& list = inputs.List(c.list);
    ASSERT_EQ(list.Items().size(), c.count);
    EXPECT_EQ(core::Cp932ToUtf8(list.Items().front()), c.first);
    EXPECT_EQ(core::Cp932ToUtf8(list.Items().back()), c.last);
    EXPECT_EQ(list.Selection(), c.selection);
  }
  EXPECT_EQ(inputs.course_kind, CourseKind::kCentral);
  EXPECT_EQ(core::Cp932ToUtf8(inputs.local_course.Items()[kNagoya]), "名古屋");
  EXPECT_EQ(core::Cp932ToUtf8(inputs.bet_type.Items()[kWide]), "ワイド");
}

TEST(PickListTest, RefusesAnIndexOutsideItsItemsAndKeepsTheSelection) {
  // Two items with index 1 selected. Refused indices throw and leave the selection on "b", while
  // kNoSelection is accepted and gives an empty text.
  PickList list({"a", "b"}, 1);
  EXPECT_THROW(list.Select(2), std::out_of_range);
  EXPECT_THROW(list.Select(-2), std::out_of_range);
  EXPECT_EQ(list.Text(), "b");
  list.Select(kNoSelection);
  EXPECT_EQ(list.Text(), "");
}

// Counts calls instead of drawing, so tests can check that an action repaints or closes exactly
// once.
class RecordingView : public RaceNameComposerView {
 public:
  void Repaint() override { ++repaints; }
  void Close() override { ++closes; }
  int repaints = 0;
  int closes = 0;
};

// A composer for one case, over its own sheet, clock and view.
struct ComposerFixture {
  // Members are built in declaration order, so sheet and port exist before composer binds to them.
  // The view is attached in the body, after every member is built.
  ComposerFixture() { composer.SetView(&view); }
  SheetFixture sheet;
  FakeUserPort port;
  RecordingView view;
  RaceNameComposer composer{sheet.sheet, port};

  std::string Edit1() const { return core::Cp932ToUtf8(composer.RaceNameText()); }
  int Selection(ComposerList list) const { return composer.List(list).Selection(); }
  // Gathers the four date selections as indices for ExpectDate.
  DateSelection Date() const {
    return {Selection(ComposerList::kYear), Selection(ComposerList::kMonth),
            Selection(ComposerList::kDay), Selection(ComposerList::kWeekday)};
  }
};

// Compares field by field, so a failure names the field that differs.
void ExpectDate(DateSelection actual, DateSelection expected) {
  EXPECT_EQ(actual.year, expected.year);
  EXPECT_EQ(actual.month, expected.month);
  EXPECT_EQ(actual.day, expected.day);
  EXPECT_EQ(actual.weekday, expected.weekday);
}

// SelectToday asks the port for the date once and repaints once. Month and day map to index value
// minus one, and the weekday is used as given, 0 for Sunday to 6 for Saturday. A year outside 2010
// to 2030 leaves the year selection as it was, here still kNoSelection from creation.
TEST(RaceNameComposerTest, TodaySelectsTheClocksDate) {
  struct TodayCase {
    const char* name;
    CalendarDate today;
    DateSelection expected;
  };
  const TodayCase cases[] = {
      {"a Sunday", {2014, 2, 2, 0}, {4, 1, 1, 0}},
      {"first listed year", {2010, 1, 1, 5}, {0, 0, 0, 5}},
      {"last listed year, the 31st, a Saturday", {2030, 12, 31, 6}, {20, 11, 30, 6}},
      {"year after 2030 leaves the year", {2031, 1, 31, 5}, {kNoSelection, 0, 30, 5}},
      {"year before 2010 leaves the year", {2009, 6, 15, 1}, {kNoSelection, 5, 14, 1}},
  };
  for (const TodayCase& c : cases) {
    SCOPED_TRACE(c.name);
    ComposerFixture f;
    f.port.today = c.today;
    f.composer.SelectToday();
    ExpectDate(f.Date(), c.expected);
    EXPECT_EQ(f.port.Count("Today"), 1);
    EXPECT_EQ(f.view.repaints, 1);
  }
}

// The first call selects the fake port's default date, whose year index is 4. The 2031 date then
// changes month, day and weekday to 2, 3 and 2 but leaves that year.
TEST(RaceNameComposerTest, YearOutsideTheListKeepsTheEarlierYear) {
  ComposerFixture f;
  f.composer.SelectToday();
  f.port.today = {2031, 3, 4, 2};
  f.composer.SelectToday();
  ExpectDate(f.Date(), {4, 2, 3, 2});
}

// On a first Show with a 2031 clock the year list has no selection, so the composed name starts at
// the month. Course and race stay on their first items, 札幌01R.
TEST(RaceNameComposerTest, FirstShowingAfter2030ComposesFromTheMonth) {
  ComposerFixture f;
  f.port.today = {2031, 1, 5, 0};
  f.composer.Show();
  f.composer.Compose();
  EXPECT_EQ(f.Edit1(), "01月05日(日) 札幌01R");
}

// Show selects today's date again and empties the title and the race name text. Course kind,
// courses, race number and bet type survive from the earlier showing. The second Show makes the
// second Today call and the one repaint counted after the reset. The date 2015-03-01 gives indices
// 5, 2, 0, 0.
TEST(RaceNameComposerTest, ShowingResetsTheTextsButKeepsCourseRaceAndBetType) {
  ComposerFixture f;
  f.composer.Show();
  f.composer.SelectCourseKind(CourseKind::kLocal);
  f.composer.SelectItem(ComposerList::kLocalCourse, kNagoya);
  f.composer.SelectItem(ComposerList::kRaceNumber, kRace12);
  f.composer.SelectItem(ComposerList::kBetType, kSanrentan);
  f.composer.SelectItem(ComposerList::kDay, 20);
  f.composer.SetTitle(Cp932("題"));
  f.composer.Compose();
  f.composer.Back();

  f.port.today = {2015, 3, 1, 0};
  f.view.repaints = 0;
  f.composer.Show();
  ExpectDate(f.Date(), {5, 2, 0, 0});
  EXPECT_EQ(f.composer.Title(), "");
  EXPECT_EQ(f.composer.RaceNameText(), "");
  EXPECT_EQ(f.composer.SelectedCourseKind(), CourseKind::kLocal);
  EXPECT_EQ(f.Selection(ComposerList::kLocalCourse), kNagoya);
  EXPECT_EQ(f.Selection(ComposerList::kRaceNumber), kRace12);
  EXPECT_EQ(f.Selection(ComposerList::kBetType), kSanrentan);
  EXPECT_EQ(f.port.Count("Today"), 2);
  EXPECT_EQ(f.view.repaints, 1);
}

// Selecting a day does not recompute the weekday, so day index 9 composes 10日 with the earlier
// (日). Compose replaces whatever was typed in the text box, and SelectToday brings the whole date
// back to the fake clock's date.
TEST(RaceNameComposerTest, ChangingTheDayKeepsTheWeekdayUntilToday) {
  ComposerFixture f;
  f.composer.Show();
  f.composer.SelectItem(ComposerList::kDay, 9);
  f.composer.Compose();
  EXPECT_EQ(f.Edit1(), "2014年02月10日(日) 札幌01R");
  f.composer.SetRaceNameText(Cp932("手で直した"));
  f.composer.Compose();
  EXPECT_EQ(f.Edit1(), "2014年02月10日(日) 札幌01R");  // replaced, not appended
  f.composer.SelectToday();
  ExpectDate(f.Date(), kExampleDate);
}

// Only the list for the chosen course kind is enabled, and the race number list stays enabled
// either way. Switching kind leaves both course selections as they were.
TEST(RaceNameComposerTest, CourseKindEnablesOneListAndKeepsBothSelections) {
  ComposerFixture f;
  EXPECT_TRUE(f.composer.ListEnabled(ComposerList::kCentralCourse));
  EXPECT_FALSE(f.composer.ListEnabled(ComposerList::kLocalCourse));
  f.composer.SelectItem(ComposerList::kCentralCourse, kTokyo);
  f.composer.SelectCourseKind(CourseKind::kLocal);
  EXPECT_FALSE(f.composer.ListEnabled(ComposerList::kCentralCourse));
  EXPECT_TRUE(f.composer.ListEnabled(ComposerList::kLocalCourse));
  EXPECT_TRUE(f.composer.ListEnabled(ComposerList::kRaceNumber));
  EXPECT_EQ(f.Selection(ComposerList::kCentralCourse), kTokyo);
  f.composer.SelectCourseKind(CourseKind::kCentral);
  EXPECT_EQ(f.Selection(ComposerList::kCentralCourse), kTokyo);
  EXPECT_EQ(f.Selection(ComposerList::kLocalCourse), 0);
}

// ResetInputs returns every list to its creation state except the date, which it takes from the
// clock through a second Today call. It also empties the title and race name text, with one
// repaint. The bet type goes back to index 0, the empty item, although a new list starts with no
// selection.
TEST(RaceNameComposerTest, ResetPutsTheInputsBackAndSelectsToday) {
  ComposerFixture f;
  f.composer.Show();
  f.composer.SelectItem(ComposerList::kMonth, 7);
  f.composer.SelectCourseKind(CourseKind::kLocal);
  f.composer.SelectItem(ComposerList::kCentralCourse, kTokyo);
  f.composer.SelectItem(ComposerList::kLocalCourse, kNagoya);
  f.composer.SelectItem(ComposerList::kRaceNumber, kRace12);
  f.composer.SelectItem(ComposerList::kBetType, kWide);
  f.composer.SetTitle("x");
  f.composer.Compose();
  f.view.repaints = 0;

  f.composer.ResetInputs();
  ExpectDate(f.Date(), kExampleDate);
  EXPECT_EQ(f.composer.Title(), "");
  EXPECT_EQ(f.Selection(ComposerList::kCentralCourse), 0);
  EXPECT_EQ(f.Selection(ComposerList::kLocalCourse), 0);
  EXPECT_EQ(f.Selection(ComposerList::kRaceNumber), 0);
  EXPECT_EQ(f.Selection(ComposerList::kBetType), kEmptyBetType);  // the empty item, not none
  EXPECT_EQ(f.composer.SelectedCourseKind(), CourseKind::kCentral);
  EXPECT_TRUE(f.composer.ListEnabled(ComposerList::kCentralCourse));
  EXPECT_FALSE(f.composer.ListEnabled(ComposerList::kLocalCourse));
  EXPECT_EQ(f.composer.RaceNameText(), "");
  EXPECT_EQ(f.port.Count("Today"), 2);
  EXPECT_EQ(f.view.repaints, 1);
}

// Apply copies the text box into the sheet's race name as it stands, with no typing limit, and
// closes the view once. The sheet counts as modified only when the stored name actually changes.
// MarkClean after setting the starting name makes Apply's change the only one observed.
TEST(RaceNameComposerTest, ApplyWritesTheRaceNameWholeAndCloses) {
  struct ApplyCase {
    const char* name;
    Cp932String race_name_before;
    Cp932String edit1;
    bool modified;
  };
  const ApplyCase cases[] = {
      {"empty text empties the race name", "old", "", true},
      {"empty text over an empty race name is no change", "", "", false},
      {"same text is no change", "same", "same", false},
      {"text past the typing limit reaches the race name whole", "old",
       ComposeRaceName(LongestInputs()), true},
  };
  for (const ApplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ComposerFixture f;
    f.sheet.sheet.SetRaceName(c.race_name_before);
    f.sheet.sheet.MarkClean();
    f.composer.SetRaceNameText(c.edit1);
    f.composer.Apply();
    EXPECT_EQ(f.sheet.sheet.RaceName(), c.edit1);
    EXPECT_EQ(f.sheet.sheet.SheetModified(), c.modified);
    EXPECT_EQ(f.view.closes, 1);
  }
}

// Covers the full path: composing from the lists and a 48-byte title gives 84 bytes, and Apply
// stores all of them without cutting to the typing limit.
TEST(RaceNameComposerTest, ComposedNameLongerThanTheTypingLimitIsAppliedWhole) {
  ComposerFixture f;
  f.composer.Show();
  f.composer.SelectCourseKind(CourseKind::kLocal);
  f.composer.SelectItem(ComposerList::kLocalCourse, kNagoya);
  f.composer.SelectItem(ComposerList::kBetType, 7);
  f.composer.SetTitle(Cp932(kFullTitle));
  f.composer.Compose();
  f.composer.Apply();
  EXPECT_EQ(core::Cp932ToUtf8(f.sheet.sheet.RaceName()),
            "2014年02月02日(日) 名古屋01R " + kFullTitle + " 三連複");
  EXPECT_EQ(f.sheet.sheet.RaceName().size(), 84u);
  EXPECT_TRUE(f.sheet.sheet.SheetModified());
}

// Back closes the view once without writing, even after Compose filled the text box.
TEST(RaceNameComposerTest, BackClosesWithoutTouchingTheRaceName) {
  ComposerFixture f;
  f.sheet.sheet.SetRaceName("old");
  f.sheet.sheet.MarkClean();
  f.composer.Show();
  f.composer.Compose();
  f.composer.Back();
  EXPECT_EQ(f.sheet.sheet.RaceName(), "old");
  EXPECT_FALSE(f.sheet.sheet.SheetModified());
  EXPECT_EQ(f.view.closes, 1);
}

}  // namespace
}  // namespace pelnaro::app

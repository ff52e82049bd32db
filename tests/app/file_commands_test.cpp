#include "app/file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/sheet_commands.h"
#include "core/calculation.h"
#include "file/file_test_support.h"
#include "file/race_file_storage.h"
#include "file/race_file_writer.h"
#include "support/fake_user_port.h"
#include "support/temp_dir.h"

namespace pelnaro::app {
namespace {

namespace fs = std::filesystem;
using testing::Cp932;
using testing::FixturePath;
using testing::MessageOf;
using testing::ReadBytes;
using Calls = std::vector<std::string>;

constexpr char kChangedName[] = "東京11R";  // UTF-8; the change every prompt case makes

// The scripted person, who also notes the sheet as it stood whenever a box or
// dialog came up.
class WatchingPort : public testing::FakeUserPort {
 public:
  const core::RaceSheet* sheet = nullptr;
  std::vector<bool> loading_seen;      // LoadingSheet at each question or box
  std::vector<std::string> odds_seen;  // row 1's odds at each calculation box

  SaveAnswer AskToSaveChanges() override {
    Watch();
    return FakeUserPort::AskToSaveChanges();
  }
  std::optional<std::string> ChooseFileToOpen() override {
    Watch();
    return FakeUserPort::ChooseFileToOpen();
  }
  std::optional<std::string> ChooseFileToSave(const std::string& proposed_name) override {
    Watch();
    return FakeUserPort::ChooseFileToSave(proposed_name);
  }
  void ShowCalculationError(const std::string& message) override {
    Watch();
    odds_seen.push_back(sheet->Row(1).odds_text);
    FakeUserPort::ShowCalculationError(message);
  }

 private:
  void Watch() { loading_seen.push_back(sheet->LoadingSheet()); }
};

// One window's worth of document: the sheet, its race file state and the
// commands, with a temporary folder to save into.
struct Desk {
  Desk() { port.sheet = &sheet; }

  testing::TempDir dir;
  WatchingPort port;
  core::RaceSheet sheet{port};
  file::RaceFileState files;
  FileCommands commands{sheet, files, port};

  // Saves the sheet as `name` in the folder through Save As, then forgets the
  // questions that took.
  void SaveAs(const std::string& name) {
    port.files_to_save.push_back(dir / name);
    commands.SaveAs1Click();
    port.calls.clear();
    port.loading_seen.clear();
  }
};

// The bytes a race file of `sheet` holds.
std::string FileBytesOf(const core::RaceSheet& sheet) {
  file::LineBuffer buffer;
  file::WriteSheetLines(sheet, buffer);
  return buffer.FileText();
}

// Stores at `path` a race file of a new sheet changed by `edit`.
void StoreSheetFile(const std::string& path, const std::function<void(core::RaceSheet&)>& edit) {
  testing::FakeUserPort quiet;
  core::RaceSheet sheet(quiet);
  edit(sheet);
  file::LineBuffer buffer;
  file::WriteSheetLines(sheet, buffer);
  file::StoreLineBuffer(buffer, path);
}

TEST(ProposedSaveNameTest, RaceNamePlusExtensionAsOnePlainName) {
  struct Case {
    const char* name;
    core::Cp932String race_name;
    std::string proposed;  // UTF-8
  } const cases[] = {
      {"empty race name", "", ".race"},
      {"composed name kept whole", Cp932("2014年02月02日(日) 東京11R 単勝"),
       "2014年02月02日(日) 東京11R 単勝.race"},
      {"separators become underscores", "1/2\\3", "1_2_3.race"},
      {"no way out of the folder", "../../etc/x", ".._.._etc_x.race"},
      {"dot-dot is a plain name once suffixed", "..", "...race"},
      // 0x5C as the second byte of ソ and 表 is no separator.
      {"double-byte characters ending in 0x5C", "\x83\x5C\x95\x5C", "ソ表.race"},
      {"a NUL byte from a hand-edited file", std::string("a\0b", 3), "a_b.race"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProposedSaveName(c.race_name), c.proposed);
  }
}

TEST(SaveTest, WithoutAFileSaveIsSaveAs) {
  for (auto command : {&FileCommands::Save1Click, &FileCommands::SaveAs1Click}) {
    Desk d;
    d.sheet.SetRaceName(Cp932(kChangedName));
    d.port.files_to_save = {d.dir / "a.race"};

    (d.commands.*command)();

    EXPECT_EQ(d.port.calls, Calls{"ChooseFileToSave: 東京11R.race"});
    EXPECT_EQ(ReadBytes(d.dir / "a.race"), FileBytesOf(d.sheet));
    EXPECT_EQ(d.sheet.CurrentFilePath(), d.dir / "a.race");
    EXPECT_FALSE(d.sheet.SheetModified());
    EXPECT_EQ(d.sheet.WindowTitle(), "Pelnaro\u3000- a.race");
    EXPECT_EQ(d.files.line_buffer.FileText(), FileBytesOf(d.sheet));
  }
}

TEST(SaveTest, ToTheCurrentFileAsksNothingModifiedOrNot) {
  Desk d;
  d.SaveAs("a.race");
  d.sheet.SetComment(Cp932("寸評"));
  d.commands.Save1Click();
  EXPECT_EQ(ReadBytes(d.dir / "a.race"), FileBytesOf(d.sheet));

  fs::remove(d.dir / "a.race");
  d.commands.Save1Click();  // not modified: still written

  EXPECT_TRUE(d.port.calls.empty());
  EXPECT_EQ(ReadBytes(d.dir / "a.race"), FileBytesOf(d.sheet));
  EXPECT_EQ(d.sheet.CurrentFilePath(), d.dir / "a.race");
  EXPECT_FALSE(d.sheet.SheetModified());
}

TEST(SaveTest, CancelledSaveAsOnlyRefreshesTheLineBuffer) {
  Desk d;
  d.SaveAs("a.race");
  const std::string saved = ReadBytes(d.dir / "a.race");
  d.sheet.ClearRaceName();  // an empty race name proposes the bare extension
  d.port.files_to_save = {std::nullopt};

  d.commands.SaveAs1Click();

  EXPECT_EQ(d.port.calls, Calls{"ChooseFileToSave: .race"});
  EXPECT_EQ(d.files.line_buffer.FileText(), FileBytesOf(d.sheet));
  EXPECT_EQ(ReadBytes(d.dir / "a.race"), saved);
  EXPECT_EQ(d.sheet.CurrentFilePath(), d.dir / "a.race");
  EXPECT_TRUE(d.sheet.SheetModified());
  EXPECT_EQ(d.dir.Names(), std::set<std::string>{"a.race"});
}

// Real paths that no one can create a file at, root included: the sheet
// stays modified and keeps the file it had.
TEST(SaveTest, UnwritableTargetsLeaveTheDocumentAsItWas) {
  enum class How { kSaveAsUnderAPlainFile, kSaveAsOverAFolder, kSaveToAFileTurnedFolder };
  for (How how :
       {How::kSaveAsUnderAPlainFile, How::kSaveAsOverAFolder, How::kSaveToAFileTurnedFolder}) {
    SCOPED_TRACE(static_cast<int>(how));
    Desk d;
    d.SaveAs("a.race");
    d.sheet.SetRaceName(Cp932(kChangedName));
    std::ofstream(d.dir / "plain") << "plain";
    fs::create_directory(d.dir / "folder");
    std::string target;
    switch (how) {
      case How::kSaveAsUnderAPlainFile:
        target = d.dir / "plain/b.race";
        break;
      case How::kSaveAsOverAFolder:
        target = d.dir / "folder";
        break;
      case How::kSaveToAFileTurnedFolder:
        target = d.dir / "a.race";
        fs::remove(target);
        fs::create_directory(target);
        break;
    }
    if (how != How::kSaveToAFileTurnedFolder) d.port.files_to_save = {target};

    const std::string message = MessageOf([&] {
      how == How::kSaveToAFileTurnedFolder ? d.commands.Save1Click() : d.commands.SaveAs1Click();
    });

    EXPECT_EQ(message, "ファイル " + target + " を作成できません");
    EXPECT_TRUE(d.sheet.SheetModified());
    EXPECT_EQ(d.sheet.CurrentFilePath(), d.dir / "a.race");
    EXPECT_EQ(d.sheet.WindowTitle(), "Pelnaro\u3000- a.race *");
  }
}

enum class Command { kNew, kOpen, kClose };

// Runs `command`; returns whether the window may close (always true but for closing).
bool RunCommand(Desk& d, Command command) {
  switch (command) {
    case Command::kNew:
      d.commands.N1Click();
      return true;
    case Command::kOpen:
      d.commands.Open1Click();
      return true;
    case Command::kClose:
      return d.commands.FormCloseQuery();
  }
  return true;
}

TEST(SaveQuestionTest, AnUnmodifiedSheetAsksNothing) {
  const struct Case {
    Command command;
    Calls calls;
  } cases[] = {{Command::kNew, {}}, {Command::kOpen, {"ChooseFileToOpen"}}, {Command::kClose, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.command));
    Desk d;
    d.SaveAs("a.race");
    d.port.files_to_open = {std::nullopt};
    EXPECT_TRUE(RunCommand(d, c.command));
    EXPECT_EQ(d.port.calls, c.calls);
  }
}

// Every way through the save question, from a sheet whose race name was
// changed, with or without a current file "a.race".
TEST(SaveQuestionTest, AnswersAndDialogs) {
  enum class End {
    kUnsaved,        // the changes are still there, unsaved and marked
    kSaved,          // written to a.race, the sheet clean
    kReset,          // a new sheet, the changes dropped
    kSavedAndReset,  // written to a.race, then a new sheet
  };
  using enum Command;
  using enum SaveAnswer;
  using enum End;
  const struct Case {
    const char* name;
    Command command;
    bool has_file;
    SaveAnswer answer;
    const char* save_as;  // in the save dialog: nullptr not shown, "" cancelled, else the file
    const char* asked;    // in order: P the prompt, S the save dialog, O the open dialog
    bool closes;
    End end;
  } cases[] = {
      {"new, cancel at the prompt", kNew, true, kCancel, nullptr, "P", true, kUnsaved},
      {"open, cancel at the prompt", kOpen, true, kCancel, nullptr, "P", true, kUnsaved},
      {"close, cancel at the prompt", kClose, true, kCancel, nullptr, "P", false, kUnsaved},
      // A cancelled Save As calls New off, as it calls closing off: the
      // changes are kept rather than lost.
      {"new, yes then save as cancelled", kNew, false, kYes, "", "PS", true, kUnsaved},
      {"open, yes then save as cancelled goes on", kOpen, false, kYes, "", "PSO", true, kUnsaved},
      {"close, yes then save as cancelled", kClose, false, kYes, "", "PS", false, kUnsaved},
      {"open, yes with a file then open cancelled", kOpen, true, kYes, nullptr, "PO", true, kSaved},
      {"open, no then open cancelled", kOpen, true, kNo, nullptr, "PO", true, kUnsaved},
      {"new, no", kNew, true, kNo, nullptr, "P", true, kReset},
      {"new, yes with a file", kNew, true, kYes, nullptr, "P", true, kSavedAndReset},
      {"new, yes then save as", kNew, false, kYes, "a.race", "PS", true, kSavedAndReset},
      {"close, no", kClose, true, kNo, nullptr, "P", true, kUnsaved},
      {"close, yes with a file", kClose, true, kYes, nullptr, "P", true, kSaved},
      {"close, yes then save as", kClose, false, kYes, "a.race", "PS", true, kSaved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Desk d;
    if (c.has_file) d.SaveAs("a.race");
    d.sheet.SetRaceName(Cp932(kChangedName));
    d.port.save_answers = {c.answer};
    if (c.save_as) {
      d.port.files_to_save = {*c.save_as ? std::optional(d.dir / c.save_as) : std::nullopt};
    }
    d.port.files_to_open = {std::nullopt};

    EXPECT_EQ(RunCommand(d, c.command), c.closes);

    Calls asked;
    for (const char* step = c.asked; *step; ++step) {
      asked.push_back(*step == 'P'   ? "AskToSaveChanges"
                      : *step == 'S' ? "ChooseFileToSave: 東京11R.race"
                                     : "ChooseFileToOpen");
    }
    EXPECT_EQ(d.port.calls, asked);
    const bool saved = c.end == kSaved || c.end == kSavedAndReset;
    const bool reset = c.end == kReset || c.end == kSavedAndReset;
    EXPECT_EQ(d.sheet.RaceName(), reset ? "" : Cp932(kChangedName));
    if (saved) {
      EXPECT_EQ(ReadBytes(d.dir / "a.race").substr(0, 9), Cp932("東京11R\r\n"));
    } else if (c.has_file) {
      EXPECT_EQ(ReadBytes(d.dir / "a.race").substr(0, 2), "\r\n") << "still the empty race name";
    } else {
      EXPECT_TRUE(d.dir.Names().empty());
    }
    // Lnowfilename shows CurrentFilePath in full.
    const bool has_file_now = !reset && (c.has_file || saved);
    EXPECT_EQ(d.sheet.CurrentFilePath(), has_file_now ? d.dir / "a.race" : "");
    EXPECT_EQ(d.sheet.SheetModified(), c.end == kUnsaved);
    EXPECT_EQ(d.sheet.WindowTitle(), std::string("Pelnaro") +
                                         (has_file_now ? "\u3000- a.race" : "") +
                                         (c.end == kUnsaved ? " *" : ""));
    for (bool loading : d.port.loading_seen) EXPECT_EQ(loading, c.command != kClose);
    EXPECT_FALSE(d.sheet.LoadingSheet());
  }
}

// Yes at the prompt when the current file cannot be written: the save fails
// and the command that asked stops with it.
TEST(SaveQuestionTest, AFailedSaveStopsTheCommandThatAsked) {
  for (Command command : {Command::kNew, Command::kOpen, Command::kClose}) {
    SCOPED_TRACE(static_cast<int>(command));
    Desk d;
    d.SaveAs("a.race");
    d.sheet.SetRaceName(Cp932(kChangedName));
    fs::remove(d.dir / "a.race");
    fs::create_directory(d.dir / "a.race");
    d.port.save_answers = {SaveAnswer::kYes};

    // For closing the error means the window stays open.
    EXPECT_EQ(MessageOf([&] { RunCommand(d, command); }),
              "ファイル " + (d.dir / "a.race") + " を作成できません");

    EXPECT_EQ(d.port.calls, Calls{"AskToSaveChanges"}) << "no open dialog";
    EXPECT_EQ(d.sheet.RaceName(), Cp932(kChangedName)) << "no reset";
    EXPECT_TRUE(d.sheet.SheetModified());
    EXPECT_EQ(d.sheet.CurrentFilePath(), d.dir / "a.race");
    EXPECT_FALSE(d.sheet.LoadingSheet());
  }
}

TEST(OpenTest, ReadsTheFileAndShowsItsNameWithoutTheMark) {
  Desk d;
  const std::string path = FixturePath("calc_example.race");
  d.port.files_to_open = {path};

  d.commands.Open1Click();

  EXPECT_EQ(d.port.loading_seen, std::vector<bool>{true});
  EXPECT_FALSE(d.sheet.LoadingSheet());
  EXPECT_EQ(d.sheet.CurrentFilePath(), path);
  // Reading changed fields, yet the sheet ends clean.
  EXPECT_EQ(d.sheet.WindowTitle(), "Pelnaro\u3000- calc_example.race");
  EXPECT_EQ(d.sheet.RaceName(), Cp932("2.0 4.0 8.0 口数 3"));
  EXPECT_EQ(d.sheet.Units(), 3);
  EXPECT_EQ(d.sheet.Row(3).odds_text, "8.0");
  EXPECT_EQ(d.files.line_buffer.FileText(), ReadBytes(path));
  EXPECT_EQ(d.files.parsed_row_view.Lines().size(), 18u);
  // The file holds what a save of the sheet would write back.
  EXPECT_EQ(FileBytesOf(d.sheet), ReadBytes(path));
}

// A units value that differs from the one shown calculates once during the
// read, on the rows from before it; the file's rows then replace its counts.
TEST(OpenTest, ChangedUnitsCalculateOnceOnTheOldRows) {
  for (int old_units : {1, 3}) {
    SCOPED_TRACE(old_units);
    Desk d;
    // Eighteen rows at 1.1 can never pay back 100 percent: the calculation overflows.
    for (int row = 1; row <= core::kRowCount; ++row) d.sheet.SetOddsText(row, "1.1");
    d.sheet.SetUnits(old_units);
    d.port.calls.clear();
    d.port.odds_seen.clear();
    d.port.loading_seen.clear();
    d.sheet.MarkClean();
    const std::string status_before = d.sheet.StatusMessage();
    d.port.files_to_open = {FixturePath("calc_example.race")};

    d.commands.Open1Click();

    if (old_units == 1) {
      EXPECT_EQ(d.port.calls, (Calls{"ChooseFileToOpen", std::string("ShowCalculationError: ") +
                                                             core::kOverflowMessage}));
      EXPECT_EQ(d.port.odds_seen, std::vector<std::string>{"1.1"}) << "the old rows";
      EXPECT_EQ(d.port.loading_seen, (std::vector<bool>{true, true}));
      EXPECT_EQ(d.sheet.StatusMessage(), core::kCalculationFailed);
    } else {
      EXPECT_EQ(d.port.calls, Calls{"ChooseFileToOpen"});
      EXPECT_EQ(d.sheet.StatusMessage(), status_before);
    }
    EXPECT_EQ(d.sheet.Row(1).odds_text, "2.0");
    EXPECT_EQ(d.sheet.Row(1).count_text, "0");
    EXPECT_EQ(d.sheet.PurchaseAmount(), 0);
    EXPECT_EQ(d.sheet.ExpectedAmount(), 0);
    EXPECT_FALSE(d.sheet.SheetModified());
  }
}

// Starting from a clean sheet saved as a.race.
TEST(OpenTest, FailuresLeaveWhatTheStepsBeforeThemDid) {
  const struct Case {
    const char* name;
    std::string file;     // in the folder unless it starts with '/'
    std::string message;  // %s stands for the file's full path
    bool new_path;        // CurrentFilePath names the file opened
    bool modified;
    std::string race_name;  // UTF-8
  } cases[] = {
      {"missing file", "missing.race", "ファイル %s は開けません", false, false, ""},
      {"a folder", "folder", "ファイル %s は開けません", false, false, ""},
      {"target not a number after a new race name", FixturePath("bad_target.race"),
       "'１００' は整数ではありません", true, true, "目標が数でない"},
      {"units not a number, nothing changed before", "bad_units.race", "'x' は整数ではありません",
       true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Desk d;
    d.SaveAs("a.race");
    fs::create_directory(d.dir / "folder");
    std::ofstream(d.dir / "bad_units.race", std::ios::binary) << "\r\n100\r\nx\r\n";
    const std::vector<core::Cp932String> buffer_before = d.files.line_buffer.Lines();
    const std::string path = c.file[0] == '/' ? c.file : d.dir / c.file;
    std::string message = c.message;
    if (auto at = message.find("%s"); at != std::string::npos) message.replace(at, 2, path);
    d.port.files_to_open = {path};

    EXPECT_EQ(MessageOf([&] { d.commands.Open1Click(); }), message);

    EXPECT_FALSE(d.sheet.LoadingSheet());
    const std::string now = c.new_path ? path : d.dir / "a.race";
    EXPECT_EQ(d.sheet.CurrentFilePath(), now);
    EXPECT_EQ(d.sheet.WindowTitle(),
              "Pelnaro\u3000- " + fs::path(now).filename().string() + (c.modified ? " *" : ""));
    EXPECT_EQ(d.sheet.SheetModified(), c.modified);
    EXPECT_EQ(d.sheet.RaceName(), Cp932(c.race_name));
    if (!c.new_path) {
      EXPECT_EQ(d.files.line_buffer.Lines(), buffer_before);
    }
  }
}

TEST(NewTest, AFailedResetStillClearsLoadingSheet) {
  Desk d;
  d.SaveAs("a.race");
  d.sheet.SetUnits(5);
  d.sheet.SetOddsText(1, "x");  // the reset's calculation stops on it
  d.port.save_answers = {SaveAnswer::kNo};
  d.port.calls.clear();

  EXPECT_EQ(MessageOf([&] { d.commands.N1Click(); }), "'x' は浮動小数点数ではありません");

  EXPECT_FALSE(d.sheet.LoadingSheet());
  EXPECT_EQ(d.sheet.CurrentFilePath(), "");
  EXPECT_TRUE(d.sheet.SheetModified());
}

TEST(ReapplyTest, UneditedBufferRightAfterOpenMarksOnlyTickedSheets) {
  const struct Case {
    const char* name;
    bool tick_all;
    bool modified;
  } cases[] = {
      // A ticked row goes through unticked and ticked again.
      {"a ticked row", true, true},
      {"no ticked row", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Desk d;
    const std::string path = d.dir / "b.race";
    StoreSheetFile(path, [&](core::RaceSheet& s) {
      s.SetRaceName(Cp932(kChangedName));
      if (!c.tick_all) SBCheckOFFClick(s);
    });
    d.port.files_to_open = {path};
    d.commands.Open1Click();
    d.port.calls.clear();

    d.commands.SBLoadClick();

    EXPECT_TRUE(d.port.calls.empty());
    EXPECT_EQ(FileBytesOf(d.sheet), ReadBytes(path)) << "the same values";
    EXPECT_EQ(d.sheet.SheetModified(), c.modified);
    EXPECT_EQ(d.sheet.CurrentFilePath(), path);
  }
}

TEST(ReapplyTest, EditedTargetCalculatesAndKeepsTheFile) {
  Desk d;
  d.SaveAs("a.race");
  std::vector<core::Cp932String> lines = d.files.line_buffer.Lines();
  lines[1] = "150";
  d.files.line_buffer.SetLines(lines);

  d.commands.SBLoadClick();

  EXPECT_EQ(d.sheet.TargetPercent(), 150);
  EXPECT_EQ(d.sheet.StatusMessage(), core::kCalculationDone);
  EXPECT_TRUE(d.sheet.SheetModified());
  EXPECT_EQ(d.sheet.CurrentFilePath(), d.dir / "a.race");
  EXPECT_TRUE(d.port.calls.empty());
}

}  // namespace
}  // namespace pelnaro::app

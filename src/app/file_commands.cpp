#include "app/file_commands.h"

#include <optional>

#include "core/reset_sheet.h"
#include "file/race_file_reader.h"
#include "file/race_file_storage.h"
#include "file/race_file_writer.h"

namespace pelnaro::app {

std::string ProposedSaveName(const core::Cp932String& race_name) {
  // Replaced after decoding: in code page 932 a 0x5C byte may be the second
  // half of a double-byte character, while UTF-8 holds ASCII bytes only as
  // themselves. "_" rather than a full-width slash, so that the name cannot be
  // mistaken for a path when read, nor turned back into one by normalisation.
  std::string name = core::Cp932ToUtf8(race_name);
  for (char& c : name) {
    if (c == '/' || c == '\\' || c == '\0') c = '_';
  }
  return name + ".race";
}

void FileCommands::N1Click() {
  const core::LoadingSheetGuard loading(sheet_);
  const ChangesOutcome outcome = SaveChangesIfAsked();
  if (outcome == ChangesOutcome::kCancelled || outcome == ChangesOutcome::kNotSaved) return;
  sheet_.SetCurrentFilePath("");
  // With LoadingSheet set the reset's target step calculates nothing; a units
  // step from another value than 1 still does, and may stop the reset.
  core::ResetSheet(sheet_);
  sheet_.MarkClean();
}

void FileCommands::Open1Click() {
  const core::LoadingSheetGuard loading(sheet_);
  if (SaveChangesIfAsked() == ChangesOutcome::kCancelled) return;
  const std::optional<std::string> chosen = port_.ChooseFileToOpen();
  if (!chosen) return;
  file::LoadLineBuffer(*chosen, files_.line_buffer);
  // The file is the current one from here on, even when its line 2 or 3 then
  // turns out not to be a number.
  sheet_.SetCurrentFilePath(*chosen);
  file::ReadSheetLines(sheet_, files_);
  sheet_.MarkClean();
}

void FileCommands::Save1Click() {
  file::WriteSheetLines(sheet_, files_.line_buffer);
  if (sheet_.CurrentFilePath().empty()) {
    SaveAs1Click();
    return;
  }
  file::StoreLineBuffer(files_.line_buffer, sheet_.CurrentFilePath());
  sheet_.MarkClean();
}

void FileCommands::SaveAs1Click() {
  file::WriteSheetLines(sheet_, files_.line_buffer);
  const std::optional<std::string> chosen =
      port_.ChooseFileToSave(ProposedSaveName(sheet_.RaceName()));
  if (!chosen) return;
  // A store that fails throws before the document state changes: the sheet
  // stays modified and keeps its file.
  file::StoreLineBuffer(files_.line_buffer, *chosen);
  sheet_.SetCurrentFilePath(*chosen);
  sheet_.MarkClean();
}

bool FileCommands::FormCloseQuery() {
  switch (SaveChangesIfAsked()) {
    case ChangesOutcome::kUnmodified:
    case ChangesOutcome::kSaved:
    case ChangesOutcome::kDiscarded:
      return true;
    case ChangesOutcome::kNotSaved:
    case ChangesOutcome::kCancelled:
      return false;
  }
  return false;
}

void FileCommands::SBLoadClick() {
  file::ReadSheetLines(sheet_, files_);
}

FileCommands::ChangesOutcome FileCommands::SaveChangesIfAsked() {
  if (!sheet_.SheetModified()) return ChangesOutcome::kUnmodified;
  switch (port_.AskToSaveChanges()) {
    case SaveAnswer::kYes:
      Save1Click();
      // Save only leaves the sheet without a file when its Save As was cancelled.
      return sheet_.CurrentFilePath().empty() ? ChangesOutcome::kNotSaved : ChangesOutcome::kSaved;
    case SaveAnswer::kNo:
      return ChangesOutcome::kDiscarded;
    case SaveAnswer::kCancel:
      return ChangesOutcome::kCancelled;
  }
  return ChangesOutcome::kCancelled;
}

}  // namespace pelnaro::app

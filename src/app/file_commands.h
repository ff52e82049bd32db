#pragma once

#include <string>

#include "app/user_port.h"
#include "core/cp932.h"
#include "core/race_sheet.h"
#include "file/race_file_state.h"

namespace pelnaro::app {

// The file name that Save As proposes for a sheet with `race_name` (code page
// 932): the race name followed by ".race", or ".race" for an empty name; UTF-8,
// without a folder. The race name may come from a hand-edited file, so every
// "/", "\" and NUL in it becomes "_": the proposal stays one plain name in the
// dialog's folder instead of a path into another folder. It always ends in
// ".race", so it is never "." or "..".
std::string ProposedSaveName(const core::Cp932String& race_name);

// New, Open, Save, Save As, the save question on closing, and re-applying the
// line buffer. They work on the one sheet and the one race file state of the
// run and ask the person through `port`; `Lnowfilename` and the window title
// follow from the sheet's document state, which each command leaves current.
//
// Failures (a file that cannot be created, written or opened; line 2 or 3 not
// a whole number; a calculation that stops on odds that are not a number) are
// core::PelnaroError and are not caught here: they end the command, and the
// command that asked for a Save, at that point; what was done stays done.
// New and Open hold LoadingSheet for their whole run and clear it on every end.
class FileCommands {
 public:
  FileCommands(core::RaceSheet& sheet, file::RaceFileState& files, UserPort& port)
      : sheet_(sheet), files_(files), port_(port) {}
  FileCommands(const FileCommands&) = delete;
  FileCommands& operator=(const FileCommands&) = delete;

  // "新規(&N)", Ctrl+N. When the sheet is modified asks the save question:
  // Cancel changes nothing; Yes saves first; No goes on. Then empties
  // CurrentFilePath and resets the sheet. A Yes whose Save As is cancelled
  // stops here too, with the sheet still modified, so a cancel never throws
  // the changes away.
  void N1Click();

  // "開く(&O)", Ctrl+O. When the sheet is modified asks the save question:
  // Cancel ends; Yes saves first (a cancelled Save As still goes on); No goes
  // on. Then the open dialog; the chosen file is loaded into the line buffer,
  // becomes CurrentFilePath and is read into the sheet, which ends clean. A
  // changed units value calculates once on the rows from before the read.
  void Open1Click();

  // "上書き保存(&S)", Ctrl+S. Writes the sheet's lines into the line buffer and
  // stores them as CurrentFilePath, replacing it without asking, then marks the
  // sheet clean; without a current file it is Save As. Modified or not.
  void Save1Click();

  // "名前をつけて保存(&A)". Writes the sheet's lines into the line buffer and
  // shows the save dialog proposing ProposedSaveName; a cancel ends there.
  // The chosen file is stored, becomes CurrentFilePath, and the sheet ends clean.
  void SaveAs1Click();

  // Asked each time the main window is about to close (close box, system menu
  // and "Pelnaroの終了(&X)", which only asks the window to close). Returns whether
  // it may close: yes when the sheet is not modified, on No, and on Yes once
  // the sheet has a file; no on Cancel and on Yes with a cancelled Save As.
  // A failed Save throws: the window must then stay open.
  [[nodiscard]] bool FormCloseQuery();

  // "← データ反映": reads the line buffer's current lines into the sheet, with
  // no file access, no prompt and LoadingSheet clear (a changed target
  // calculates too). The sheet is not marked clean afterwards.
  void SBLoadClick();

 private:
  enum class ChangesOutcome {
    kUnmodified,  // nothing to ask
    kSaved,       // Yes, and the sheet has a file now
    kNotSaved,    // Yes, but the Save As dialog was cancelled
    kDiscarded,   // No
    kCancelled,   // Cancel
  };

  // The save question when the sheet is modified, and the Save for a Yes.
  ChangesOutcome SaveChangesIfAsked();

  core::RaceSheet& sheet_;
  file::RaceFileState& files_;
  UserPort& port_;
};

}  // namespace pelnaro::app

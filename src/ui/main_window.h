#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/file_commands.h"
#include "app/label_click_sequence.h"
#include "app/odds_entry.h"
#include "app/race_name_composer.h"
#include "app/user_port.h"
#include "core/race_sheet.h"
#include "core/sheet_observer.h"
#include "file/line_buffer.h"
#include "file/race_file_state.h"
#include "ui/command_runner.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pelnaro::ui {

class ClickLabel;
class Cp932LineEdit;
class OddsKeypadDialog;
class RaceNameDialog;
class StepOnlySpinBox;

// The folder of the running program's executable, with its trailing separator.
QString ProgramFolder();

// The program's one top-level window. It owns the one RaceSheet of the run and
// shows it: every field of the sheet has its control, found by its object name
// (`ERaceName`, `E07b`, `SB7`, `EMokuhyo`, `StatusBar1`, ...). The window
// observes the sheet and repaints what changes; what the user changes goes to
// the sheet's setters, whose change rules do the rest.
//
// The named handlers (`N1Click`, `SBRunClick`, ...) are the commands' entry
// points from the menus and buttons. A handler that starts a command runs it
// through Run(), so that a PelnaroError ends up in the error report.
class MainWindow : public QMainWindow,
                   private core::SheetObserver,
                   private file::LineBufferObserver {
  Q_OBJECT

 public:
  // Client area below the menu bar, in pixels.
  static constexpr int kClientWidth = 523;
  static constexpr int kClientHeight = 607;
  // Outer width of the widened window, which shows the inspection area.
  static constexpr int kWidenedOuterWidth = 1150;

  // `port` asks the user and must outlive the window.
  explicit MainWindow(app::UserPort& port, QWidget* parent = nullptr);
  ~MainWindow() override;

  core::RaceSheet& Sheet() { return sheet_; }
  app::UserPort& Port() { return port_; }
  // The odds entry of the run, over this window's sheet; the keypad dialog is its view.
  app::OddsEntry& Odds() { return odds_entry_; }
  const QString& ProgramFolderShown() const { return program_folder_; }

  // Runs `command` (anything callable without arguments) as a user command.
  template <typename Command>
  void Run(Command&& command) {
    RunCommand(port_, std::forward<Command>(command));
  }

  // Sets the outer width to 1150 pixels, keeping left, top and height, and
  // shows the inspection area. There is no way back.
  void WidenWindow();
  bool IsWidened() const { return widened_; }

  // The race file layer's state of the run: the line buffer (shown in
  // `Memo1`, editable there), the parsed row view (`Memo2`) and the row fields.
  file::RaceFileState& Files() { return files_; }

  // Creates the two dialogs, hidden, in start-up's order: the odds keypad
  // (`Form2`), then the race name composer (`Form3`). The window owns them;
  // until they exist, their buttons open nothing. Runs once; later calls do
  // nothing.
  void CreateDialogs();
  OddsKeypadDialog* KeypadDialog() { return odds_keypad_dialog_; }

 public slots:
  // File menu.
  void N1Click();
  void Open1Click();
  void Save1Click();
  void SaveAs1Click();
  void Q1Click();
  // Preparation menu.
  void I1Click();
  void O1Click();
  void N1001Click();
  void OFF1Click();
  void ON1Click();
  void C1Click();
  void JRA2Click();
  // Run menu.
  void N4Click();
  // Help menu: the maker's item.
  void MakerPage1Click();

  // Buttons.
  // "レース名": shows the race name composer modally. Not to be confused with
  // the composer's own SpeedButton1Click ("リセット").
  void SpeedButton1Click();
  void SBORenzokuClick();
  void SBRunClick();
  void SBMoku100Click();
  void SBCheckOFFClick();
  void SBCheckONClick();
  void SBMClearClick();
  void SBRaceClearClick();
  void SBLoadClick();
  // The edit button SBn of row n (SB1Click to SB18Click).
  void SBnClick(int row);

  // The user ticked or unticked the check box CBnn of row n.
  void CBnnClick(int row, bool checked);

  // Labels of the click sequence that widens the window.
  void Label2Click();
  void Label6Click();
  void Label7Click();
  void Label32Click();

  // The user stepped the target (percent) or the units (tickets).
  void EMokuhyoChange(int percent);
  void EKuchiChange(int units);

  // Asked each time the window is about to close; true lets it close.
  bool FormCloseQuery();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct RowControls {
    QCheckBox* included = nullptr;  // CBnn
    Cp932LineEdit* name = nullptr;  // Enna
    QLineEdit* odds = nullptr;      // Ennb
    QPushButton* edit = nullptr;    // SBn
    QLineEdit* count = nullptr;     // Ennc
  };

  void BuildTopBand(QWidget* client);
  void BuildRows(QWidget* client);
  void BuildRightColumn(QWidget* client);
  void BuildBottomBand(QWidget* client);
  void BuildInspectionArea(QWidget* client);
  void BuildMenus();
  void SetTabOrder();
  void FormCreate();

  void OnSheetChanged(core::SheetField field, int row) override;
  void OnLinesChanged(const file::LineBuffer& buffer) override;
  void TakeLineBufferEdit();
  void ClickSequenceLabel(app::SequenceLabel label);
  void RepaintRow(int row);
  void RepaintAll();

  app::UserPort& port_;
  core::RaceSheet sheet_;
  file::RaceFileState files_;
  app::FileCommands file_commands_{sheet_, files_, port_};
  app::LabelClickSequence label_sequence_;
  app::OddsEntry odds_entry_{sheet_};
  QString program_folder_;
  bool widened_ = false;

  Cp932LineEdit* race_name_ = nullptr;  // ERaceName
  Cp932LineEdit* comment_ = nullptr;    // ESun
  Cp932LineEdit* result_ = nullptr;     // EKekka
  std::array<RowControls, core::kRowCount> rows_{};
  StepOnlySpinBox* target_ = nullptr;  // EMokuhyo
  StepOnlySpinBox* units_ = nullptr;   // EKuchi
  QLabel* purchase_ = nullptr;         // LKounyu
  QLabel* expected_ = nullptr;         // LMikomi
  QLabel* status_text_ = nullptr;      // the text of StatusBar1
  QWidget* inspection_area_ = nullptr;
  QLabel* now_path_ = nullptr;                // Lnowpath
  QLabel* now_file_name_ = nullptr;           // Lnowfilename
  QPlainTextEdit* line_buffer_ = nullptr;     // Memo1
  QPlainTextEdit* reader_scratch_ = nullptr;  // Memo2

  app::RaceNameComposer race_name_composer_{sheet_, port_};
  // Owned; deleted before the objects they show.
  OddsKeypadDialog* odds_keypad_dialog_ = nullptr;  // Form2
  RaceNameDialog* race_name_dialog_ = nullptr;      // Form3
};

}  // namespace pelnaro::ui

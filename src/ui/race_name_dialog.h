#pragma once

#include <QDialog>
#include <array>

#include "app/race_name_composer.h"
#include "app/user_port.h"

class QButtonGroup;
class QComboBox;
class QPushButton;

namespace pelnaro::ui {

class Cp932LineEdit;

// The race name composer's dialog (`TForm3`, object name `Form3`): a thin view
// of an app::RaceNameComposer. Its controls carry their given object names
// (`CB_a1`..`CB_d`, `E_Kinen`, `Edit1`, `Button1`, ...); what the user picks
// or types goes to the composer, and the composer's state is shown again after
// every action. It lives for the whole run and is only shown and hidden.
//
// Every showing runs FormShow first, whoever shows it, and starts with the
// focus on the year list. No button is the default one: Enter presses
// `Button1` only while it has the focus, and Esc does nothing. The close box
// closes without applying.
class RaceNameDialog : public QDialog, private app::RaceNameComposerView {
  Q_OBJECT

 public:
  // Client area in pixels.
  static constexpr int kClientWidth = 461;
  static constexpr int kClientHeight = 409;

  // `composer` is shown and driven by this dialog; `port` receives the error
  // report of a failed action. Both must outlive the dialog. Created hidden.
  RaceNameDialog(app::RaceNameComposer& composer, app::UserPort& port, QWidget* parent = nullptr);
  ~RaceNameDialog() override;

 public slots:
  // Runs each time the dialog is shown: the composer's showing step, which
  // selects today's date and empties the title and the race name text.
  void FormShow();
  // "今日".
  void SpeedButton5Click();
  // The composer's own "リセット". The main window has a handler of the same
  // name that opens this dialog; the two have nothing to do with each other.
  void SpeedButton1Click();
  // The user picked "中央" or "地方".
  void RadioGroup1Click();
  // "上記内容でレース名作成".
  void SpeedButton6Click();
  // "適用する": the race name text becomes the sheet's race name; closes.
  void Button1Click();
  // "戻る": closes without applying.
  void SBCancelClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Repaint() override;
  void Close() override;

  void BuildDateAndCourse();
  void BuildTitleAndBetType();
  void BuildRaceNameAndButtons();
  void AddList(app::ComposerList which);
  QPushButton* AddButton(const char* name, const char* caption, const QRect& geometry,
                         void (RaceNameDialog::*handler)());
  void SetTabOrder();

  template <typename Action>
  void Run(Action&& action);

  app::RaceNameComposer& composer_;
  app::UserPort& port_;
  std::array<QComboBox*, app::kComposerListCount> lists_{};  // by ComposerList
  QButtonGroup* course_kind_ = nullptr;                      // RadioGroup1's two buttons
  Cp932LineEdit* title_ = nullptr;                           // E_Kinen
  Cp932LineEdit* race_name_text_ = nullptr;                  // Edit1
  QPushButton* apply_ = nullptr;                             // Button1
};

}  // namespace pelnaro::ui

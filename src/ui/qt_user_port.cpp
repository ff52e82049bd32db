/*
 * Puts the application's user prompts on screen with Qt: message boxes built from lists of button
 * captions, open and save dialogs that remember their folders, the desktop's URL handler and
 * today's date. Every box and dialog is parented by DialogOwner at the moment it opens. Each box
 * returns the index of the button pressed, which the port maps to its answer enums. Chosen paths
 * come back in the file system's local encoding, and a cancelled dialog gives std::nullopt.
 */
#include "ui/qt_user_port.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace pelnaro::ui {
namespace {

const QString kRaceFileFilter = QStringLiteral("レース情報 (*.race)");

// With no active window of the application this is null, and the box opens without a parent.
QWidget* DialogOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

// Messages come with CR LF line ends; a Qt label breaks lines at LF alone.
QString BoxText(const std::string& message) {
  return QString::fromStdString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A box whose buttons are given as captions; the first is the default and the
// last answers Escape and the close box. Returns the index of the answer.
int AskBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
           std::initializer_list<QString> buttons) {
  // NoButton keeps Qt's standard buttons out, so only the given captions appear.
  QMessageBox box(icon, caption, text, QMessageBox::NoButton, DialogOwner());
  QList<QPushButton*> added;
  for (const QString& button : buttons) {
    // The role does not matter: the answer is read from which button was clicked.
    added.append(box.addButton(button, QMessageBox::AcceptRole));
  }
  box.setDefaultButton(added.front());
  box.setEscapeButton(added.back());
  box.exec();
  // Closing the box triggers the escape button, so Escape and the close box give the last
  // caption's index.
  return static_cast<int>(added.indexOf(static_cast<QPushButton*>(box.clickedButton())));
}

std::string NativePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

// No file name is proposed to the open dialog until a file has been opened.
QtUserPort::QtUserPort(const QString& program_folder)
    : open_folder_(program_folder), save_folder_(program_folder) {}

void QtUserPort::ShowCalculationError(const std::string& message) {
  AskBox(QMessageBox::Critical, QStringLiteral("エラー"), BoxText(message), {QStringLiteral("OK")});
}

app::SaveAnswer QtUserPort::AskToSaveChanges() {
  switch (AskBox(
      QMessageBox::Question, QStringLiteral("確認"),
      BoxText("データに変更があります。\r\n保存しますか？"),
      {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)"), QStringLiteral("キャンセル")})) {
    case 0:
      return app::SaveAnswer::kYes;
    case 1:
      return app::SaveAnswer::kNo;
    // Index 2, the Cancel caption that Escape and the close box also give, lands here.
    default:
      return app::SaveAnswer::kCancel;
  }
}

app::ConfirmAnswer QtUserPort::Confirm(const std::string& message) {
  const int answer = AskBox(QMessageBox::Question, QStringLiteral("確認"), BoxText(message),
                            {QStringLiteral("はい(&Y)"), QStringLiteral("キャンセル")});
  // Any answer but the first button, including Escape, is kCancel.
  return answer == 0 ? app::ConfirmAnswer::kYes : app::ConfirmAnswer::kCancel;
}

std::optional<std::string> QtUserPort::ChooseFileToOpen() {
  QFileDialog dialog(DialogOwner(), QStringLiteral("レース情報を開く"), open_folder_,
                     kRaceFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("dat"));
  if (!last_opened_name_.isEmpty()) dialog.selectFile(last_opened_name_);
  // On a rejected dialog the remembered folder and name stay as they were.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QFileInfo chosen(dialog.selectedFiles().front());
  open_folder_ = chosen.absolutePath();
  last_opened_name_ = chosen.fileName();
  // QFile::encodeName gives the path in the local 8-bit encoding that the file system uses.
  return NativePath(chosen.absoluteFilePath());
}

std::optional<std::string> QtUserPort::ChooseFileToSave(const std::string& proposed_name) {
  QFileDialog dialog(DialogOwner(), QStringLiteral("レース情報を保存"), save_folder_,
                     kRaceFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.selectFile(QString::fromStdString(proposed_name));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QFileInfo chosen(dialog.selectedFiles().front());
  // Only the folder is remembered here; the caller proposes the file name at each save.
  save_folder_ = chosen.absolutePath();
  return NativePath(chosen.absoluteFilePath());
}

void QtUserPort::ShowErrorReport(const std::string& message) {
  // A period is appended to every report.
  AskBox(QMessageBox::Critical, QStringLiteral("Pelnaro"), BoxText(message + "."),
         {QStringLiteral("OK")});
}

void QtUserPort::OpenWebAddress(const std::string& address) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

app::CalendarDate QtUserPort::Today() {
  // The weekday comes back as Sunday 0 to Saturday 6: Sunday's 7 % 7 is 0, while Wednesday's 3
  // stays 3.
  const QDate today = QDate::currentDate();
  // Qt counts Monday 1 to Sunday 7.
  return {today.year(), today.month(), today.day(), today.dayOfWeek() % 7};
}

}  // namespace pelnaro::ui

/*
 * Implements the helpers the header declares. They decode code page 932 text, size labels to their
 * text, add sunken frames and centre a widget. They also give a dialog its fixed modal frame, with
 * the proportional gothic font and the caption-coloured background.
 */
#include "ui/widget_building.h"

#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "ui/fonts.h"

namespace pelnaro::ui {

QString DecodeCp932(const core::Cp932String& bytes) {
  return QString::fromStdString(core::Cp932ToUtf8(bytes));
}

void ShowLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

void AddFrame(QWidget* parent, const QRect& geometry) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  frame->setGeometry(geometry);
}

QColor ActiveCaptionGradientColour() {
  return QColor(185, 209, 234);
}

void CentreOnScreen(QWidget* widget) {
  // If the widget has no screen yet, the primary screen is used instead; if neither exists, the
  // widget stays where it is.
  const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  if (screen) widget->move(screen->availableGeometry().center() - widget->rect().center());
}

void SetUpFixedDialog(QDialog* dialog, int width, int height) {
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  dialog->setModal(true);
  dialog->setFixedSize(width, height);
  dialog->setFont(GothicFont(GothicFace::kProportional, 12));
  QPalette palette = dialog->palette();
  palette.setColor(QPalette::Window, ActiveCaptionGradientColour());
  dialog->setPalette(palette);
  // Without autofill, the Window colour set above is not painted behind the dialog.
  dialog->setAutoFillBackground(true);
}

}  // namespace pelnaro::ui

#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>

#include "core/cp932.h"

class QDialog;
class QWidget;

namespace pelnaro::ui {

// Pieces that the main window and both dialogs build their fixed layouts from.

// Code page 932 bytes for display; bytes that do not decode show as U+FFFD.
QString DecodeCp932(const core::Cp932String& bytes);

// Labels size themselves to their text, growing to the right.
void ShowLabelText(QLabel* label, const QString& text);

// A label at `at` (client pixels) that shows its text as plain text, never as
// markup: some texts come from the sheet.
template <typename Label = QLabel>
Label* AddLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                const QFont& font) {
  auto* label = new Label(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->move(at);
  ShowLabelText(label, text);
  return label;
}

// A plain sunken frame around a group of controls.
void AddFrame(QWidget* parent, const QRect& geometry);

// Puts `widget` in the middle of its screen (or of the primary screen).
void CentreOnScreen(QWidget* widget);

// The frame both dialogs share: a fixed client area of `width` × `height`
// pixels, a title with a close box only, the proportional gothic at 12 pixels
// and the active-caption background.
void SetUpFixedDialog(QDialog* dialog, int width, int height);

// The pale blue of the light end of an active title bar's gradient, which
// fills both dialogs. Qt's palette has no role for it.
QColor ActiveCaptionGradientColour();

}  // namespace pelnaro::ui

#include "ui/widget_building.h"

#include <QFrame>
#include <QWidget>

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

}  // namespace pelnaro::ui

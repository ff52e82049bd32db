// One click on a spin arrow of the real window: the step, the calculation it
// starts and the repaint of what changed, flushed to the display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSpinBox>
#include <QWindow>
#include <QtTest>
#include <cstdlib>

#include "core/cp932.h"
#include "ui/application.h"
// Nothing here asks the person anything; an unscripted question ends the run.
#define PELNARO_FAKE_PORT_MISSING_ANSWER(call) std::abort()
#include "support/fake_user_port.h"
#include "ui/main_window.h"
#include "ui/spin_arrow.h"

namespace {

// Counts the widgets painted, to show that each step really repaints.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// state.range(0) rows included, with odds whose counts settle without overflow.
void BM_UnitsArrowStep(benchmark::State& state) {
  pelnaro::testing::FakeUserPort port;
  pelnaro::ui::MainWindow window(port);
  const int included = static_cast<int>(state.range(0));
  for (int row = 1; row <= pelnaro::core::kRowCount; ++row) {
    window.Sheet().SetIncluded(row, row <= included);
    const std::string odds = std::to_string(included + row % 3) + ".5";
    window.Sheet().SetOddsText(row, odds);
  }
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    state.SkipWithError("the window never showed");
    return;
  }
  auto* units = window.findChild<QSpinBox*>(QStringLiteral("EKuchi"));
  const QPoint up = pelnaro::testing::SpinArrowCentre(units, QStyle::SC_SpinBoxUp);
  const QPoint down = pelnaro::testing::SpinArrowCentre(units, QStyle::SC_SpinBoxDown);
  PaintCounter counter;
  QCoreApplication::instance()->installEventFilter(&counter);
  bool going_up = true;
  for (auto _ : state) {
    QTest::mouseClick(units, Qt::LeftButton, {}, going_up ? up : down);
    QCoreApplication::processEvents();  // paint and flush
    going_up = !going_up;
  }
  QCoreApplication::instance()->removeEventFilter(&counter);
  state.counters["paints_per_step"] =
      benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
  if (!port.calls.empty()) {
    state.SkipWithError("the calculation did not settle");
  }
}
BENCHMARK(BM_UnitsArrowStep)->Arg(4)->Arg(18)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  pelnaro::ui::ConfigureApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

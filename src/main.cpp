/*
 * Program entry: the arguments go to the widget start-up in its normal run mode.
 */
#include "ui/application.h"

int main(int argc, char** argv) {
  return pelnaro::ui::RunApplication(argc, argv);
}

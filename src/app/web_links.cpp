/*
 * Menu handlers that pass the fixed page addresses to the port's OpenWebAddress.
 */
#include "app/web_links.h"

namespace pelnaro::app {

void JRA2Click(UserPort& port) {
  port.OpenWebAddress(kRacingAuthorityAddress);
}

void MakerPage1Click(UserPort& port) {
  port.OpenWebAddress(kMakerPageAddress);
}

}  // namespace pelnaro::app

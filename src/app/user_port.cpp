/*
 * Defines UserPort's virtual destructor out of line, in its own translation unit.
 */
#include "app/user_port.h"

namespace pelnaro::app {

UserPort::~UserPort() = default;

}  // namespace pelnaro::app

#pragma once

#include <stdexcept>
#include <string>

namespace pelnaro::core {

// A failure that ends the running command and every step that led to it and
// reaches the application's error report. The message is UTF-8, exactly as the
// report shows it before its full stop.
class PelnaroError : public std::runtime_error {
 public:
  explicit PelnaroError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace pelnaro::core

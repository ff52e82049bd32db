#pragma once

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/cp932.h"
#include "core/pelnaro_error.h"

namespace pelnaro::testing {

// Code page 932 bytes of a UTF-8 literal; the tests' texts all have a form.
inline core::Cp932String Cp932(const std::string& utf8) {
  auto bytes = core::Utf8ToCp932(utf8);
  if (!bytes) throw std::invalid_argument("no code page 932 form: " + utf8);
  return *bytes;
}

inline std::string FixturePath(const std::string& name) {
  return std::string(PELNARO_TEST_DATA_DIR) + "/" + name;
}

// The bytes of any file, for comparing against what was stored.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The message of the PelnaroError that `action` raises, or "(no error)".
inline std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const core::PelnaroError& error) {
    return error.what();
  }
  return "(no error)";
}

}  // namespace pelnaro::testing

#include "core/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace pelnaro::core {
namespace {

// One conversion descriptor per call keeps the functions free of shared state;
// the texts are short, so the open cost does not matter.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Iconv() { iconv_close(cd_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // Converts as much as it can; returns false on an unconvertible sequence, with
  // `in` pointing at it.
  bool Convert(const char*& in, size_t& in_left, std::string& out) {
    char buffer[256];
    while (in_left > 0) {
      char* out_ptr = buffer;
      size_t out_left = sizeof buffer;
      size_t rc = iconv(cd_, const_cast<char**>(&in), &in_left, &out_ptr, &out_left);
      out.append(buffer, out_ptr);
      if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return false;
      }
    }
    return true;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  Iconv conv("UTF-8", "CP932");
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  const char* in = cp932.data();
  size_t in_left = cp932.size();
  while (!conv.Convert(in, in_left, out)) {
    // Skip one byte: the next one may well start a valid character again.
    out += "\xEF\xBF\xBD";
    ++in;
    --in_left;
  }
  return out;
}

std::optional<Cp932String> Utf8ToCp932(std::string_view utf8) {
  Iconv conv("CP932", "UTF-8");
  Cp932String out;
  const char* in = utf8.data();
  size_t in_left = utf8.size();
  if (!conv.Convert(in, in_left, out)) return std::nullopt;
  return out;
}

}  // namespace pelnaro::core

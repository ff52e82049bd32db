#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "core/cp932.h"

namespace pelnaro::file {

class LineBuffer;

// Told after every change of a LineBuffer's lines, so that a view repaints.
class LineBufferObserver {
 public:
  virtual ~LineBufferObserver() = default;
  virtual void OnLinesChanged(const LineBuffer& buffer) = 0;
};

// A list of code page 932 text lines without their line ends: the line
// buffer between the sheet and a race file, and the reader's parsed row view.
class LineBuffer {
 public:
  // The longest line a reader gets, in bytes; longer lines are held whole but
  // read as their first this many bytes.
  static constexpr std::size_t kReadableLineBytes = 4096;

  LineBuffer() = default;
  explicit LineBuffer(std::vector<core::Cp932String> lines) : lines_(std::move(lines)) {}
  LineBuffer(const LineBuffer&) = delete;
  LineBuffer& operator=(const LineBuffer&) = delete;

  void AddObserver(LineBufferObserver* observer);
  void RemoveObserver(LineBufferObserver* observer);

  const std::vector<core::Cp932String>& Lines() const { return lines_; }

  // Line `number`, counted from 1, as a reader sees it: empty beyond the last
  // line (and for 0), cut to its first kReadableLineBytes bytes.
  core::Cp932String Line(std::size_t number) const;

  // Replaces every line, e.g. with the lines the user edited. Each line is
  // taken as one line, whatever bytes it holds.
  void SetLines(std::vector<core::Cp932String> lines);
  // Replaces every line with those of `text`: every CR not followed by LF and
  // every LF not preceded by CR ends a line as CR LF does; a line end at the
  // very end of the text opens no further line, so "a\r\n" is one line.
  void SetText(std::string_view text);
  void Clear();
  void Append(core::Cp932String line);

  // The lines as a file holds them: each followed by CR LF.
  core::Cp932String FileText() const;

 private:
  void Notify();

  std::vector<core::Cp932String> lines_;
  std::vector<LineBufferObserver*> observers_;
};

}  // namespace pelnaro::file

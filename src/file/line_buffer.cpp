/*
 * Keeps a list of code page 932 lines and notifies observers after each replacement or append.
 * SetText splits raw file bytes into lines, FileText joins them back with CR LF, and Line gives a
 * bounded read of one line without changing the stored line.
 */
#include "file/line_buffer.h"

#include <algorithm>

namespace pelnaro::file {

void LineBuffer::AddObserver(LineBufferObserver* observer) {
  observers_.push_back(observer);
}

void LineBuffer::RemoveObserver(LineBufferObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void LineBuffer::Notify() {
  // Copy: an observer may remove itself while being told.
  const std::vector<LineBufferObserver*> observers = observers_;
  for (LineBufferObserver* observer : observers) observer->OnLinesChanged(*this);
}

core::Cp932String LineBuffer::Line(std::size_t number) const {
  if (number == 0 || number > lines_.size()) return {};
  const core::Cp932String& line = lines_[number - 1];
  // A 5000-byte line comes back as its first 4096 bytes.
  return line.substr(0, kReadableLineBytes);
}

void LineBuffer::SetLines(std::vector<core::Cp932String> lines) {
  lines_ = std::move(lines);
  Notify();
}

void LineBuffer::SetText(std::string_view text) {
  std::vector<core::Cp932String> lines;
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(text.substr(start, pos - start));
    // For "a\r\nb" the CR ends "a", the LF is skipped and start moves to 'b'; "a\n\nb" instead
    // gives an empty middle line.
    if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
    start = pos + 1;
  }
  // Empty text yields no lines at all.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  SetLines(std::move(lines));
}

void LineBuffer::Clear() {
  SetLines({});
}

void LineBuffer::Append(core::Cp932String line) {
  lines_.push_back(std::move(line));
  Notify();
}

core::Cp932String LineBuffer::FileText() const {
  std::size_t size = 0;
  // Each line adds its length plus two bytes for CR LF, so the text needs no regrowth while it is
  // built.
  for (const core::Cp932String& line : lines_) size += line.size() + 2;
  core::Cp932String text;
  text.reserve(size);
  for (const core::Cp932String& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace pelnaro::file

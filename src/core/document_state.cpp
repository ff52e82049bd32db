/*
 * Builds the window title from the current path's file name and the modified flag.
 */
#include "core/document_state.h"

namespace pelnaro::core {

std::string_view FileNameOf(std::string_view path) {
  // For "C:\dir\race.txt" the last separator is the backslash, so the name is "race.txt".
  const size_t separator = path.find_last_of("/\\:");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string WindowTitle(std::string_view current_file_path, bool sheet_modified) {
  std::string title = "Pelnaro";
  if (!current_file_path.empty()) {
    title += "\u3000- ";
    title += FileNameOf(current_file_path);
  }
  if (sheet_modified) title += " *";
  return title;
}

}  // namespace pelnaro::core

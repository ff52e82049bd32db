#pragma once

#include <string>
#include <string_view>

namespace pelnaro::core {

// The last part of a path: what follows its last '/', '\' or drive colon.
std::string_view FileNameOf(std::string_view path);

// "Pelnaro", "Pelnaro *", "Pelnaro　- name" or "Pelnaro　- name *" (UTF-8; an
// ideographic space stands before the hyphen). `current_file_path` is a native path.
std::string WindowTitle(std::string_view current_file_path, bool sheet_modified);

}  // namespace pelnaro::core

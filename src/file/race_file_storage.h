#pragma once

#include <string>

#include "file/line_buffer.h"

namespace pelnaro::file {

// Loads the whole file at `path` (a native path) into `buffer`, line ends
// evened out as LineBuffer::SetText does. Throws core::PelnaroError
// "ファイル %s は開けません" with the path for %s when the file cannot be opened
// or read (a folder among them); `buffer` is then left as it was.
void LoadLineBuffer(const std::string& path, LineBuffer& buffer);

// Stores the lines of `buffer`, each followed by CR LF, as the file `path`
// (a native path), replacing it atomically: the text goes to a new file in the
// same folder, which takes the old file's permission bits, is synced and then
// renamed over the old one. When `path` is a symbolic link the file it points
// to is replaced and the link kept. On any failure the earlier file is left
// whole and no temporary file stays behind; throws core::PelnaroError
// "ファイル %s を作成できません" (the path for %s) when the file cannot be
// created or replaced (only a regular file the user may write to is
// replaced), and "ストリームへの書き込みエラー" when the write falls short.
void StoreLineBuffer(const LineBuffer& buffer, const std::string& path);

}  // namespace pelnaro::file

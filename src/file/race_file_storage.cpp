#include "file/race_file_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

#include "core/pelnaro_error.h"

namespace pelnaro::file {
namespace {

constexpr char kWriteError[] = "ストリームへの書き込みエラー";
constexpr int kMaxLinkDepth = 40;

core::PelnaroError CannotOpen(const std::string& path) {
  return core::PelnaroError("ファイル " + path + " は開けません");
}

core::PelnaroError CannotCreate(const std::string& path) {
  return core::PelnaroError("ファイル " + path + " を作成できません");
}

// Closes on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now and says whether the close succeeded: on some file systems a
  // failed write shows only here.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links from `path` to the file they finally name, which
// need not exist yet. Gives up (and names `path` itself) on a loop.
std::string ResolveLinks(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return current;
    target.resize(static_cast<std::size_t>(length));
    current = target.front() == '/' ? target : FolderOf(current) + "/" + target;
  }
  return path;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A new, empty file next to `target`, created exclusively with mode 0666
// less the umask; nothing when the folder takes no new file.
std::optional<std::pair<int, std::string>> CreateTemporaryFile(const std::string& target) {
  std::mt19937_64 random(static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
  // Short enough for any folder that takes the target's own name.
  const std::string prefix = FolderOf(target) + "/." + NameOf(target).substr(0, 200) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = prefix + std::to_string(random() % 1000000000) + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return std::make_pair(fd, name);
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// Makes the new file look like the one it replaces; best effort for the
// owner, which only a privileged process can give away.
void CopyOwnerAndMode(int fd, const struct stat& old_file) {
  if (::fchown(fd, old_file.st_uid, old_file.st_gid) != 0) {
    // Keep our own owner; the permission bits below still apply.
  }
  ::fchmod(fd, old_file.st_mode & 07777);
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename is done; a failure here cannot be undone
  ::close(fd);
}

}  // namespace

void LoadLineBuffer(const std::string& path, LineBuffer& buffer) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) throw CannotOpen(path);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0 || S_ISDIR(info.st_mode)) throw CannotOpen(path);

  std::string content;
  if (S_ISREG(info.st_mode)) content.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw CannotOpen(path);
    if (got == 0) break;
    content.append(chunk, static_cast<std::size_t>(got));
  }
  buffer.SetText(content);
}

void StoreLineBuffer(const LineBuffer& buffer, const std::string& path) {
  const std::string target = ResolveLinks(path);
  struct stat old_file {};
  const bool replacing = ::stat(target.c_str(), &old_file) == 0;
  // Only a regular file is replaced: renaming over a folder, a device or a
  // pipe would swap the thing itself for a file. Nor is a file the user may
  // not write to replaced behind his back, although the folder allows it.
  if (replacing && (!S_ISREG(old_file.st_mode) || ::access(target.c_str(), W_OK) != 0)) {
    throw CannotCreate(path);
  }

  auto temporary = CreateTemporaryFile(target);
  if (!temporary) throw CannotCreate(path);
  FileDescriptor file(temporary->first);
  const std::string& temporary_path = temporary->second;
  // Whatever goes wrong from here, the temporary file goes.
  struct Remover {
    const std::string* path;
    ~Remover() {
      if (path) ::unlink(path->c_str());
    }
  } remover{&temporary_path};

  if (replacing) CopyOwnerAndMode(file.Get(), old_file);
  if (!WriteAll(file.Get(), buffer.FileText()) || ::fsync(file.Get()) != 0 || !file.Close()) {
    throw core::PelnaroError(kWriteError);
  }
  if (::rename(temporary_path.c_str(), target.c_str()) != 0) throw CannotCreate(path);
  remover.path = nullptr;
  SyncFolder(FolderOf(target));
}

}  // namespace pelnaro::file

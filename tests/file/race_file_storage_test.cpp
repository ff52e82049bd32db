/*
 * Checks StoreLineBuffer and LoadLineBuffer against the real file system inside a TempDir. Covered
 * cases are the bytes and permission bits of a new file, stores through symbolic links, paths
 * where no file can be created, read-only folders and files, a write cut short by a file size
 * limit, and paths that cannot be loaded. Comparisons of dir.Names() show that a store, failed or
 * not, leaves no extra entries in the folder. The failure tests also check that an earlier file
 * keeps its bytes.
 */
#include "file/race_file_storage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/pelnaro_error.h"
#include "file/race_file_writer.h"
#include "file_test_support.h"
#include "support/sheet_fakes.h"
#include "support/temp_dir.h"

namespace pelnaro::file {
namespace {

namespace fs = std::filesystem;
using testing::MessageOf;
using testing::ReadBytes;
using testing::TempDir;

// The message StoreLineBuffer raises when fewer bytes are written than the text holds.
constexpr char kWriteError[] = "ストリームへの書き込みエラー";

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The lines WriteSheetLines gives for a fresh sheet.
std::vector<core::Cp932String> NewSheetLines() {
  testing::SheetFixture f;
  LineBuffer buffer;
  WriteSheetLines(f.sheet, buffer);
  return buffer.Lines();
}

// Keeps the permission, setuid, setgid and sticky bits. If stat fails, the zero-initialised info
// gives 0.
unsigned ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST(StoreLineBufferTest, NewFileGetsTheGoldenBytes) {
  TempDir dir;
  // Fixing the umask makes the expected mode 0644 independent of the mask the tests run under. The
  // old mask is restored right after the store.
  const mode_t old_mask = ::umask(022);
  StoreLineBuffer(LineBuffer(NewSheetLines()), dir / "new.race");
  ::umask(old_mask);
  EXPECT_EQ(ReadBytes(dir / "new.race"), ReadBytes(testing::FixturePath("new_sheet.race")));
  EXPECT_EQ(ModeOf(dir / "new.race"), 0644u);
  EXPECT_EQ(dir.Names(), std::set<std::string>{"new.race"});
}

// The link stays a link and the file it points to receives the new bytes while keeping its 0640
// mode. The relative link resolves against its own folder. The dangling link's target file is
// created.
TEST(StoreLineBufferTest, ReplacesTheFileBehindALinkAndKeepsItsMode) {
  TempDir dir;
  fs::create_directory(dir / "real");
  WriteBytes(dir / "real/a.race", "old contents that are longer than the new ones\r\n");
  ::chmod((dir / "real/a.race").c_str(), 0640);
  fs::create_symlink("real/a.race", dir / "link.race");            // relative link
  fs::create_symlink(dir / "real/b.race", dir / "dangling.race");  // to a file not there yet

  const LineBuffer buffer(std::vector<core::Cp932String>{"x", "y"});
  StoreLineBuffer(buffer, dir / "link.race");
  StoreLineBuffer(buffer, dir / "dangling.race");

  EXPECT_TRUE(fs::is_symlink(dir / "link.race"));
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.race"));
  EXPECT_EQ(ReadBytes(dir / "real/a.race"), "x\r\ny\r\n");
  EXPECT_EQ(ReadBytes(dir / "real/b.race"), "x\r\ny\r\n");
  EXPECT_EQ(ModeOf(dir / "real/a.race"), 0640u);
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"dangling.race", "link.race", "real"}));
  EXPECT_EQ(fs::path(dir / "real").empty(), false);
}

// Paths no one can create a file at, root included.
TEST(StoreLineBufferTest, PathsThatCannotBeCreated) {
  TempDir dir;
  fs::create_directory(dir / "folder");
  WriteBytes(dir / "plain", "plain");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0666), 0);
  // Each of these paths must fail with the same create message.
  const std::string paths[] = {
      dir / "folder",            // a folder is never replaced
      dir / "pipe",              // nor a pipe or device
      dir / "plain/under.race",  // a path below a regular file
      dir / "missing/a.race",    // a folder that is not there
      "/proc/pelnaro.race",      // a file system that takes no new files
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    EXPECT_EQ(MessageOf([&] { StoreLineBuffer(LineBuffer(NewSheetLines()), path); }),
              "ファイル " + path + " を作成できません");
  }
  // After all the failures, the folder is still empty, the regular file and the pipe are
  // unchanged, and no other entries have appeared.
  EXPECT_TRUE(fs::is_empty(dir / "folder"));
  EXPECT_EQ(ReadBytes(dir / "plain"), "plain");
  EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"folder", "pipe", "plain"}));
}

// A read-only folder and a read-only file, for real. Root may write anywhere,
// so the child process that tries it gives up root first.
TEST(StoreLineBufferTest, ReadOnlyFolderAndFileAreLeftWhole) {
  TempDir dir;
  fs::create_directory(dir / "ro");
  fs::create_directory(dir / "rw");
  WriteBytes(dir / "ro/a.race", "earlier");
  WriteBytes(dir / "rw/b.race", "earlier");
  ::chmod(dir.Path().c_str(), 0755);
  ::chmod((dir / "ro").c_str(), 0555);
  ::chmod((dir / "rw").c_str(), 0777);
  ::chmod((dir / "ro/a.race").c_str(), 0666);
  ::chmod((dir / "rw/b.race").c_str(), 0444);

  // The threadsafe style runs the child in a freshly started copy of the test binary.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
        const std::string ro = dir / "ro/a.race";
        const std::string rw = dir / "rw/b.race";
        const bool ok = MessageOf([&] { StoreLineBuffer(LineBuffer(NewSheetLines()), ro); }) ==
                            "ファイル " + ro + " を作成できません" &&
                        MessageOf([&] { StoreLineBuffer(LineBuffer(NewSheetLines()), rw); }) ==
                            "ファイル " + rw + " を作成できません";
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(dir / "ro/a.race"), "earlier");
  EXPECT_EQ(ReadBytes(dir / "rw/b.race"), "earlier");
  // Each folder still holds only its original file after the failed attempts.
  EXPECT_EQ(fs::directory_iterator(dir / "ro")->path().filename(), "a.race");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "rw"), fs::directory_iterator()), 1);
}

// A write that falls short, for real: a file size limit smaller than the text
// makes the kernel cut the write (as a full disk would).
TEST(StoreLineBufferTest, ShortWriteLeavesTheEarlierFileWhole) {
  TempDir dir;
  WriteBytes(dir / "a.race", "earlier");
  rlimit old_limit{};
  ::getrlimit(RLIMIT_FSIZE, &old_limit);
  rlimit small = old_limit;
  small.rlim_cur = 100;
  // With SIGXFSZ ignored, going past the limit makes the write return short instead of ending the
  // process.
  auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The limit and the signal handler are restored before any assertion, so the checks run without
  // them.
  const std::string message =
      MessageOf([&] { StoreLineBuffer(LineBuffer(NewSheetLines()), dir / "a.race"); });
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  ::signal(SIGXFSZ, old_handler);

  EXPECT_EQ(message, kWriteError);
  EXPECT_EQ(ReadBytes(dir / "a.race"), "earlier");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"a.race"});
}

// A missing file, a folder and an empty path each give the open message and leave the buffer's one
// line in place.
TEST(LoadLineBufferTest, UnreadablePathsLeaveTheBufferAsItWas) {
  TempDir dir;
  fs::create_directory(dir / "folder");
  const std::string paths[] = {dir / "missing.race", dir / "folder", ""};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    LineBuffer buffer(std::vector<core::Cp932String>{"kept"});
    EXPECT_EQ(MessageOf([&] { LoadLineBuffer(path, buffer); }),
              "ファイル " + path + " は開けません");
    EXPECT_EQ(buffer.Lines(), std::vector<core::Cp932String>{"kept"});
  }
}

// Lines with a NUL byte, an empty line and bytes that form no valid text must load back exactly as
// stored, so neither store nor load converts or checks text.
TEST(LoadLineBufferTest, StoredLinesLoadBackWithTheirBytes) {
  TempDir dir;
  const std::vector<core::Cp932String> lines = {"\x83\x5C\x95\x5C", std::string("a\0b", 3), "",
                                                "\xFF\x80 invalid"};
  StoreLineBuffer(LineBuffer(lines), dir / "a.race");
  LineBuffer loaded;
  LoadLineBuffer(dir / "a.race", loaded);
  EXPECT_EQ(loaded.Lines(), lines);
}

}  // namespace
}  // namespace pelnaro::file

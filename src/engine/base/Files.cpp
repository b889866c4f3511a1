/*
 * Wraps POSIX file calls and turns failed reads, writes and renames into Errors that carry the
 * cause from errno. Descriptor owns one open file for as long as it lives. An atomic write fills
 * and flushes a draft, renames it over the target and then flushes the directory, and it depends
 * on that order.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/base/Error.h"

namespace ember {
namespace {

// Reads errno, so nothing that may change it can come between the failed call and this one.
[[noreturn]] void Fail(const char* verb, const std::string& path) {
  const std::string cause = std::generic_category().message(errno);
  throw Error(std::string("cannot ") + verb + " " + path + ": " + cause);
}

/// An open file or directory.
class Descriptor {
 public:
  Descriptor(std::string path, int flags)
      : path_(std::move(path)), number_(open(path_.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (number_ < 0) Fail("open", path_);
  }
  ~Descriptor() { close(number_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    // A count of 0 is the end of the file; -1 with EINTR is an interrupted call, which is tried
    // again.
    while (const ssize_t count = read(number_, chunk.data(), chunk.size())) {
      if (count < 0 && errno != EINTR) Fail("read", path_);
      if (count > 0) bytes.append(chunk.data(), count);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    // One call may take only part: with 10 bytes offered and 4 taken, the next round offers the
    // last 6.
    while (!bytes.empty()) {
      const ssize_t count = write(number_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write", path_);
      if (count > 0) bytes.remove_prefix(count);
    }
  }

  /// EINVAL only says that this file system has nothing to flush.
  void Flush() const {
    if (fsync(number_) != 0 && errno != EINVAL) Fail("flush", path_);
  }

 private:
  std::string path_;
  int number_;
};

/// A rename lasts only once its directory is on the disk.
void FlushDirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // The slash stays in the directory's path, so "/save" gives "/" and not an empty string.
  Descriptor(slash == std::string::npos ? "." : path.substr(0, slash + 1), O_RDONLY | O_DIRECTORY).Flush();
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat status {};
  // lstat does not follow links, so a link whose target is gone still counts.
  return lstat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::string ReadWholeFile(const std::string& path) { return Descriptor(path, O_RDONLY).ReadAll(); }

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  // Beside the target, because a rename cannot cross file systems.
  const std::string draft = path + ".tmp";
  try {
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(bytes);
    file.Flush();
    if (std::rename(draft.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const Error&) {
    unlink(draft.c_str());
    throw;
  }
  FlushDirectoryOf(path);
}

std::string SetAside(const std::string& path, const std::string& stem) {
  int number = 1;
  struct stat status {};
  while (lstat((stem + std::to_string(number)).c_str(), &status) == 0) ++number;
  std::string target = stem + std::to_string(number);
  // The loop ends on any failure, but only ENOENT shows that the number is free.
  if (errno != ENOENT) Fail("look for", target);
  if (std::rename(path.c_str(), target.c_str()) == 0) return target;
  if (errno != EXDEV) Fail("set aside", path);
  // On another file system the file is copied instead, and the original goes only once the copy is
  // on the disk.
  WriteFileAtomically(target, ReadWholeFile(path));
  RemoveFile(path);
  return target;
}

void RemoveFile(const std::string& path) {
  if (unlink(path.c_str()) != 0) Fail("delete", path);
}

}  // namespace ember

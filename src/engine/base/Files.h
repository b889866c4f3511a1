#pragma once

#include <string>
#include <string_view>

namespace ember {

/// Whether anything at all has this name; also true when that cannot be found out, so that nothing is written over.
bool FileExists(const std::string& path);

/// Throws an Error that names the path and the cause, as do all below.
std::string ReadWholeFile(const std::string& path);

/// Replaces the file so that a kill, a power cut or a full disk at any moment leaves the old content or the new.
/// When it returns, the bytes are on the disk.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

/// Moves a file to `stem` followed by the first number that no file has yet, and returns that path.
std::string SetAside(const std::string& path, const std::string& stem);

void RemoveFile(const std::string& path);

}  // namespace ember

// Secrets kept in files of their own: a file that only its owner may read
// (like ~/.netrc or an ssh key), so that no secret stands in a settings file
// that others read or copy.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The content of a small regular file owned by the current user whose
// permissions give group and others nothing, without one trailing line break.
// Throws zel_msg_exception naming the file (never its content) when it is
// missing, unreadable, too large, empty, owned by someone else, open to
// group or others, or no regular file (a FIFO or device is refused without
// waiting for a writer).
std::string read_private_file(const std::filesystem::path& file);

// Replaces the file with `content` (and a line break) as a regular file that
// only its owner may read and write: written under a temporary name made with
// those permissions, flushed, then renamed over the file. Throws
// zel_msg_exception naming the file (never the content) when it cannot.
void write_private_file(const std::filesystem::path& file, const std::string& content);

} // namespace platform

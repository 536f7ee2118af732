// Files, read whole or in part, and replaced atomically.
//
// A file is read, changed and measured only as itself: a link at its place is never followed, so that another
// program's file, to which it may lead, is neither read into the game's nor changed. It reads as a file that cannot
// be read, and a replaced file takes the place of the link.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wendle {

// What stands at a path, the link itself where it is one.
enum class FileKind { Missing, File, Link, Other };
FileKind KindOf(const std::string& path);

// None when the file is missing or cannot be read, or is a link.
std::optional<std::string> ReadFile(const std::string& path);

// A descriptor to read the file with, for a reader that reads into a place of its own; -1 when it is missing or cannot
// be read, or is a link.
int OpenToRead(const std::string& path, int flags = 0);

// Tells one content of a file from another: a file that is replaced or written to has a new version.
struct FileVersion {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNanoseconds = 0;

  bool operator==(const FileVersion&) const = default;
};
// None when the file is missing or is a link.
std::optional<FileVersion> VersionOf(const std::string& path);

// The bytes from `offset` on, at most `length` of them. None when the file is missing or cannot be read, or, where
// `version` is given, is no longer of that version.
std::optional<std::string> ReadFilePart(const std::string& path, std::size_t offset, std::size_t length,
                                        const std::optional<FileVersion>& version = std::nullopt);

// Makes the folders and leaves either the old or the new content, whenever the process dies. New files and folders are
// the owner's alone. Logs a warning and answers false on failure.
bool ReplaceFile(const std::string& path, std::string_view content);

// Renames a file that could not be understood, or a link, so that it is never overwritten, and logs a warning.
bool SetFileAside(const std::string& path);

// Sets aside, as above, each link that stands in the place of `folder` or of a folder between `root` and it, so that
// nothing of the game's is written through it into another folder, nor anything planted there read. `root` is the
// user's own and is taken as it stands: they may have put it elsewhere with a link. Of a `folder` outside `root` only
// its own place is looked at. Answers whether the way is clear: what stands of it is folders and none is a link; the
// rest may be made as the game's own.
bool SetLinkedFoldersAside(const std::string& root, const std::string& folder);

// Takes every permission of the group and of other users from a file. Answers whether they had any; none when it is
// missing or a link, or could not be changed.
std::optional<bool> KeepFileToOwner(const std::string& path);

// The folder of the running program, and the folder "share/wendle" beside that.
std::string ProgramFolder();
std::string ShareFolder();

}  // namespace wendle

// Files and folders. Data paths (gfx/, sfx/, dane/) are matched without regard to letter case when
// the exact path is missing, because the data tree is addressed both as "gfx/GUI" and "gfx/gui".
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum FileType { fileNone = 0, fileFile = 1, fileFolder = 2 };

// The exact path when it exists, else the first case-insensitive match, else the path unchanged.
std::string resolvePath(const std::string& path);

int fileType(const std::string& path);
// Creates one folder (its parent must exist); true when it exists afterwards.
bool createFolder(const std::string& path);
// Creates the folder and any missing parents; true when it exists afterwards.
bool createFolders(const std::string& path);
// Files can be made in the folder (tried by making one and removing it again).
bool folderWritable(const std::string& path);

std::optional<std::string> loadText(const std::string& path);
std::optional<std::vector<uint8_t>> loadBytes(const std::string& path);
// The whole of a plain file of at most `limit` bytes (the path as given, not resolved); nothing for
// anything else, with `tooLarge` set when the file was larger.
std::optional<std::vector<uint8_t>> loadBytesUpTo(const std::string& path, uint64_t limit,
                                                  bool* tooLarge = nullptr);

// Writes the whole file atomically: a temporary file in the same folder, flushed to disk, then
// renamed over the old one. On failure the old file is untouched and `error` says why.
bool saveText(const std::string& path, const std::string& text, std::string* error = nullptr);
bool saveBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error = nullptr);

// Writes a new file atomically as saveBytes does, but never over an existing one: false with `taken`
// set when `path` exists (or appeared meanwhile), false with `error` set when the write failed. Either
// way nothing is left behind. Its temporary file is hidden (".<name>.tmp<pid>"), so that a folder of
// the player's files can be tidied without touching a name the player chose.
bool saveNewBytes(const std::string& path, const std::vector<uint8_t>& bytes, bool* taken,
                  std::string* error = nullptr);

// Removes a plain file (not a folder); true when it is gone afterwards. The folder is synced, so the
// removal lasts.
bool removeFile(const std::string& path);

// What tells one version of a file from the next without reading it.
struct FileStamp {
    uint64_t size = 0;
    int64_t modifiedNs = 0; // modification time, nanoseconds since 1970
    bool operator==(const FileStamp&) const = default;
};
// The stamp of a plain file; nothing for a missing file or anything else.
std::optional<FileStamp> fileStamp(const std::string& path);

// The names in a folder (not "." and ".."), in no particular order; empty when it cannot be read.
std::vector<std::string> folderEntries(const std::string& path);

// Reads a text file line by line (without the line ends; "\r\n" is accepted).
class LineReader {
  public:
    explicit LineReader(const std::string& path);
    bool ok() const { return static_cast<bool>(in_); }
    bool next(std::string& line);

  private:
    std::ifstream in_;
};

// Removes the temporary files that atomic saves in `folder` left behind when the game was killed
// mid-save ("<name>.tmp<pid>" of a process that no longer runs); returns how many. With `hiddenOnly`,
// only those of saveNewBytes (".<name>.tmp<pid>").
int removeStaleTempFiles(const std::string& folder, bool hiddenOnly = false);

std::string currentFolder();
bool setCurrentFolder(const std::string& path);
// The folder that holds the running executable.
std::string executableFolder();

} // namespace platform

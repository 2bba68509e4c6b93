// Files and folders on POSIX, with case-insensitive resolution of data paths.
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// An atomic save writes "<name>.tmp<pid>" beside the file it replaces.
constexpr const char* tempSuffix = ".tmp";

// The pid of the game that wrote a temporary file of the atomic save; 0 for any other name.
pid_t writerOfTempFile(const std::string& name) {
    const size_t at = name.rfind(tempSuffix);
    if (at == std::string::npos || at == 0) return 0;
    const std::string digits = name.substr(at + std::strlen(tempSuffix));
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return static_cast<pid_t>(std::stol(digits));
}

bool processAlive(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Finds an entry of `folder` whose name matches `name` ignoring case.
std::string matchEntry(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// While it lives, a write past the process's file-size limit fails with EFBIG instead of raising
// SIGXFSZ, whose default action would end the game with the temporary file left behind.
class FileSizeSignalIgnored {
  public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        active_ = ::sigaction(SIGXFSZ, &ignore, &previous_) == 0;
    }
    ~FileSizeSignalIgnored() {
        if (active_) ::sigaction(SIGXFSZ, &previous_, nullptr);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

  private:
    struct sigaction previous_ {};
    bool active_ = false;
};

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing about the result.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes `temp` whole and flushes it to disk. On failure the temporary file is removed, errno kept,
// and what failed is returned ("Cannot create" or "Cannot write"); null on success.
const char* writeTemp(const std::string& temp, const char* data, size_t size) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "Cannot create";
    bool written = writeAll(fd, data, size) && ::fsync(fd) == 0;
    int saved = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        saved = errno;
    }
    if (written) return nullptr;
    ::unlink(temp.c_str());
    errno = saved;
    return "Cannot write";
}

std::string tempPathFor(const std::string& path) {
    return path + tempSuffix + std::to_string(::getpid());
}

bool saveData(const std::string& path, const char* data, size_t size, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + " " + path + ": " + std::strerror(errno);
        return false;
    };
    const std::string temp = tempPathFor(path);
    FileSizeSignalIgnored noSignal;
    if (const char* failed = writeTemp(temp, data, size)) return fail(failed);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail("Cannot replace");
    }
    syncFolder(folderOf(path));
    return true;
}

// The whole file as a string or a byte vector; nothing when it cannot be opened or read.
template <typename Buffer> std::optional<Buffer> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Buffer contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return contents;
}

} // namespace

std::string resolvePath(const std::string& path) {
    if (path.empty() || exists(path)) return path;
    std::string resolved = path[0] == '/' ? "/" : "";
    size_t start = path[0] == '/' ? 1 : 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (!part.empty()) {
            std::string candidate = joinPath(resolved, part);
            if (!exists(candidate)) {
                const std::string match = matchEntry(resolved, part);
                if (match.empty()) return path;
                candidate = joinPath(resolved, match);
            }
            resolved = candidate;
        }
        start = end + 1;
    }
    return resolved;
}

int fileType(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return fileNone;
    if (S_ISDIR(st.st_mode)) return fileFolder;
    return S_ISREG(st.st_mode) ? fileFile : fileNone;
}

bool createFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    return fileType(path) == fileFolder;
}

bool folderWritable(const std::string& path) {
    // Tried for real: permissions, a read-only file system and the rights the process actually uses
    // all have their say. Named like a save's temporary file, so start-up removes one left behind.
    const std::string probe =
        joinPath(path, ".write-test" + std::string(tempSuffix) + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool createFolders(const std::string& path) {
    if (path.empty()) return false;
    for (size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        const std::string parent = path.substr(0, pos);
        if (fileType(parent) != fileFolder && !createFolder(parent)) return false;
    }
    return createFolder(path);
}

std::optional<std::vector<uint8_t>> loadBytes(const std::string& path) {
    return readWhole<std::vector<uint8_t>>(resolvePath(path));
}

std::optional<std::string> loadText(const std::string& path) {
    const std::string resolved = resolvePath(path);
    if (fileType(resolved) != fileFile) return std::nullopt;
    return readWhole<std::string>(resolved);
}

bool saveText(const std::string& path, const std::string& text, std::string* error) {
    return saveData(path, text.data(), text.size(), error);
}

bool saveBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    return saveData(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), error);
}

std::optional<std::vector<uint8_t>> loadBytesUpTo(const std::string& path, uint64_t limit, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    // Non-blocking, so that a pipe given by name never stalls the open; only plain files are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // One byte past the limit tells a file that is (or grew) too large.
    const uint64_t most = limit + 1;
    std::vector<uint8_t> bytes(
        static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(st.st_size) + 1, most)));
    size_t total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (bytes.size() >= most) break;
            bytes.resize(static_cast<size_t>(std::min<uint64_t>(most, bytes.size() * 2)));
        }
        const ssize_t n = ::read(fd, bytes.data() + total, bytes.size() - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        total += static_cast<size_t>(n);
    }
    ::close(fd);
    if (total > limit) {
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    bytes.resize(total);
    return bytes;
}

bool saveNewBytes(const std::string& path, const std::vector<uint8_t>& bytes, bool* taken,
                  std::string* error) {
    if (taken) *taken = false;
    auto fail = [&](const std::string& what) {
        if (error) *error = what + " " + path + ": " + std::strerror(errno);
        return false;
    };
    const size_t slash = path.rfind('/');
    const size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    const std::string temp = tempPathFor(path.substr(0, nameAt) + "." + path.substr(nameAt));
    FileSizeSignalIgnored noSignal;
    if (const char* failed = writeTemp(temp, reinterpret_cast<const char*>(bytes.data()), bytes.size()))
        return fail(failed);
    // Put in place only where nothing is: a rename that refuses to replace, or on a file system
    // without it, a second name for the temporary file.
    int placed = ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
    if (placed != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
        placed = ::link(temp.c_str(), path.c_str());
        if (placed == 0) ::unlink(temp.c_str());
    }
    if (placed != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        if (saved == EEXIST) {
            if (taken) *taken = true;
            return false;
        }
        return fail("Cannot create");
    }
    syncFolder(folderOf(path));
    return true;
}

bool removeFile(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (S_ISDIR(st.st_mode)) return false;
    if (::unlink(path.c_str()) != 0) return errno == ENOENT;
    syncFolder(folderOf(path)); // so that the removal lasts
    return true;
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    FileStamp stamp;
    stamp.size = static_cast<uint64_t>(st.st_size);
    stamp.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return stamp;
}

std::vector<std::string> folderEntries(const std::string& path) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return names;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

LineReader::LineReader(const std::string& path) : in_(resolvePath(path), std::ios::binary) {}

bool LineReader::next(std::string& line) {
    if (!std::getline(in_, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

int removeStaleTempFiles(const std::string& folder, bool hiddenOnly) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    std::vector<std::string> stale;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (hiddenOnly && name[0] != '.') continue;
        const pid_t writer = writerOfTempFile(name);
        // A live writer may be saving right now (or its pid was taken by another program since): its
        // file stays. Only plain files are ever removed.
        struct stat st;
        if (writer > 0 && !processAlive(writer) && ::lstat(joinPath(folder, name).c_str(), &st) == 0 &&
            S_ISREG(st.st_mode))
            stale.push_back(name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const auto& name : stale) removed += ::unlink(joinPath(folder, name).c_str()) == 0 ? 1 : 0;
    return removed;
}

std::string currentFolder() {
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

bool setCurrentFolder(const std::string& path) {
    return ::chdir(path.c_str()) == 0;
}

std::string executableFolder() {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return currentFolder();
    std::string exe(buffer, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? currentFolder() : exe.substr(0, slash);
}

} // namespace platform

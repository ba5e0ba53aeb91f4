#include "programming/program_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace oskel {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string SystemReason(int error) {
    return std::strerror(error);
}

// A fresh file beside `target`, opened exclusively so that no other file is overwritten.
FileHandle CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& created,
                                 int& error) {
    // Names left behind by an interrupted save are skipped, never reused.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = target;
        candidate += ".tmp" + std::to_string(attempt);
        errno = 0;
        if (std::FILE* file = std::fopen(candidate.string().c_str(), "wbx")) {
            created = candidate;
            return FileHandle(file);
        }
        error = errno;
        if (error != EEXIST) break;
    }
    return nullptr;
}

// A file marked read-only stays as it is, although renaming over it would succeed.
bool IsReadOnlyFile(const std::filesystem::path& path) {
    using std::filesystem::perms;
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::status(path, failure);
    const perms anyWrite = perms::owner_write | perms::group_write | perms::others_write;
    return !failure && std::filesystem::is_regular_file(status) &&
           (status.permissions() & anyWrite) == perms::none;
}

// Where the file's contents live: a link is followed, so that the file it names is replaced
// and the link stays.
std::filesystem::path ContentsPath(const std::filesystem::path& path) {
    std::error_code failure;
    if (!std::filesystem::is_symlink(path, failure)) return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, failure);
    return failure ? path : resolved;
}

// The new file keeps the access rights of the file it replaces.
void KeepPermissions(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::status(from, failure);
    if (failure || !std::filesystem::is_regular_file(status)) return;
    std::filesystem::permissions(to, status.permissions(), failure);
}

}  // namespace

std::vector<std::string> SplitProgramText(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        const bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
    return lines;
}

std::string ProgramText(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

ProgramFileContents ReadProgramFile(const std::string& path) {
    ProgramFileContents contents;
    errno = 0;
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        contents.Failure = SystemReason(errno);
        return contents;
    }
    std::string text;
    char block[65536];
    std::size_t count;
    while ((count = std::fread(block, 1, sizeof block, file.get())) > 0) {
        text.append(block, count);
        // Nothing after a NUL belongs to the program: a device that never ends ends here.
        if (std::memchr(block, '\0', count) != nullptr) break;
    }
    if (std::ferror(file.get())) {
        contents.Failure = SystemReason(errno);
        return contents;
    }
    contents.Lines = SplitProgramText(text);
    return contents;
}

std::string WriteProgramFile(const std::string& path, const std::vector<std::string>& lines) {
    const std::filesystem::path target = ContentsPath(path);
    if (IsReadOnlyFile(target)) return SystemReason(EACCES);
    std::filesystem::path temporary;
    int error = 0;
    FileHandle file = CreateTemporaryBeside(target, temporary, error);
    if (!file) return SystemReason(error);

    const std::string text = ProgramText(lines);
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size()) error = errno != 0 ? errno : EIO;
    if (std::fclose(file.release()) != 0 && error == 0) error = errno != 0 ? errno : EIO;

    std::string reason;
    if (error == 0) {
        KeepPermissions(target, temporary);
        std::error_code failure;
        std::filesystem::rename(temporary, target, failure);
        if (!failure) return {};
        reason = failure.message();
    } else {
        reason = SystemReason(error);
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return reason;
}

}  // namespace oskel

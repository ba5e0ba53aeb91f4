#include "persistence/file_writer.h"

#include <cerrno>
#include <fstream>
#include <random>
#include <string>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define OSKEL_HAVE_FSYNC 1
#endif

namespace oskel {

namespace fs = std::filesystem;

#ifdef OSKEL_HAVE_FSYNC

std::error_code DiskFileWriter::WriteFile(const fs::path& path, std::string_view content,
                                          std::optional<fs::perms> access) {
    // Exclusive and without following a link: a file or link planted at the name is
    // never written through.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return LastSystemError();
    std::error_code failure;
    if (access && ::fchmod(descriptor, static_cast<mode_t>(*access)) != 0) failure = LastSystemError();
    while (!failure && !content.empty()) {
        const ssize_t count = ::write(descriptor, content.data(), content.size());
        if (count > 0)
            content.remove_prefix(static_cast<std::size_t>(count));
        else if (count < 0 && errno == EINTR)
            continue;  // a signal (oskel-cli's Ctrl-C) came before anything was written
        else
            failure = LastSystemError();
    }
    // Without the sync a power loss right after the rename can leave an empty file.
    if (!failure && ::fsync(descriptor) != 0) failure = LastSystemError();
    if (::close(descriptor) != 0 && !failure) failure = LastSystemError();
    return failure;
}

#else

std::error_code DiskFileWriter::WriteFile(const fs::path& path, std::string_view content,
                                          std::optional<fs::perms> access) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(path, error))) return std::make_error_code(std::errc::file_exists);
    errno = 0;
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(content.data(), static_cast<std::streamsize>(content.size()));
    stream.close();
    if (stream.fail()) return LastSystemError();
    if (access) fs::permissions(path, *access, error);
    return error;
}

#endif

namespace {

constexpr int NameAttempts = 100;
constexpr std::string_view NameSymbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t RandomSymbols = 8;
constexpr std::string_view TemporaryEnd = ".tmp";

std::string TemporaryPrefix(std::string_view targetName) {
    return "." + std::string(targetName) + ".";
}

// ".NAME.XXXXXXXX.tmp" beside the file, with eight random letters and digits.
fs::path TemporaryName(const fs::path& path) {
    // Straight from the system's source: a generator state would be shared by forked copies.
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, NameSymbols.size() - 1);
    std::string name = TemporaryPrefix(path.filename().string());
    for (std::size_t i = 0; i < RandomSymbols; ++i) name += NameSymbols[pick(source)];
    return path.parent_path() / (name + std::string(TemporaryEnd));
}

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + RandomSymbols + TemporaryEnd.size() || !name.starts_with(prefix) ||
        !name.ends_with(TemporaryEnd))
        return false;
    const std::string_view random = name.substr(prefix.size(), RandomSymbols);
    return random.find_first_not_of(NameSymbols) == std::string_view::npos;
}

// A link is followed, so that the file it names is replaced and the link stays; a link to
// a file not yet there creates that file, as a link to an existing one replaces it.
fs::path ResolvedTarget(const fs::path& target) {
    constexpr int mostLinks = 40;  // as the system allows; a loop then fails to write
    fs::path path = target;
    std::error_code error;
    for (int link = 0; link < mostLinks && fs::is_symlink(path, error); ++link) {
        const fs::path next = fs::read_symlink(path, error);
        if (error) return target;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    fs::path resolved = fs::weakly_canonical(path, error);
    return error ? path : resolved;
}

// The rename would replace a write-protected file; such a file is left alone instead,
// also where the superuser could write it. So is anything but a plain file (a device, a
// pipe, a folder): the rename would put a plain file in its place. Links are followed.
std::error_code WriteRefusal(const fs::path& target) {
    using fs::perms;
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (status.type() == fs::file_type::not_found) return {};
    if (error) return error;
    if (fs::is_directory(status)) return std::make_error_code(std::errc::is_a_directory);
    if (!fs::is_regular_file(status)) return FileRefusal::NotARegularFile;
    const perms anyWrite = perms::owner_write | perms::group_write | perms::others_write;
    if ((status.permissions() & anyWrite) == perms::none)
        return std::make_error_code(std::errc::permission_denied);
    // Opening for update neither creates nor truncates.
    errno = 0;
    if (std::fstream(target, std::ios::in | std::ios::out | std::ios::binary).is_open()) return {};
    return LastSystemError();
}

}  // namespace

std::error_code ReplaceFileContent(const fs::path& target, std::string_view content, FileWriter& writer) {
    if (std::error_code refusal = WriteRefusal(target)) return refusal;
    const fs::path path = ResolvedTarget(target);
    std::error_code error;
    const fs::file_status old = fs::status(path, error);
    const std::optional<fs::perms> access = fs::exists(old) ? std::optional(old.permissions()) : std::nullopt;
    std::error_code failure;
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const fs::path temporary = TemporaryName(path);
        failure = writer.WriteFile(temporary, content, access);
        if (failure == std::errc::file_exists) continue;  // a name taken by chance: another one
        if (!failure) fs::rename(temporary, path, failure);
        if (failure) fs::remove(temporary, error);
        return failure;
    }
    return failure;
}

std::size_t RemoveLeftoverTemporaryFiles(const fs::path& folder, std::string_view targetName,
                                         std::chrono::seconds age) {
    const std::string prefix = TemporaryPrefix(targetName);
    const fs::file_time_type writtenBefore = fs::file_time_type::clock::now() - age;
    std::size_t removed = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        // A link is never one of ours: the new files are created exclusively.
        if (!IsTemporaryName(entry->path().filename().string(), prefix) || !entry->is_regular_file(ignored) ||
            entry->is_symlink(ignored) || entry->last_write_time(ignored) >= writtenBefore || ignored)
            continue;
        if (fs::remove(entry->path(), ignored)) ++removed;
    }
    return removed;
}

}  // namespace oskel

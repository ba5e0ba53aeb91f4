#include "persistence/file_writer.h"

#include <cerrno>
#include <fstream>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define OSKEL_HAVE_FSYNC 1
#endif

namespace oskel {

namespace fs = std::filesystem;

namespace {

// What the last failed system call reported; an input/output error where it said nothing.
std::error_code LastSystemError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

}  // namespace

#ifdef OSKEL_HAVE_FSYNC

std::error_code DiskFileWriter::WriteFile(const fs::path& path, std::string_view content) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return LastSystemError();
    std::error_code failure;
    while (!failure && !content.empty()) {
        const ssize_t count = ::write(descriptor, content.data(), content.size());
        if (count > 0)
            content.remove_prefix(static_cast<std::size_t>(count));
        else
            failure = LastSystemError();
    }
    // Without the sync a power loss right after the rename can leave an empty file.
    if (!failure && ::fsync(descriptor) != 0) failure = LastSystemError();
    if (::close(descriptor) != 0 && !failure) failure = LastSystemError();
    return failure;
}

#else

std::error_code DiskFileWriter::WriteFile(const fs::path& path, std::string_view content) {
    errno = 0;
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(content.data(), static_cast<std::streamsize>(content.size()));
    stream.close();
    return stream.fail() ? LastSystemError() : std::error_code();
}

#endif

namespace {

// A link is followed, so that the file it names is replaced and the link stays.
fs::path ResolvedTarget(const fs::path& target) {
    std::error_code error;
    if (!fs::is_symlink(target, error)) return target;
    fs::path resolved = fs::weakly_canonical(target, error);
    return error ? target : resolved;
}

// The rename would replace a write-protected file; such a file is left alone instead,
// also where the superuser could write it.
std::error_code WriteRefusal(const fs::path& target) {
    using fs::perms;
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (!fs::exists(status)) return {};
    const perms anyWrite = perms::owner_write | perms::group_write | perms::others_write;
    if (fs::is_regular_file(status) && (status.permissions() & anyWrite) == perms::none)
        return std::make_error_code(std::errc::permission_denied);
    // Opening for update neither creates nor truncates.
    errno = 0;
    if (std::fstream(target, std::ios::in | std::ios::out | std::ios::binary).is_open()) return {};
    return LastSystemError();
}

}  // namespace

bool ReplaceFileContent(const fs::path& target, std::string_view content, FileWriter& writer,
                        std::error_code& reason) {
    const fs::path path = ResolvedTarget(target);
    reason = WriteRefusal(path);
    if (reason) return false;
    fs::path temporary = path;
    temporary += ".tmp";
    std::error_code error;
    reason = writer.WriteFile(temporary, content);
    if (reason) {
        if (fs::is_regular_file(temporary, error)) fs::remove(temporary, error);
        return false;
    }
    if (fs::exists(path, error)) fs::permissions(temporary, fs::status(path, error).permissions(), error);
    fs::rename(temporary, path, reason);
    if (!reason) return true;
    fs::remove(temporary, error);
    return false;
}

bool ReplaceFileContent(const fs::path& target, std::string_view content, FileWriter& writer) {
    std::error_code ignored;
    return ReplaceFileContent(target, content, writer, ignored);
}

}  // namespace oskel

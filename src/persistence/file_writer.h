#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "persistence/file_refusal.h"

namespace oskel {

// Writes the bytes of a whole new file. Behind an interface so that a failure half-way
// through a write can be staged.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    // Creates the file, which must not exist yet (not even as a link), and writes the
    // content; the file gets `access` where given. The reason of any failure, "file exists"
    // when something stands at `path`.
    virtual std::error_code WriteFile(const std::filesystem::path& path, std::string_view content,
                                      std::optional<std::filesystem::perms> access) = 0;
};

// Writes to the disk and flushes the data to the device before it reports success.
class DiskFileWriter : public FileWriter {
public:
    std::error_code WriteFile(const std::filesystem::path& path, std::string_view content,
                              std::optional<std::filesystem::perms> access) override;
};

// Writes the content to a new file of a name of its own beside `target` and renames it
// over `target`, so that a failure at any point leaves the old file whole, and two
// saves into one folder never meet. The new file keeps the old one's
// access rights, and a link to the file stays a link.
// Returns why the file could not be written (nothing on success), also when `target`
// exists but may not be written or is not a plain file: a device or a pipe is never
// replaced.
std::error_code ReplaceFileContent(const std::filesystem::path& target, std::string_view content,
                                   FileWriter& writer);

// Removes what saves of `targetName` in `folder` left behind when they were killed before
// their rename: plain files named as ReplaceFileContent names its new files, last written
// more than `age` ago (a younger one may be a save going on). How many were removed.
std::size_t RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder, std::string_view targetName,
                                         std::chrono::seconds age);

}  // namespace oskel

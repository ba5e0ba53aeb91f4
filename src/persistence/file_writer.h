#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace oskel {

// Writes the bytes of a whole file. Behind an interface so that a failure half-way
// through a write can be staged.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    // Creates or truncates the file and writes the content; the reason of any failure.
    virtual std::error_code WriteFile(const std::filesystem::path& path, std::string_view content) = 0;
};

// Writes to the disk and flushes the data to the device before it reports success.
class DiskFileWriter : public FileWriter {
public:
    std::error_code WriteFile(const std::filesystem::path& path, std::string_view content) override;
};

// Writes the content to a new file beside `target` and renames it over `target`, so that
// a failure at any point leaves the old file whole. The new file keeps the old one's
// access rights, and a link to the file stays a link. False when it could not be
// written, also when `target` exists but may not be written; `reason` then says why.
bool ReplaceFileContent(const std::filesystem::path& target, std::string_view content, FileWriter& writer,
                        std::error_code& reason);
bool ReplaceFileContent(const std::filesystem::path& target, std::string_view content, FileWriter& writer);

}  // namespace oskel

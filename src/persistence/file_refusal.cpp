/*
 * Gives FileRefusal a std::error_category of its own, so that its values convert to
 * std::error_code through make_error_code and carry readable messages, and turns errno into a
 * generic error code.
 */
#include "persistence/file_refusal.h"

#include <cerrno>
#include <string>

namespace oskel {

namespace {

class FileRefusalCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "oskel.file"; }
    std::string message(int code) const override {
        switch (static_cast<FileRefusal>(code)) {
            case FileRefusal::NotARegularFile:
                return "Not a regular file";
            case FileRefusal::TooLarge:
                // The static_asserts tie the message text to the constants: changing either
                // constant stops the build until the text matches.
                static_assert(MostFileBytes == std::size_t{64} << 20);
                return "The file is larger than 64 MiB";
            case FileRefusal::TooManyLines:
                static_assert(MostProgramLines == 2'000'000);
                return "The program has more than 2,000,000 lines";
            case FileRefusal::HoldsNul:
                return "The file holds a NUL byte";
        }
        // Reached only for an int that is none of the enumerators.
        return "Unknown file refusal";
    }
};

}  // namespace

std::error_code LastSystemError() {
    // A zero errno becomes EIO, so a failure never turns into an empty error_code, which would
    // read as success.
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::error_code make_error_code(FileRefusal refusal) {
    // One static instance, because error categories compare by address; every FileRefusal code
    // must carry this same object.
    static const FileRefusalCategory category;
    return {static_cast<int>(refusal), category};
}

}  // namespace oskel

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "persistence/file_writer.h"

namespace oskel {

// An INI file with the usual profile semantics: section and key names match without
// regard to case, values are trimmed, whole sections can be erased. Every line it does
// not write itself (comments, unknown sections and keys, odd lines) is kept as it stands.
class IniFile {
public:
    using Entry = std::pair<std::string, std::string>;  // key, value

    IniFile() = default;
    // Never fails: whatever is not a section header or a key line is kept as text.
    explicit IniFile(std::string_view text);

    // A missing or unreadable file gives an empty one.
    static IniFile Load(const std::filesystem::path& path);
    // Replaces the file atomically; why it could not be written (the old file then stays).
    std::error_code Save(const std::filesystem::path& path, FileWriter& writer) const;
    std::error_code Save(const std::filesystem::path& path) const;
    std::string Text() const;

    bool SectionExists(std::string_view section) const;
    std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // Decimal with an optional sign, or "0x" and up to eight hexadecimal digits taken as a
    // 32-bit pattern; anything else, or a number out of range, gives the fallback.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    // An integer other than 0 is true.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
    // Every key line of the section in file order, the value being the trimmed text after
    // the first "="; comments and other lines are left out.
    std::vector<Entry> ReadSection(std::string_view section) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    // Removes every section of that name with all its lines.
    void EraseSection(std::string_view section);
    // Erases the section and writes it again at the end of the file with these entries
    // (with none, the section is left out).
    void ReplaceSection(std::string_view section, const std::vector<Entry>& entries);

private:
    enum class LineKind { Other, Section, Key };
    struct Line {
        std::string Text;  // as in the file, without the line end
        LineKind Kind = LineKind::Other;
        std::string Name;  // the trimmed section or key name
    };
    struct Range {
        std::size_t Begin;  // the header line
        std::size_t End;    // the next header, or the end of the file
    };

    static Line ParseLine(std::string text);
    static Line KeyLine(std::string_view key, std::string_view value);
    std::optional<Range> FindSection(std::string_view section) const;
    const Line* FindKey(std::string_view section, std::string_view key) const;

    std::vector<Line> Lines;
    std::string LineEnd = "\n";
    bool ByteOrderMark = false;
};

}  // namespace oskel

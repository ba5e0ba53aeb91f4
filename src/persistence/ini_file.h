#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "persistence/file_writer.h"

namespace oskel {

// An INI file with the usual profile semantics: section and key names match without
// regard to case, values are trimmed, whole sections can be erased. Every line it does
// not write itself (comments, unknown sections and keys, odd lines) is kept as it stands.
// Every operation takes time linear in the file: sections are found through an index.
class IniFile {
public:
    using Entry = std::pair<std::string, std::string>;  // key, value

    // What reading a file gave: the file, or why it could not be read (a missing file
    // gives "no such file or directory" and an empty file).
    struct ReadResult;

    IniFile() = default;
    // Never fails: whatever is not a section header or a key line is kept as text.
    explicit IniFile(std::string_view text);

    // Reads a plain file of at most MostFileBytes; anything else is refused with the reason.
    static ReadResult Read(const std::filesystem::path& path);
    // A value as the reader gives it: without the blanks around it.
    static std::string_view TrimmedValue(std::string_view text);
    // As Read, but a file that is not there, nor the folder it would be in, is an empty file
    // and no failure.
    static ReadResult ReadIfPresent(const std::filesystem::path& path);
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
    // How many key lines ReadSection would give.
    std::size_t KeyCount(std::string_view section) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    // Removes every section of that name with all its lines.
    void EraseSection(std::string_view section);
    // Erases the section and writes it again at the end of the file with these entries
    // (with none, the section is left out).
    void ReplaceSection(std::string_view section, const std::vector<Entry>& entries);

private:
    enum class LineKind : std::uint8_t { Other, Section, Key };
    // The text of a line lies in ReadText or in WrittenText, without its line end. A run of lines
    // that are neither headers nor keys is one Line with its inner line ends, so that blank
    // lines and comments cost no more than their bytes.
    struct Line {
        std::uint32_t Begin = 0;
        std::uint32_t Size = 0;
        LineKind Kind = LineKind::Other;
        bool IsWritten = false;
    };
    struct Range {
        std::size_t Begin;  // the header line
        std::size_t End;    // the next header, or the end of the file
    };

    void Parse(std::string text);
    // Calls line(begin, size, kind, joins) for each line of ReadText from `start`; `joins`
    // when the line goes with the odd line before it.
    template <typename LineFunction>
    void ForEachParsedLine(std::size_t start, LineFunction line) const;
    static LineKind KindOf(std::string_view text);
    Line StoredLine(std::string_view text, LineKind kind);
    void AddHeader(std::string_view section);
    Line KeyLine(std::string_view key, std::string_view value);
    std::string_view TextOf(const Line& line) const;
    std::string_view NameOf(const Line& line) const;
    std::string_view ValueOf(const Line& line) const;
    void RebuildIndex();
    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const Range& range, std::string_view key) const;

    std::string ReadText;     // the file's text as it was read
    std::string WrittenText;  // the text of the lines written since, apart so that it never moves the other
    std::vector<Line> Lines;
    std::vector<std::size_t> Headers;                          // where each header line stands
    std::unordered_map<std::string, std::size_t> FirstHeader;  // lower-case name: its first Headers entry
    std::string LineEnd = "\n";
    bool ByteOrderMark = false;
};

struct IniFile::ReadResult {
    IniFile File;
    std::error_code Failure;
};

}  // namespace oskel

/*
 * Keeps an INI text as a list of Line records, each pointing into either the text read or a buffer
 * of text written since, so lines left unchanged are saved byte for byte. Parse sorts each line
 * into a section header, a key line or other, and folds runs of other lines into one record.
 * RebuildIndex then records each header's position and maps each lower-cased section name to its
 * first header. Lookups compare names without regard to ASCII case and search only the first
 * section of a name. Writes replace or insert records and keep Headers in step; Text joins them
 * with the first line's line end, and Save passes the result to ReplaceFileContent.
 */
#include "persistence/ini_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "persistence/file_reader.h"

namespace oskel {

namespace {

// Holds no '\n', because lines are split on it before they are trimmed.
constexpr std::string_view Blanks = " \t\r\f\v";
constexpr std::string_view ByteOrderMarkText = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// ASCII only and independent of locale: bytes outside A–Z, such as UTF-8 sequences, pass through
// unchanged.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerCase(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

// The four-iterator std::equal also compares lengths, so a prefix of a name never matches.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

// A line end inside a value would break the file into lines of its own.
std::string SingleLine(std::string_view value) {
    std::string line(value);
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    return line;
}

// The text between the brackets of a header line, or nothing for a line that is none.
std::optional<std::string_view> HeaderName(std::string_view trimmed) {
    if (!trimmed.starts_with('[')) return std::nullopt;
    // Only the text up to the first ']' counts: "[Main] ; note" gives "Main", and "[]" gives an
    // empty name.
    const std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(trimmed.substr(1, close - 1));
}

// Hex after "0x" (up to eight digits) is read as a 32-bit pattern and taken as signed, so
// "0xFFFFFFFF" gives -1. Decimal may carry one leading '+', which is stripped because from_chars
// does not accept it; "+-5" is still refused.
std::optional<int> ParseInteger(std::string_view text) {
    const char* end = text.data() + text.size();
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::string_view digits = text.substr(2);
        std::uint32_t pattern = 0;
        if (digits.size() > 8) return std::nullopt;
        auto [next, error] = std::from_chars(digits.data(), end, pattern, 16);
        if (error != std::errc() || next != end) return std::nullopt;
        return static_cast<std::int32_t>(pattern);
    }
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    auto [next, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || next != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

IniFile::IniFile(std::string_view text) {
    Parse(std::string(text));
}

void IniFile::Parse(std::string text) {
    // Line stores Begin and Size as 32-bit values, so a larger text is refused before any offset
    // could wrap.
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("The INI text is larger than 4 GiB");
    ReadText = std::move(text);
    std::size_t start = 0;
    if (std::string_view(ReadText).starts_with(ByteOrderMarkText)) {
        ByteOrderMark = true;
        start = ByteOrderMarkText.size();
    }
    const std::size_t firstEnd = ReadText.find('\n', start);
    // Only the first line decides: if it ends in "\r\n", every line is saved that way; otherwise
    // LineEnd keeps its initial value.
    if (firstEnd != std::string::npos && firstEnd > start && ReadText[firstEnd - 1] == '\r') LineEnd = "\r\n";
    // Counted first, so that the lines take one block, with room for the keys a save adds.
    constexpr std::size_t roomForNewKeys = 256;
    std::size_t count = 0;
    // The first pass only counts records; a line that joins the run before it adds none.
    ForEachParsedLine(start, [&](std::size_t, std::size_t, LineKind, bool joins) { count += joins ? 0 : 1; });
    Lines.reserve(count + roomForNewKeys);
    ForEachParsedLine(start, [&](std::size_t begin, std::size_t size, LineKind kind, bool joins) {
        const auto at = static_cast<std::uint32_t>(begin);
        const auto length = static_cast<std::uint32_t>(size);
        if (joins)
            Lines.back().Size = at + length - Lines.back().Begin;
        else
            Lines.push_back(Line{at, length, kind});
    });
    RebuildIndex();
}

template <typename LineFunction>
void IniFile::ForEachParsedLine(std::size_t start, LineFunction line) const {
    // Starts as Section so that the first line can never join, since Lines is still empty then.
    LineKind previous = LineKind::Section;
    while (start < ReadText.size()) {
        // A last line without '\n' ends at the end of the text; a final '\n' leaves no empty
        // record after it.
        const std::size_t end = std::min(ReadText.find('\n', start), ReadText.size());
        const bool carriageReturn = end > start && ReadText[end - 1] == '\r';
        const std::size_t size = end - start - (carriageReturn ? 1 : 0);
        // Only the last '\r' is left out of size; the '\r's inside a joined run stay in the
        // record, and Text removes them.
        const LineKind kind = KindOf(std::string_view(ReadText).substr(start, size));
        // A run of odd lines is kept as one, with the line ends between them.
        line(start, size, kind, kind == LineKind::Other && previous == LineKind::Other);
        previous = kind;
        start = end + 1;
    }
}

IniFile::LineKind IniFile::KindOf(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    // Blank lines, comments and '[' lines without ']' are Other, even when they hold '='.
    if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') return LineKind::Other;
    if (trimmed[0] == '[') return HeaderName(trimmed) ? LineKind::Section : LineKind::Other;
    // Any other line with '=' is a key line, even one with an empty name such as "=x".
    return text.find('=') != std::string_view::npos ? LineKind::Key : LineKind::Other;
}

// New text is only appended to WrittenText, and a replaced line's old bytes stay there, so the
// 32-bit bound applies to this buffer too.
IniFile::Line IniFile::StoredLine(std::string_view text, LineKind kind) {
    if (WrittenText.size() + text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("The INI text is larger than 4 GiB");
    const Line line{static_cast<std::uint32_t>(WrittenText.size()), static_cast<std::uint32_t>(text.size()),
                    kind, true};
    WrittenText += text;
    return line;
}

IniFile::Line IniFile::KeyLine(std::string_view key, std::string_view value) {
    std::string text(key);
    text += '=';
    text += SingleLine(value);
    return StoredLine(text, LineKind::Key);
}

void IniFile::AddHeader(std::string_view section) {
    const std::string text = "[" + std::string(section) + "]";
    // try_emplace leaves an earlier section of the same name as the one that lookups find.
    // Headers.size() and Lines.size() are read before the pushes, so both give the new header's
    // position.
    FirstHeader.try_emplace(LowerCase(section), Headers.size());
    Headers.push_back(Lines.size());
    Lines.push_back(StoredLine(text, LineKind::Section));
}

std::string_view IniFile::TextOf(const Line& line) const {
    return std::string_view(line.IsWritten ? WrittenText : ReadText).substr(line.Begin, line.Size);
}

std::string_view IniFile::NameOf(const Line& line) const {
    const std::string_view text = TextOf(line);
    if (line.Kind == LineKind::Section) return HeaderName(Trim(text)).value_or(std::string_view());
    // Key lines always hold '=', so the name is the trimmed text before the first '='.
    return Trim(text.substr(0, text.find('=')));
}

std::string_view IniFile::ValueOf(const Line& line) const {
    const std::string_view text = TextOf(line);
    return Trim(text.substr(text.find('=') + 1));
}

void IniFile::RebuildIndex() {
    Headers.clear();
    FirstHeader.clear();
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (Lines[i].Kind != LineKind::Section) continue;
        // FirstHeader maps a name to a position in Headers, not in Lines, which is what
        // FindSection needs to find the next header.
        FirstHeader.try_emplace(LowerCase(NameOf(Lines[i])), Headers.size());
        Headers.push_back(i);
    }
}

IniFile::ReadResult IniFile::Read(const std::filesystem::path& path) {
    FileText read = ReadFileText(path);
    ReadResult result{IniFile(), read.Failure};
    // On a read failure the result is an empty IniFile together with the error.
    if (!read.Failure) result.File.Parse(std::move(read.Text));
    return result;
}

std::string_view IniFile::TrimmedValue(std::string_view text) {
    return Trim(text);
}

IniFile::ReadResult IniFile::ReadIfPresent(const std::filesystem::path& path) {
    ReadResult read = Read(path);
    // A missing file, or a missing folder on its path, reads as an empty file; any other failure
    // is passed on.
    if (read.Failure == std::errc::no_such_file_or_directory || read.Failure == std::errc::not_a_directory)
        read.Failure.clear();
    return read;
}

std::error_code IniFile::Save(const std::filesystem::path& path, FileWriter& writer) const {
    return ReplaceFileContent(path, Text(), writer);
}

std::error_code IniFile::Save(const std::filesystem::path& path) const {
    DiskFileWriter writer;
    return Save(path, writer);
}

std::string IniFile::Text() const {
    std::string text = ByteOrderMark ? std::string(ByteOrderMarkText) : std::string();
    text.reserve(ReadText.size() + WrittenText.size() + Lines.size() * LineEnd.size());
    for (const Line& line : Lines) {
        // The lines of a joined run each end as every other line does.
        std::string_view rest = TextOf(line);
        // A joined record holds raw '\n's. Each inner line is written out with LineEnd and without
        // its '\r', so a run takes the file's one line end.
        for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;) {
            const std::string_view inner = rest.substr(0, end);
            text += inner.ends_with('\r') ? inner.substr(0, inner.size() - 1) : inner;
            text += LineEnd;
            rest.remove_prefix(end + 1);
        }
        text += rest;
        // Every record, the last one too, gets a line end, so the saved text always ends with one.
        text += LineEnd;
    }
    return text;
}

std::optional<IniFile::Range> IniFile::FindSection(std::string_view section) const {
    const auto found = FirstHeader.find(LowerCase(section));
    if (found == FirstHeader.end()) return std::nullopt;
    const std::size_t next = found->second + 1;
    return Range{Headers[found->second], next < Headers.size() ? Headers[next] : Lines.size()};
}

std::optional<std::size_t> IniFile::FindKey(const Range& range, std::string_view key) const {
    // Starts after the header line; of duplicate keys, the first one wins.
    for (std::size_t i = range.Begin + 1; i < range.End; ++i)
        if (Lines[i].Kind == LineKind::Key && SameName(NameOf(Lines[i]), key)) return i;
    return std::nullopt;
}

bool IniFile::SectionExists(std::string_view section) const {
    return FindSection(section).has_value();
}

std::optional<std::string> IniFile::ReadValue(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    if (!range) return std::nullopt;
    const auto line = FindKey(*range, key);
    if (!line) return std::nullopt;
    return std::string(ValueOf(Lines[*line]));
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    return ReadValue(section, key).value_or(std::string(fallback));
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    const auto value = ReadValue(section, key);
    if (!value) return fallback;
    // A value that does not parse also gives the fallback.
    return ParseInteger(*value).value_or(fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    const auto value = ReadValue(section, key);
    if (!value) return fallback;
    const auto number = ParseInteger(*value);
    // Any nonzero integer is true; words such as "true" do not parse and give the fallback.
    return number ? *number != 0 : fallback;
}

std::vector<IniFile::Entry> IniFile::ReadSection(std::string_view section) const {
    std::vector<Entry> entries;
    const auto range = FindSection(section);
    if (!range) return entries;
    entries.reserve(KeyCount(section));
    for (std::size_t i = range->Begin + 1; i < range->End; ++i)
        if (Lines[i].Kind == LineKind::Key) entries.emplace_back(NameOf(Lines[i]), ValueOf(Lines[i]));
    return entries;
}

std::size_t IniFile::KeyCount(std::string_view section) const {
    const auto range = FindSection(section);
    if (!range) return 0;
    return static_cast<std::size_t>(
        std::count_if(Lines.begin() + static_cast<std::ptrdiff_t>(range->Begin + 1),
                      Lines.begin() + static_cast<std::ptrdiff_t>(range->End),
                      [](const Line& line) { return line.Kind == LineKind::Key; }));
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    const auto range = FindSection(section);
    if (!range) {
        // A new section goes at the end of the file; AddHeader updates both indexes, so no rebuild
        // is needed.
        AddHeader(section);
        Lines.push_back(KeyLine(key, value));
        return;
    }
    if (const auto line = FindKey(*range, key)) {
        // The rewritten line is "name=value", so any spacing the old line had around '=' is gone.
        const std::string name(NameOf(Lines[*line]));  // the name as the file spells it
        Lines[*line] = KeyLine(name, value);
        return;
    }
    // A new key goes after the section's last key, before any blank lines or comments
    // that lead into the next section.
    std::size_t insertAt = range->Begin + 1;
    for (std::size_t i = range->Begin + 1; i < range->End; ++i)
        if (Lines[i].Kind == LineKind::Key) insertAt = i + 1;
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(insertAt), KeyLine(key, value));
    // Headers at or after the insertion move down one line; FirstHeader maps to positions in
    // Headers, so it stays valid.
    for (std::size_t& header : Headers)
        if (header >= insertAt) ++header;
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::EraseSection(std::string_view section) {
    if (!SectionExists(section)) return;
    // One pass: every line from a header of that name up to the next header goes.
    bool erasing = false;
    std::size_t kept = 0;
    for (const Line& line : Lines) {
        // Every section of that name is erased, not only the first one, while lines before the
        // first header are never erased.
        if (line.Kind == LineKind::Section) erasing = SameName(NameOf(line), section);
        if (!erasing) Lines[kept++] = line;
    }
    Lines.resize(kept);
    // Erasing shifted the positions, so both indexes are built again.
    RebuildIndex();
}

void IniFile::ReplaceSection(std::string_view section, const std::vector<Entry>& entries) {
    EraseSection(section);
    // With no entries, the section stays erased and no empty header is added.
    if (entries.empty()) return;
    // The section's new place is the end of the file, whatever its old place was.
    AddHeader(section);
    for (const auto& [key, value] : entries) Lines.push_back(KeyLine(key, value));
}

}  // namespace oskel

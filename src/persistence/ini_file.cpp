#include "persistence/ini_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace oskel {

namespace {

constexpr std::string_view Blanks = " \t\r\f\v";
constexpr std::string_view ByteOrderMarkText = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// A line end inside a value would break the file into lines of its own.
std::string SingleLine(std::string_view value) {
    std::string line(value);
    std::ranges::replace(line, '\n', ' ');
    std::ranges::replace(line, '\r', ' ');
    return line;
}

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
    if (text.starts_with(ByteOrderMarkText)) {
        ByteOrderMark = true;
        text.remove_prefix(ByteOrderMarkText.size());
    }
    const std::size_t firstEnd = text.find('\n');
    if (firstEnd != std::string_view::npos && firstEnd > 0 && text[firstEnd - 1] == '\r') LineEnd = "\r\n";
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        Lines.push_back(ParseLine(std::string(line)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

IniFile::Line IniFile::ParseLine(std::string text) {
    Line line{std::move(text), LineKind::Other, {}};
    const std::string_view trimmed = Trim(line.Text);
    if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') return line;
    if (trimmed[0] == '[') {
        const std::size_t close = trimmed.find(']');
        if (close == std::string_view::npos) return line;
        line.Kind = LineKind::Section;
        line.Name = Trim(trimmed.substr(1, close - 1));
        return line;
    }
    const std::size_t equals = line.Text.find('=');
    if (equals == std::string::npos) return line;
    line.Kind = LineKind::Key;
    line.Name = Trim(std::string_view(line.Text).substr(0, equals));
    return line;
}

IniFile::Line IniFile::KeyLine(std::string_view key, std::string_view value) {
    std::string text(key);
    text += '=';
    text += SingleLine(value);
    return Line{std::move(text), LineKind::Key, std::string(key)};
}

IniFile IniFile::Load(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return IniFile();
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return IniFile(text);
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
    for (const Line& line : Lines) {
        text += line.Text;
        text += LineEnd;
    }
    return text;
}

std::optional<IniFile::Range> IniFile::FindSection(std::string_view section) const {
    auto isHeader = [](const Line& line) { return line.Kind == LineKind::Section; };
    auto header = std::ranges::find_if(
        Lines, [&](const Line& line) { return isHeader(line) && SameName(line.Name, section); });
    if (header == Lines.end()) return std::nullopt;
    auto next = std::find_if(header + 1, Lines.end(), isHeader);
    return Range{static_cast<std::size_t>(header - Lines.begin()),
                 static_cast<std::size_t>(next - Lines.begin())};
}

const IniFile::Line* IniFile::FindKey(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    if (!range) return nullptr;
    for (std::size_t i = range->Begin + 1; i < range->End; ++i)
        if (Lines[i].Kind == LineKind::Key && SameName(Lines[i].Name, key)) return &Lines[i];
    return nullptr;
}

bool IniFile::SectionExists(std::string_view section) const {
    return FindSection(section).has_value();
}

std::optional<std::string> IniFile::ReadValue(std::string_view section, std::string_view key) const {
    const Line* line = FindKey(section, key);
    if (line == nullptr) return std::nullopt;
    return std::string(Trim(std::string_view(line->Text).substr(line->Text.find('=') + 1)));
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    return ReadValue(section, key).value_or(std::string(fallback));
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    const auto value = ReadValue(section, key);
    if (!value) return fallback;
    return ParseInteger(*value).value_or(fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    const auto value = ReadValue(section, key);
    if (!value) return fallback;
    const auto number = ParseInteger(*value);
    return number ? *number != 0 : fallback;
}

std::vector<IniFile::Entry> IniFile::ReadSection(std::string_view section) const {
    std::vector<Entry> entries;
    const auto range = FindSection(section);
    if (!range) return entries;
    for (std::size_t i = range->Begin + 1; i < range->End; ++i) {
        if (Lines[i].Kind != LineKind::Key) continue;
        const std::string_view text = Lines[i].Text;
        entries.emplace_back(Lines[i].Name, Trim(text.substr(text.find('=') + 1)));
    }
    return entries;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    const auto range = FindSection(section);
    if (!range) {
        Lines.push_back(Line{"[" + std::string(section) + "]", LineKind::Section, std::string(section)});
        Lines.push_back(KeyLine(key, value));
        return;
    }
    // A new key goes after the section's last key, before any blank lines or comments
    // that lead into the next section.
    std::size_t insertAt = range->Begin + 1;
    for (std::size_t i = range->Begin + 1; i < range->End; ++i) {
        if (Lines[i].Kind != LineKind::Key) continue;
        if (SameName(Lines[i].Name, key)) {
            Lines[i] = KeyLine(Lines[i].Name, value);
            return;
        }
        insertAt = i + 1;
    }
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(insertAt), KeyLine(key, value));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::EraseSection(std::string_view section) {
    while (const auto range = FindSection(section))
        Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(range->Begin),
                    Lines.begin() + static_cast<std::ptrdiff_t>(range->End));
}

void IniFile::ReplaceSection(std::string_view section, const std::vector<Entry>& entries) {
    EraseSection(section);
    if (entries.empty()) return;
    Lines.push_back(Line{"[" + std::string(section) + "]", LineKind::Section, std::string(section)});
    for (const auto& [key, value] : entries) Lines.push_back(KeyLine(key, value));
}

}  // namespace oskel

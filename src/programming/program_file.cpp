#include "programming/program_file.h"

#include <algorithm>

#include "persistence/file_reader.h"
#include "persistence/file_refusal.h"
#include "persistence/file_writer.h"

namespace oskel {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEnds = "\r\n";

// Calls `line` with each line of the text, in order.
template <typename LineFunction>
void ForEachLine(std::string_view text, LineFunction line) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(LineEnds, start), text.size());
        line(text.substr(start, end - start));
        const bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
}

std::size_t LineCount(std::string_view text) {
    std::size_t count = 0;
    ForEachLine(text, [&](std::string_view) { ++count; });
    return count;
}

// Whoever names the standard input means it, although it is no plain file.
bool IsStandardInput(const std::string& path) {
    return path == "/dev/stdin";
}

}  // namespace

std::vector<std::string> SplitProgramText(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    lines.reserve(LineCount(text));
    ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string ProgramText(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size + ByteOrderMark.size());
    // Reading skips one leading byte-order mark: a first line that starts with one keeps it
    // only behind a mark of the file's own.
    if (!lines.empty() && lines.front().starts_with(ByteOrderMark)) text += ByteOrderMark;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

ProgramFileContents ReadProgramFile(const std::string& path) {
    ProgramFileContents contents;
    const FileText file = IsStandardInput(path) ? ReadStandardInput() : ReadFileText(path);
    contents.Failure = file.Failure;
    if (contents.Failure) return contents;
    const std::string_view text = file.Text;
    // A NUL would cut the program short without a word, and a save would then lose the rest.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        contents.Failure = FileRefusal::HoldsNul;
        contents.FailureLine = LineCount(text.substr(0, nul + 1));
        return contents;
    }
    if (LineCount(text) > MostProgramLines) {
        contents.Failure = FileRefusal::TooManyLines;
        return contents;
    }
    contents.Lines = SplitProgramText(text);
    return contents;
}

std::string FailureText(const ProgramFileContents& contents) {
    std::string text = contents.Failure.message();
    if (contents.FailureLine > 0) text += " in line " + std::to_string(contents.FailureLine);
    return text;
}

std::error_code WriteProgramFile(const std::string& path, const std::vector<std::string>& lines) {
    DiskFileWriter writer;
    return ReplaceFileContent(path, ProgramText(lines), writer);
}

}  // namespace oskel

/*
 * Tests IniFile as a text reader and editor. Lookups of sections and keys ignore case, and reads
 * fall back to a given default. Writes keep hand-edited lines, line ends and a byte order mark,
 * and a text that is read and not changed is written back unchanged. Other tests cover hostile
 * input: random bytes, line breaks inside values, and a file with hundreds of thousands of copies
 * of one section.
 */
#include "persistence/ini_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace oskel {
namespace {

TEST(IniFileReading, NamesIgnoreCaseAndValuesAreTrimmed) {
    // Spaces around section names, keys and values are trimmed. Only the first '=' splits key from
    // value, so "a=b.prg" stays whole.
    const IniFile file("[States]\nUser=1\n  [ display ]  \n MODE =  SCI  \nName=a=b.prg\n");
    EXPECT_EQ(file.ReadString("STATES", "user", "?"), "1");
    EXPECT_EQ(file.ReadString("Display", "Mode", "?"), "SCI");
    EXPECT_EQ(file.ReadString("display", "name", "?"), "a=b.prg");
    EXPECT_TRUE(file.SectionExists("DISPLAY"));
}

TEST(IniFileReading, MissingSectionsAndKeysGiveTheFallback) {
    const IniFile file("[States]\nUser=1\nEmpty=\n; Degs=1\n");
    EXPECT_EQ(file.ReadString("States", "Degs", "fallback"), "fallback");  // a comment is no key
    EXPECT_EQ(file.ReadString("Other", "User", "fallback"), "fallback");
    // A key with an empty value counts as present and gives "", not the fallback.
    EXPECT_EQ(file.ReadString("States", "Empty", "fallback"), "");  // present, but empty
    EXPECT_FALSE(file.ReadValue("Other", "User").has_value());
}

TEST(IniFileReading, FirstOfDuplicateSectionsAndKeysWins) {
    // [a] is a second copy of [A] because names ignore case. Its K=3, like the second K=2, is
    // never reached.
    const IniFile file("[A]\nK=1\nK=2\n[a]\nK=3\n");
    EXPECT_EQ(file.ReadInteger("A", "K", 0), 1);
}

TEST(IniFileReading, KeyLinesBeforeAnySectionBelongToNone) {
    // The key line comes before any section, so it belongs to no section and [A] has no K.
    const IniFile file("K=1\n[A]\n");
    EXPECT_EQ(file.ReadInteger("A", "K", 0), 0);
}

TEST(IniFileReading, IntegersAndBooleans) {
    struct Case {
        const char* value;
        int integer;   // read with the fallback 77
        bool boolean;  // read with the fallback true
    };
    const Case cases[] = {
        {"12", 12, true},
        {"-7", -7, true},
        {"+3", 3, true},
        {"0", 0, false},
        {" 42 ", 42, true},
        {"0x1F", 31, true},
        {"0XfF", 255, true},
        {"0x0", 0, false},
        {"0xFFFFFFFF", -1, true},
        {"0x100000000", 77, true},
        {"2147483647", 2147483647, true},
        {"2147483648", 77, true},
        {"", 77, true},
        {"abc", 77, true},
        {"1.5", 77, true},
        {"12abc", 77, true},
        {"0x", 77, true},
        {"0xG", 77, true},
        {"-", 77, true},
        {"+-1", 77, true},
        {"1 2", 77, true},
        {"-0x5", 77, true},
    };
    for (const Case& c : cases) {
        const IniFile file(std::string("[S]\nK=") + c.value + "\n");
        EXPECT_EQ(file.ReadInteger("S", "K", 77), c.integer) << '"' << c.value << '"';
        // A boolean is an integer read: zero is false, any other number is true, and unreadable
        // text gives the fallback.
        EXPECT_EQ(file.ReadBool("S", "K", true), c.boolean) << '"' << c.value << '"';
    }
    // A word is not an integer, so "no" never reads as true.
    EXPECT_FALSE(IniFile("[S]\nK=no\n").ReadBool("S", "K", false));
}

TEST(IniFileReading, SectionEntriesComeInFileOrder) {
    const IniFile file(
        "[Program]\nStep2=c\n; a comment\nStep0 = a=1 \n\nnot a key\nStep1=b\n[Next]\nStep3=d\n");
    // Comments, blank lines and lines without '=' are skipped, entries keep file order, and
    // reading stops at the next section.
    const std::vector<IniFile::Entry> expected = {{"Step2", "c"}, {"Step0", "a=1"}, {"Step1", "b"}};
    EXPECT_EQ(file.ReadSection("program"), expected);
    EXPECT_TRUE(file.ReadSection("Missing").empty());
}

TEST(IniFileReading, LongValueAndWindowsLineEnds) {
    const std::string longValue(200000, 'x');
    const IniFile file("[A]\r\nK=" + longValue + "\r\nL=2\r\n");
    EXPECT_EQ(file.ReadString("A", "K", ""), longValue);
    EXPECT_EQ(file.ReadInteger("A", "L", 0), 2);
}

TEST(IniFileReading, RandomBytesNeverBreakTheReader) {
    // A fixed seed makes the random bytes the same on every run. However the garbage parses, the
    // written key and section must read back exactly once from the new text.
    std::mt19937 random(20240229);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 50; ++round) {
        std::string text(4096, '\0');
        for (char& c : text) c = static_cast<char>(byte(random));
        IniFile file(text);
        EXPECT_EQ(file.ReadInteger("States", "User", 5), 5);
        EXPECT_TRUE(file.ReadSection("Program").empty());
        file.WriteString("States", "User", "1");
        file.ReplaceSection("Program", {{"Step0", "42 21 11"}});
        const IniFile again(file.Text());
        EXPECT_EQ(again.ReadInteger("States", "User", 5), 1);
        EXPECT_EQ(again.ReadSection("Program").size(), 1u);
    }
}

TEST(IniFileWriting, NewFileKeepsTheWriteOrder) {
    IniFile file;
    file.WriteBool("States", "User", true);
    file.WriteInteger("Display", "Radix", -4);
    file.WriteBool("States", "Degs", false);
    file.WriteString("Loaded", "Name", "x.prg");
    // Later writes to an existing section join it, and new sections follow in the order they were
    // first written.
    EXPECT_EQ(file.Text(), "[States]\nUser=1\nDegs=0\n[Display]\nRadix=-4\n[Loaded]\nName=x.prg\n");
}

TEST(IniFileWriting, HandEditedLinesSurviveAnUpdate) {
    const std::string original =
        "; my calculator\n"
        "[Window]\nLeft=10\n\n"
        "[States]\n# note\nuser = 0   \nMine=keep\n\n"
        "; next\n[Display]\nMode=FIX\n";
    IniFile file(original);
    EXPECT_EQ(file.Text(), original);  // read and written back unchanged
    file.WriteString("STATES", "User", "1");
    file.WriteString("States", "Degs", "1");
    file.WriteString("Flags", "Flag0", "0");
    // The existing "user" keeps its place and its spelling but loses its spacing. Degs goes after
    // the section's last key, before the blank line, and a new section goes at the end.
    EXPECT_EQ(file.Text(),
              "; my calculator\n"
              "[Window]\nLeft=10\n\n"
              "[States]\n# note\nuser=1\nMine=keep\nDegs=1\n\n"
              "; next\n[Display]\nMode=FIX\n"
              "[Flags]\nFlag0=0\n");
}

TEST(IniFileWriting, WindowsLineEndsAndByteOrderMarkAreKept) {
    IniFile file("\xEF\xBB\xBF[A]\r\nK=1\r\n");
    EXPECT_EQ(file.ReadInteger("A", "K", 0), 1);
    file.WriteString("A", "L", "2");
    // The new line takes the file's CRLF ending, and the byte order mark stays in front.
    EXPECT_EQ(file.Text(), "\xEF\xBB\xBF[A]\r\nK=1\r\nL=2\r\n");
}

TEST(IniFileWriting, LineEndsInValuesCannotForgeLines) {
    IniFile file;
    file.WriteString("Loaded", "Name", "evil\n[Program]\r\nStep0=1");
    // A value holding line breaks must not show up as a [Program] line once the text is read
    // again.
    EXPECT_FALSE(IniFile(file.Text()).SectionExists("Program"));
}

TEST(IniFileWriting, EraseRemovesEveryCopyOfTheSection) {
    IniFile file("[Program]\nStep0=1\n[States]\nUser=1\n[PROGRAM]\nStep5=9\n");
    file.EraseSection("program");
    // Matching ignores case, and each copy goes with all its keys.
    EXPECT_EQ(file.Text(), "[States]\nUser=1\n");
}

TEST(IniFileWriting, ReplacedSectionMovesToTheEnd) {
    IniFile file("[Program]\nStep0=1\nStep1=2\nStep2=3\n[Pointer]\nStep=2\n");
    file.ReplaceSection("Program", {{"Step0", "7"}});
    EXPECT_EQ(file.Text(), "[Pointer]\nStep=2\n[Program]\nStep0=7\n");
    // An empty list of entries leaves the section out entirely.
    file.ReplaceSection("Program", {});
    EXPECT_EQ(file.Text(), "[Pointer]\nStep=2\n");
}

// A hand-edited file with a great many copies of one section. Erasing them takes one pass
// over the file; erasing one copy at a time moved the rest of the file each time, for
// minutes at this size.
TEST(IniFileWriting, ErasingManyCopiesOfASectionKeepsTheRestInOrder) {
    constexpr int copies = 300'000;
    std::string text = "; top\n";
    std::string expected = text;
    for (int i = 0; i < copies; ++i) {
        const std::string number = std::to_string(i);
        // Every second copy is spelled in upper case and has a blank line, so erasing must match
        // names regardless of case and take blank lines with the section.
        text += (i % 2 == 0 ? "[Program]\nStep0=" : "[PROGRAM]\n\nStep1=") + number + "\n";
        text += "[Keep]\nN=" + number + "\n";
        expected += "[Keep]\nN=" + number + "\n";
    }
    IniFile file(text);
    file.ReplaceSection("program", {{"Step0", "42"}});
    file.WriteString("Keep", "M", "1");
    // M=1 joins the first [Keep], after its N=0 line, since "N=0\n" is 4 bytes long.
    expected.insert(expected.find("N=0\n") + 4, "M=1\n");
    // The comparison uses EXPECT_TRUE, so a failure does not print two multi-megabyte texts. The
    // replaced section is written at the end, spelled as it was passed in.
    EXPECT_TRUE(file.Text() == expected + "[program]\nStep0=42\n");
    EXPECT_EQ(file.KeyCount("Program"), 1u);
}

}  // namespace
}  // namespace oskel

// Import and Paste refuse the same listings for the same reason, and keep the program.
#include <gtest/gtest.h>

#include "display/program_listing.h"
#include "support/calculator_fixture.h"
#include "support/temp_directory.h"

namespace oskel::testing {
namespace {

// The fixture pastes a four-line program first, so every case below starts from a program named
// "(pasted)" that a refused listing must leave alone.
class ListingImport : public CalculatorFixture {
protected:
    ListingImport() { EXPECT_TRUE(Calc.PasteListing("f LBL A\n2\n*\ng RTN\n")); }
};

TEST_F(ListingImport, ImportAndPasteRefuseAlikeAndKeepTheProgram) {
    // Copied once before the loop, so each case compares against the program the fixture pasted.
    const std::vector<std::string> program = State().Program;
    const TempDirectory folder;
    const std::string path = (folder / "listing.txt").string();
    // The cases are an empty text, a comment only, blank lines with mixed line endings, and a
    // listing of bare keycodes; each one must be refused by both paths.
    for (const char* text : {"", "# Oskel program: empty\n", "\r\n  \r  # nothing\r\n", "36\nx<>y\n"}) {
        TempDirectory::Write(path, text);
        // Cleared for each case, so the expected pair holds only this case's two messages, with
        // the import message first.
        Host.Messages.clear();
        EXPECT_FALSE(Calc.ImportListing(path)) << text;
        EXPECT_FALSE(Calc.PasteListing(text)) << text;
        // The reason comes from ReadListing itself, so both messages must carry that same text; it
        // must not be empty, or the comparison would prove nothing.
        const std::string why = ReadListing(text).Failure;
        ASSERT_FALSE(why.empty()) << text;
        EXPECT_EQ(Host.Messages, (std::vector<std::string>{"Cannot import \"" + path + "\". " + why,
                                                           "Cannot paste the listing. " + why}));
        EXPECT_EQ(State().Program, program) << text;
        // The name stays "(pasted)", so a refused import does not rename the program after the
        // file.
        EXPECT_EQ(State().ProgramName, "(pasted)");
    }
}

}  // namespace
}  // namespace oskel::testing

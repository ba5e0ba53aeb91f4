// Bytes as a pasted program listing. A listing taken must export and read back to the same
// program; one refused must leave the program as it was; no listing gives more steps than
// it has lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "display/program_listing.h"
#include "engine/calculator.h"
#include "engine/headless_host.h"
#include "fuzz_support.h"

namespace {

using namespace oskel;

const std::string FirstProgram = "f LBL A\n2\n*\ng RTN\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    HeadlessHost host;
    Calculator calc(host);
    calc.FormShow();
    if (!calc.PasteListing(FirstProgram)) fuzz::Fail("the first program was refused");
    const MachineState before = calc.State();

    if (!calc.PasteListing(text)) {
        if (calc.State().Program != before.Program || calc.State().ProgramName != before.ProgramName)
            fuzz::Fail("a refused listing changed the program");
        if (!ReadListing(text).Failed()) fuzz::Fail("the reader took a listing the calculator refused");
        return 0;
    }
    const std::vector<std::string>& taken = calc.State().Program;
    const auto lineEnds = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }));
    if (taken.empty() || taken.size() > lineEnds + 1) fuzz::Fail("more steps than lines, or none");
    const ListingReading again = ReadListing(calc.ListingText());
    if (again.Failed()) fuzz::Fail("the exported listing was refused: " + again.Failure);
    if (again.Lines != taken) fuzz::Fail("the exported listing reads back to another program");
    return 0;
}

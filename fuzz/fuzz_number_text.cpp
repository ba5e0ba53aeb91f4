// Bytes as a number text (read with both separators) and as a double (written as the
// general and exponent texts and formatted for the display in every format).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "display/number_text.h"
#include "display/trdisplay.h"
#include "fuzz_support.h"
#include "support/machine_invariants.h"

namespace {

using namespace oskel;

constexpr char Separators[] = {'.', ','};
constexpr TFormats Formats[] = {TFormats::rfFIX, TFormats::rfSCI, TFormats::rfENG};
constexpr TRadixMarks RadixMarks[] = {TRadixMarks::rmDot, TRadixMarks::rmComma};

void ReadText(std::string_view text) {
    for (const char separator : Separators) {
        if (const auto value = ReadNumber(text, separator); value && !std::isfinite(*value))
            fuzz::Fail("ReadNumber gave no finite number");
        if (const auto value = ReadWideNumber(text, separator); value && !IsFinite(*value))
            fuzz::Fail("ReadWideNumber gave no finite number");
    }
}

// Only what the seven-segment digits show, with points and commas on them. The display drops
// what does not fit in its 11 positions: in FIX only decimals may be dropped.
void RequireDisplayable(const std::string& output, const std::string& input, TFormats format, char radix) {
    std::size_t positions = 0;
    std::size_t beforeRadix = 0;
    for (const char c : output) {
        if (c == radix && beforeRadix == 0) beforeRadix = positions;
        if (c == '.' || c == ',') continue;
        ++positions;
        if (invariants::DisplayCharacters.find(c) == std::string_view::npos)
            fuzz::Fail("display text \"" + output + "\" of \"" + input + '"');
    }
    const bool decimalsDropped = format == TFormats::rfFIX && beforeRadix > 0 && beforeRadix <= 11;
    if (positions > 11 && !decimalsDropped)
        fuzz::Fail("display text \"" + output + "\" too long for \"" + input + '"');
}

void WriteNumber(double x) {
    if (!std::isfinite(x)) return;
    for (const char separator : Separators) {
        const std::string general = GeneralNumberText(x, 15, separator);
        ExponentNumberText(x, 15, separator);
        const auto back = ReadWideNumber(general, separator);
        if (!back) fuzz::Fail("\"" + general + "\" reads as no number");
        const Extended error = Abs(*back - Extended(x));
        if (error > Abs(Extended(x)) * 1e-14 && error > std::numeric_limits<double>::denorm_min())
            fuzz::Fail("\"" + general + "\" does not read back");
        for (const TFormats format : Formats)
            // The calculator keeps FIX at 9 digits at most and SCI and ENG at 6.
            for (int digits = 0; digits <= (format == TFormats::rfFIX ? 9 : 6); ++digits)
                for (const TRadixMarks mark : RadixMarks) {
                    TRDisplay display(separator);
                    display.Assign(
                        {.RadixLength = digits, .RadixMark = mark, .Format = format, .Input = general});
                    const char radix = mark == TRadixMarks::rmDot ? '.' : ',';
                    RequireDisplayable(display.OutputString(), general, format, radix);
                }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        WriteNumber(x);
    }
    return 0;
}

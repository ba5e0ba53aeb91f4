// Bytes as keys, PC keys and menu commands, in every mode and during program runs; the
// machine invariants must hold after each of them.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "engine/calculator.h"
#include "engine/headless_host.h"
#include "engine/pc_keys.h"
#include "fuzz_support.h"
#include "support/machine_invariants.h"

namespace {

using namespace oskel;

// The 39 keys of the keyboard, f, g and ON included.
constexpr int Keycodes[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 20, 21, 22,
                            23, 24, 25, 26, 30, 31, 32, 33, 34, 35, 36, 40, 41, 42, 43, 44, 45, 48, 49};
constexpr int KeyCount = static_cast<int>(std::size(Keycodes));

// PC keys: Back, Return, the arrows, both rows of digits, the numeric pad's operators and
// the main block's punctuation, and a few that are no calculator key.
constexpr int VirtualKeys[] = {8,   13,  38,  40,  48,  49,  50,  51,  52,  53,  54,  55,
                               56,  57,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105,
                               106, 107, 109, 110, 111, 187, 188, 189, 190, 65,  0};
constexpr int VirtualKeyCount = static_cast<int>(std::size(VirtualKeys));

constexpr int TicksPerKey = 50;

class Session {
public:
    Session(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {
        const std::uint8_t setup = Next();
        // ON hides the application instead of closing it in every other session.
        Calc.FormCreate(setup & 1 ? "/s" : "");
        Calc.SetSystemDecimalSeparator(setup & 2 ? ',' : '.');
        // Every other session lets time pass only by chosen amounts, so input lands in the
        // middle of waits; the others let each input's waits pass at once.
        Host.WaitsPassAtOnce = (setup & 4) == 0;
        Calc.FormShow();
    }

    void Run() {
        while (Position < Size && !Host.Closed) {
            Step(Next());
            if (Host.WaitsPassAtOnce)
                Host.RunUntilStopped(TicksPerKey);
            else
                Host.PassTime(Next() * 7u);
            Host.Messages.clear();
            fuzz::Require(invariants::Violation(Calc, Host));
        }
        Calc.StopRun();
        fuzz::Require(invariants::Violation(Calc, Host));
    }

private:
    std::uint8_t Next() { return Position < Size ? Data[Position++] : 0; }

    void Step(std::uint8_t byte) {
        if (byte < 4 * KeyCount) return Calc.Click(Keycodes[byte % KeyCount]);
        byte -= 4 * KeyCount;  // 0..99
        if (byte < 2 * VirtualKeyCount) return Calc.FormKeyDown(VirtualKeys[byte / 2], byte % 2 == 1);
        byte -= 2 * VirtualKeyCount;  // 0..29
        switch (byte % 11) {
            case 0:
                return Calc.RadixmarkComma1Click();
            case 1:
                return Calc.RadixMarkDot1Click();
            case 2:
                return Calc.Reinit1Click();
            case 3:
                return Calc.grdProgSelectCell(static_cast<int>(Next()) - 1);
            case 4:
                return Paste();
            case 5:
                return Calc.StopRun();
            case 6:
                return Calc.Copytoclipboard1Click();
            case 7:
                return Calc.ShowRunning1Click();
            case 8:
                if (Host.WaitsPassAtOnce) Host.RunUntilStopped(2000);
                Host.PassTime(Next() * 11u);
                return;
            case 9:
                return Calc.Runatfullspeed1Click();
            default:  // g P/R: program mode and back
                Calc.Click(43);
                return Calc.Click(31);
        }
    }

    void Paste() {
        std::string text;
        for (int length = Next() % 12; length > 0 && Position < Size; --length)
            text += static_cast<char>(Next());
        Calc.PasteNumber(text);
    }

    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Position = 0;
    HeadlessHost Host;
    Calculator Calc{Host};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Session(data, size).Run();
    return 0;
}

/*
 * Drives the calculator through a display fixture whose clock is virtual. At schedules a callback
 * for a given time, and Press feeds keys, so the time checks show that the waits inside messages
 * move Host.Now() forward without real delay. The tests fix how long error and status texts stay
 * on the line and what a key pressed during an error does. They also check what an error resets in
 * the calculator's state. Probes records the line at chosen moments, because Line() after a run
 * shows only the final refresh.
 */
#include <string>
#include <vector>

#include "display_fixture.h"

namespace oskel::testing {
namespace {

class Messages : public DisplayFixture {
protected:
    // Records the display line at a virtual time.
    void ProbeAt(std::uint64_t time) {
        // The lambda runs when the virtual clock reaches time, so the probe sees what the line
        // holds in the middle of a message.
        At(time, [this] { Probes.push_back(Line()); });
    }
    // Filled in time order by the probes; the loop test clears it before each case.
    std::vector<std::string> Probes;
};

// 1 ENTER 0 ÷ divides by zero. The probe at 999 still sees the error, and by 1000 the line is back
// to X in the default format, with 0 in X and 1 in Y.
TEST_F(Messages, AnErrorShowsForOneSecondThenResets) {
    ProbeAt(999);
    Press({1, EnterKey, 0, DivideKey});
    EXPECT_EQ(Probes, std::vector<std::string>{"  Error 0"});
    EXPECT_EQ(Host.Now(), 1000u);
    EXPECT_EQ(Line(), " 0.0000");
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 1);
    EXPECT_FALSE(State().EntryInProgress);
    EXPECT_TRUE(State().StackLiftEnabled);
    EXPECT_TRUE(State().KeyBuffer.empty());
    EXPECT_EQ(Host.Messages, std::vector<std::string>{"  Error 0  "});
}

// Calls Error directly while in program mode, with a half-keyed line in the key buffer and an open
// entry, to check that all of these are reset and the run timer is switched off.
TEST_F(Messages, AnErrorStopsTheRunTimerAndLeavesProgramMode) {
    Calc.EnableTimer1(true);
    Mutable().OperatingMode = ProgramMode;
    Mutable().KeyBuffer = "44";
    Mutable().EntryInProgress = true;
    Calc.Error("  Error 4  ");
    Host.LetWaitsPass();
    EXPECT_FALSE(Host.TimerEnabled());
    EXPECT_TRUE(State().StopRequested);
    EXPECT_EQ(State().OperatingMode, RunMode);
    EXPECT_TRUE(State().KeyBuffer.empty());
    EXPECT_FALSE(State().EntryInProgress);
    EXPECT_EQ(Line(), " 000-") << "the refresh comes before the mode is reset";
}

// Each click first ends the message and is then handled. The 1 starts a new entry that pushes the
// error's 0 into Y, and the 2 appends to that entry.
TEST_F(Messages, AKeyDuringAnErrorEndsTheMessageFirstAndThenActs) {
    At(500, [this] { Calc.Click(1); });
    At(600, [this] { Calc.Click(2); });
    Press({1, EnterKey, 0, DivideKey});
    EXPECT_EQ(Host.Now(), 1000u);
    EXPECT_EQ(X(), 12) << "both digits make one number";
    EXPECT_EQ(Y(), 0);
    EXPECT_TRUE(State().EntryInProgress);
    EXPECT_EQ(Line(), " 12");
    Press({3});
    EXPECT_EQ(X(), 123);
}

// The second division at 500 raises a fresh error with its own one-second wait, which ends at
// 1500. The probe at 1400 proves the text is still shown past the first error's second.
TEST_F(Messages, AnErrorRaisedByAKeyDuringAnotherErrorShowsItsOwnSecond) {
    At(500, [this] { Calc.Click(DivideKey); });  // 0 / 0 again
    ProbeAt(1400);
    Press({0, EnterKey, DivideKey});
    EXPECT_EQ(Probes, std::vector<std::string>{"  Error 0"});
    EXPECT_EQ(Host.Now(), 1500u);
    EXPECT_EQ(Line(), " 0.0000");
    EXPECT_EQ(Host.Messages.size(), 2u);
}

// With no error showing, EndErrorMessage must leave an open entry and its line untouched.
TEST_F(Messages, EndErrorMessageDoesNothingWithoutAMessage) {
    Press({1, 2});
    Calc.EndErrorMessage();
    EXPECT_TRUE(State().EntryInProgress);
    EXPECT_EQ(Line(), " 12");
}

// The text is on the line at 50 and blank by 150, and the waits total 200. The line drops the
// trailing blanks, but the message sent to the host keeps them.
TEST_F(Messages, StdMsgFlashesTheTextThenBlanks) {
    ProbeAt(50);
    ProbeAt(150);
    Calc.StdMsg("  Running  ");
    Host.LetWaitsPass();
    EXPECT_EQ(Probes, (std::vector<std::string>{"  Running", ""}));
    EXPECT_EQ(Host.Now(), 200u);
    EXPECT_EQ(Host.Messages, std::vector<std::string>{"  Running  "});
}

// Unlike StdMsg, the step text is not blanked: after the 500 wait it is still on the line.
TEST_F(Messages, ShowProgStepStaysUntilTheNextRefresh) {
    Calc.ShowProgStep(" 001-42.21.11");
    Host.LetWaitsPass();
    EXPECT_EQ(Host.Now(), 500u);
    EXPECT_EQ(Line(), " 001-42.21.11");
    EXPECT_EQ(Host.Messages, std::vector<std::string>{" 001-42.21.11"});
}

// The ten mantissa digits of X are shown without sign or exponent and padded with zeros, so
// -0.00123 shows as 1230000000 and 0 shows as ten zeros.
TEST_F(Messages, ClearPrefixShowsTheMantissaDigitsOfX) {
    const struct {
        double X;
        const char* Shown;
    } cases[] = {{-0.00123, " 1230000000"},         {0, " 0000000000"},
                 {3.14159265358979, " 3141592653"}, {1.5E-20, " 1500000000"},
                 {123456789012345, " 1234567890"},  {-7.25E100, " 7250000000"}};
    for (const auto& c : cases) {
        Mutable().Registers[0] = c.X;
        Probes.clear();
        // Probed 999 after the current time, while the digits are still on the line.
        ProbeAt(Host.Now() + 999);
        Calc.fPrefix();
        Host.LetWaitsPass();
        EXPECT_EQ(Probes, std::vector<std::string>{c.Shown}) << c.X;
        EXPECT_EQ(Host.Messages.back(), c.Shown);
    }
}

// F then Back during the entry 12 ends the entry, so X shows as 12.0000 and the next digit 3
// pushes 12 into Y.
TEST_F(Messages, ClearPrefixEndsTheEntryAndTheRefreshBringsXBack) {
    Press({1, 2, F, Back});
    EXPECT_EQ(Line(), " 12.0000");
    Press({3});
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(Y(), 12);
}

}  // namespace
}  // namespace oskel::testing

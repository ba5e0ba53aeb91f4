/*
 * Tests the conversions between decimal hours and H.MS form, between degrees and radians, and
 * between polar and rectangular form, each against exact doubles and with its effect on the stack
 * and LAST X.
 */
#include "functions/angles.h"
#include "functions_fixture.h"

namespace oskel::testing {
namespace {

class ConversionsTest : public FunctionsTest {};

TEST_F(ConversionsTest, DecimalHoursToHoursMinutesSeconds) {
    // 2.51 hours is 2 h 30.6 min, that is 2 h 30 min 36 s, shown as 2.3036; 1E300 has no fraction
    // left and comes back unchanged.
    const std::pair<double, double> cases[] = {{1.5, 1.3},   {1.25, 1.15}, {1.1, 1.06}, {2.51, 2.3036},
                                               {-1.5, -1.3}, {-0.5, -0.3}, {0, 0},      {1E300, 1E300}};
    for (const auto& [hours, hms] : cases) {
        SetStack(hours, 7);
        Calc.fToHMS();
        EXPECT_EQ(X(), hms) << hours;
        EXPECT_EQ(Y(), 7);
        EXPECT_EQ(LastX(), hours);
    }
}

TEST_F(ConversionsTest, HoursMinutesSecondsToDecimalHours) {
    // 0.0001 is one second, 1 ÷ 3600 hours. 1.7 is read as 70 minutes, giving 1 + 70 ÷ 60, so
    // minutes above 59 are not refused.
    const std::pair<double, double> cases[] = {{1.3, 1.5},
                                               {1.15, 1.25},
                                               {2.3036, 2.51},
                                               {-1.3, -1.5},
                                               {5, 5},
                                               {0.0001, 0.0002777777777777778},
                                               {1.7, 2.166666666666667},
                                               {1E20, 1E20}};
    for (const auto& [hms, hours] : cases) {
        SetStack(hms, 7);
        Calc.gToH();
        EXPECT_EQ(X(), hours) << hms;
        EXPECT_EQ(Y(), 7);
        EXPECT_EQ(LastX(), hms);
    }
}

TEST_F(ConversionsTest, HoursMinutesSecondsRoundTrips) {
    for (double hours : {1.1, 2.51, 0.123, 12.3456789, -7.25, 1000.000125}) {
        SetStack(hours);
        Calc.fToHMS();
        Calc.gToH();
        EXPECT_EQ(X(), hours);
    }
}

// Even in Grad mode 180 converts as degrees, and neither conversion touches LAST X.
TEST_F(ConversionsTest, AngleConversionsIgnoreTheModeAndLastX) {
    SetAngleMode(AngleMode::Grad);
    Machine().LastX = 9;
    SetStack(180);
    Calc.fToRAD();
    EXPECT_EQ(X(), 3.141592653589793);
    Calc.gToDEG();
    EXPECT_EQ(X(), 180);
    EXPECT_EQ(LastX(), 9);
    EXPECT_TRUE(State().StackLiftEnabled);
}

TEST_F(ConversionsTest, PolarToRectangularWithoutDecimalRounding) {
    // With r = 2 in X and θ = 60 in Y, X gets 2 cos 60° and Y gets 2 sin 60°; X keeps
    // 0.9999999999999998 instead of being rounded to a decimal 1.
    SetStack(2, 60, 7, 8);
    Calc.fToRadSys();
    EXPECT_EQ(State().Registers, (std::array<double, 4>{0.9999999999999998, 1.7320508075688774, 7, 8}));
    EXPECT_EQ(LastX(), 2);
    // Converting back recovers r and θ within one ulp, and LAST X takes the x that was in X.
    Calc.gToPolar();
    EXPECT_LE(UlpsBetween(X(), 2), 1);
    EXPECT_LE(UlpsBetween(Y(), 60), 1);
    EXPECT_EQ(LastX(), 0.9999999999999998);

    SetStack(1, 90);
    Calc.fToRadSys();
    // COS of 90° in degree mode gives exactly 0, but this conversion yields the cosine of the
    // double nearest π/2.
    EXPECT_EQ(X(), 6.123233995736766E-17);
    EXPECT_EQ(Y(), 1);
}

TEST_F(ConversionsTest, RectangularToPolarInEachMode) {
    struct Case {
        AngleMode Mode;
        double X, Y, R, Theta;
        double ThetaUlps = 0;
    };
    // A negative-zero x with y 0 gives θ 0, not 180. ThetaUlps is 0 unless given, and only the
    // case 3, 4 gets one ulp of slack.
    const Case cases[] = {{AngleMode::Deg, -1, 0, 1, 180},
                          {AngleMode::Deg, 0, 1, 1, 90},
                          {AngleMode::Deg, -1, -1, 1.4142135623730951, -135},
                          {AngleMode::Deg, 0, 0, 0, 0},
                          {AngleMode::Deg, -0.0, 0, 0, 0},
                          {AngleMode::Grad, 0, -1, 1, -100},
                          {AngleMode::Rad, -1, 0, 1, StoredPi},
                          {AngleMode::Deg, 3, 4, 5, 53.13010235415598, 1},
                          // θ ÷ 2π × 360 and θ × 360 ÷ 2π round to neighbours here
                          {AngleMode::Deg, 2, 865, 865.0023121356381, 89.86752444528878},
                          {AngleMode::Grad, 4, 151, 151.0529708413575, 98.31398430554208}};
    for (const Case& c : cases) {
        SetAngleMode(c.Mode);
        SetStack(c.X, c.Y, 7);
        Calc.gToPolar();
        EXPECT_EQ(X(), c.R) << c.X << ", " << c.Y;
        EXPECT_LE(UlpsBetween(Y(), c.Theta), c.ThetaUlps) << c.X << ", " << c.Y;
        EXPECT_EQ(Z(), 7);
        EXPECT_EQ(LastX(), c.X);
    }
}

TEST_F(ConversionsTest, PolarAnglesOfWholeTurnsKeepTheirMeaning) {
    // 360 × 1E10 + 90 is exact as a double; whole turns come off before the cosine, so the result
    // is the one for 90.
    SetStack(1, 360 * 1E10 + 90);
    Calc.fToRadSys();
    EXPECT_EQ(X(), 6.123233995736766E-17);
    EXPECT_EQ(Y(), 1);
}

}  // namespace
}  // namespace oskel::testing

#include <cmath>
#include <cstring>

#include "functions_fixture.h"

namespace oskel::testing {
namespace {

using Operation = void (Calculator::*)();

class RegistersTest : public FunctionsTest {
protected:
    // A writable reference into the calculator's memory, so a test can seed a register and read
    // its new value.
    double& R(int index) { return Machine().Memory[index]; }
};

TEST_F(RegistersTest, StoreAndRecallDirectly) {
    SetStack(7);
    Machine().LastX = 9;
    Calc.STO(13, X());  // STO . 3
    EXPECT_EQ(R(13), 7);
    EXPECT_EQ(LastX(), 9);
    SetStack(5, 5, 4);  // 5 ENTER
    // The stack as after 5 ENTER; the expected registers show RCL pushing 5, 5, 4 up under the
    // recalled 7 even with the lift flag cleared.
    Machine().StackLiftEnabled = false;
    Calc.RCL(13);
    EXPECT_EQ(State().Registers, (std::array<double, 4>{7, 5, 5, 4}));
    EXPECT_TRUE(State().StackLiftEnabled);
    EXPECT_EQ(LastX(), 9);
}

TEST_F(RegistersTest, StoreArithmeticCombinesTheRegisterWithX) {
    struct Case {
        void (Calculator::*Method)(int, double);
        double Expected;
    };
    // Register 10 combined with X = 4: 10 + 4, 10 − 4, 10 × 4 and 10 ÷ 4.
    const Case cases[] = {{&Calculator::STOPlus, 14},
                          {&Calculator::STOMinus, 6},
                          {&Calculator::STOMult, 40},
                          {&Calculator::STODiv, 2.5}};
    for (const Case& c : cases) {
        for (int index : {1, 19, MemI}) {
            R(index) = 10;
            SetStack(4);
            (Calc.*c.Method)(index, X());
            EXPECT_EQ(R(index), c.Expected) << index;
            EXPECT_EQ(X(), 4);
        }
    }
}

TEST_F(RegistersTest, StoreArithmeticFaultsKeepTheRegister) {
    R(1) = 10;
    // A zero divisor and a product of 1E600 escape as FloatFaults, and each register keeps its
    // value.
    EXPECT_EQ(FaultOf([&] { Calc.STODiv(1, 0); }), DivisionByZero);
    EXPECT_EQ(R(1), 10);
    R(2) = 1E300;
    EXPECT_EQ(FaultOf([&] { Calc.STOMult(2, 1E300); }), Overflow);
    EXPECT_EQ(R(2), 1E300);
}

TEST_F(RegistersTest, IndexRegisterOperations) {
    SetStack(5, 6);
    Calc.StoI();
    EXPECT_EQ(R(MemI), 5);
    Calc.STOPlus(MemI, 5);  // STO + I
    EXPECT_EQ(R(MemI), 10);
    SetStack(3, 6);
    Calc.RCLI();
    EXPECT_EQ(State().Registers, (std::array<double, 4>{10, 3, 6, 0}));
    Calc.gRollUp();  // X = 0
    Calc.fExchangeXI();
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(R(MemI), 0);
}

TEST_F(RegistersTest, ClearRegistersKeepsTheStackAndLastX) {
    for (double& r : Machine().Memory) r = 3;
    SetStack(1, 2, 3, 4);
    Machine().LastX = 5;
    Calc.fClearReg();
    EXPECT_EQ(State().Memory, (std::array<double, 21>{}));
    EXPECT_EQ(State().Registers, (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(LastX(), 5);
}

TEST_F(RegistersTest, IndirectStoreRecallAndExchange) {
    R(MemI) = 2;
    SetStack(9, 6);
    Calc.Sto_i();
    EXPECT_EQ(R(2), 9);
    SetStack(1, 6);
    Calc.RCL_i();  // replaces X without a lift
    EXPECT_EQ(State().Registers, (std::array<double, 4>{9, 6, 0, 0}));
    R(MemI) = 3;
    R(3) = 7;
    SetStack(4);
    Calc.fExchangeX_i();
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(R(3), 4);
    // Adds X, now 7, to R3, which holds 4: 11.
    Calc.StoPlus_i();
    EXPECT_EQ(R(3), 11);
}

TEST_F(RegistersTest, IndirectStoreThroughTwentyWritesIItself) {
    // 20.6 truncates to 20, the index of I, so the store overwrites I.
    R(MemI) = 20.6;
    SetStack(5);
    Calc.Sto_i();
    EXPECT_EQ(R(MemI), 5);
}

struct IndexCase {
    const char* Name;
    Operation Method;
    int Highest;  // the last register the operation reaches through I
};

class IndirectRangeTest : public FunctionsTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(IndirectRangeTest, OutsideItsRangeReportsErrorThreeAndChangesNothing) {
    const double indices[] = {-1, -1.2,         -0.5,          0,    3.9,   18, 19, 19.5, 20,
                              21, 4294967299.0, -4294967296.0, 1E19, 1E300, NAN};
    for (double i : indices) {
        std::array<double, 21> memory{};
        // Seeding 100 + k makes any write visible, since a stored 7 or a combined result differs
        // from every seeded value.
        for (int k = 0; k < MemI; ++k) memory[k] = 100 + k;
        memory[MemI] = i;
        Machine().Memory = memory;
        SetStack(7, 8);
        Host.Messages.clear();
        (Calc.*GetParam().Method)();
        // Truncation toward zero maps −0.5 to −0, which passes k >= 0 and reaches register 0, 3.9
        // to 3 and 19.5 to 19; NaN fails both bounds.
        const double k = std::trunc(i);
        const bool reached = k >= 0 && k <= GetParam().Highest;
        EXPECT_EQ(Showed("  Error 3  "), !reached) << i;
        if (!reached) {
            // compared bit by bit: I may be NaN
            EXPECT_EQ(std::memcmp(State().Memory.data(), memory.data(), sizeof memory), 0) << i;
            EXPECT_EQ(X(), 7) << i;
        } else {
            EXPECT_NE(State().Memory, memory) << i;  // a register or X took a new value
        }
        // Y holds 8 whether or not the operation ran, and the entry and lift flags end the same
        // way.
        EXPECT_EQ(Y(), 8) << i;
        EXPECT_FALSE(State().EntryInProgress);
        EXPECT_TRUE(State().StackLiftEnabled);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, IndirectRangeTest,
                         ::testing::Values(IndexCase{"Store", &Calculator::Sto_i, 20},
                                           IndexCase{"Exchange", &Calculator::fExchangeX_i, 20},
                                           IndexCase{"StorePlus", &Calculator::StoPlus_i, 19},
                                           IndexCase{"StoreMinus", &Calculator::StoMinus_i, 19},
                                           IndexCase{"StoreTimes", &Calculator::StoMult_i, 19},
                                           IndexCase{"StoreDivide", &Calculator::StoDiv_i, 19}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RegistersTest, IndirectRecallReachesEveryRegisterStoreCanWrite) {
    for (double i : {0.0, 18.0, 19.0}) {
        R(MemI) = i;
        SetStack(42);
        Calc.Sto_i();
        SetStack(1, 2);
        Calc.RCL_i();
        EXPECT_EQ(X(), 42) << i;
        EXPECT_EQ(Y(), 2);
    }
    // Recalling through I = 20 returns I's own value.
    R(MemI) = 20;  // I itself
    Calc.RCL_i();
    EXPECT_EQ(X(), 20);
    EXPECT_TRUE(ShowedNothing());
    // Outside the range Error 3 appears and X keeps its 1.
    for (double i : {-1.0, 21.0, 1E10}) {
        R(MemI) = i;
        SetStack(1, 2);
        Calc.RCL_i();
        EXPECT_TRUE(Showed("  Error 3  ")) << i;
        EXPECT_EQ(X(), 1);
    }
}

TEST_F(RegistersTest, IndirectDivisionByZeroIsAFault) {
    R(MemI) = 1;
    R(1) = 10;
    SetStack(0);
    EXPECT_EQ(FaultOf([&] { Calc.StoDiv_i(); }), DivisionByZero);
    EXPECT_EQ(R(1), 10);
}

}  // namespace
}  // namespace oskel::testing

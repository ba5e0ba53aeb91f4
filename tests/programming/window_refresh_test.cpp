// The program memory window is told to refresh: in full when lines changed, else only
// for the pointer, the flags and the name.
#include <gtest/gtest.h>

#include "engine/calculator.h"
#include "engine/headless_host.h"
#include "engine/state_access.h"

namespace oskel {
namespace {

class RecordingHost : public HeadlessHost {
public:
    void UpdateFrmProg(bool full) override { Refreshes.push_back(full); }
    std::vector<bool> Refreshes;
};

class WindowRefreshTest : public ::testing::Test {
protected:
    WindowRefreshTest() { Calc.FormShow(); }

    // The refreshes that the keys asked for.
    std::vector<bool> RefreshesOf(std::initializer_list<int> keys) {
        Host.Refreshes.clear();
        for (int key : keys) Calc.Click(key);
        return Host.Refreshes;
    }

    RecordingHost Host;
    Calculator Calc{Host};
};

TEST_F(WindowRefreshTest, LinesChangedRefreshInFull) {
    Calc.Click(43);
    Calc.Click(31);  // program mode
    EXPECT_EQ(RefreshesOf({7}), std::vector<bool>{true});
    EXPECT_EQ(RefreshesOf({35}), std::vector<bool>{true});
    EXPECT_EQ(RefreshesOf({42, 33}), std::vector<bool>{true});
}

TEST_F(WindowRefreshTest, PointerAndFlagsRefreshOnlyThemselves) {
    StateAccess::Of(Calc).Program = {"1", "2"};
    EXPECT_EQ(RefreshesOf({43, 21}), std::vector<bool>{false});
    EXPECT_EQ(RefreshesOf({43, 4, 3}), std::vector<bool>{false});
    EXPECT_EQ(RefreshesOf({43, 5, 3}), std::vector<bool>{false});
    EXPECT_EQ(RefreshesOf({42, 33}), std::vector<bool>{false});
}

}  // namespace
}  // namespace oskel

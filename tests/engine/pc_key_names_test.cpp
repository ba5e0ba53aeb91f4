#include "engine/pc_key_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace oskel {
namespace {

// What a key types, where it lies and Shift, to the virtual key the key handler takes: the
// table both front ends name their keys by (the desktop's key codes, the browser's key names).
struct NamedKeyCase {
    std::string_view Name;
    KeyBlock Block;
    bool Shift;
    std::optional<PcKeyPress> Expected;
};

TEST(PcKeyNames, NamedKeysMapToVirtualKeys) {
    const NamedKeyCase cases[] = {
        {"Enter", KeyBlock::Main, false, PcKeyPress{13, false}},
        {"Enter", KeyBlock::Pad, false, PcKeyPress{13, false}},
        {"Backspace", KeyBlock::Main, false, PcKeyPress{8, false}},
        {"ArrowUp", KeyBlock::Main, false, PcKeyPress{38, false}},
        {"8", KeyBlock::Main, true, PcKeyPress{56, true}},
        {"8", KeyBlock::Pad, false, PcKeyPress{104, false}},
        {"*", KeyBlock::Main, false, PcKeyPress{56, true}},  // Shift+8, wherever a layout puts it
        {"*", KeyBlock::Pad, false, PcKeyPress{106, false}},
        {",", KeyBlock::Pad, false, PcKeyPress{110, false}},  // the pad's decimal key
        {",", KeyBlock::Main, false, PcKeyPress{188, false}},
        {"+", KeyBlock::Main, false, PcKeyPress{187, true}},
        {"+", KeyBlock::Pad, false, PcKeyPress{107, false}},
        {"C", KeyBlock::Main, false, PcKeyPress{67, false}},
        {"E", KeyBlock::Pad, true, PcKeyPress{69, true}},
        {"A", KeyBlock::Main, false, std::nullopt},
        {"c", KeyBlock::Main, false, std::nullopt},  // letters come in upper case
        {"Tab", KeyBlock::Main, false, std::nullopt},
        {"", KeyBlock::Main, false, std::nullopt},
    };
    for (const NamedKeyCase& c : cases)
        EXPECT_EQ(MapNamedKey(c.Name, c.Block, c.Shift), c.Expected)
            << c.Name << (c.Block == KeyBlock::Pad ? " (pad)" : "");
}

TEST(PcKeyNames, DigitRowByPlace) {
    EXPECT_EQ(DigitRowKey(0, false), (PcKeyPress{48, false}));
    EXPECT_EQ(DigitRowKey(8, true), (PcKeyPress{56, true}));
}

}  // namespace
}  // namespace oskel

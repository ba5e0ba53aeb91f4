#include "engine/keystroke_decoder.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "engine/calculator.h"
#include "engine/keyboard.h"
#include "engine/number_index.h"
#include "engine/short_text.h"

namespace oskel {

namespace {

// A sequence of up to four keycodes packed into one number: each keycode + 1 is a digit
// in base 101, so the keycode 0 and a missing keycode differ.
using PackedKeys = std::uint32_t;
constexpr int MaxKeys = 4;
constexpr PackedKeys PackBase = 101;

constexpr PackedKeys Pack(std::initializer_list<int> keys) {
    PackedKeys packed = 0;
    for (int key : keys) packed = packed * PackBase + static_cast<PackedKeys>(key + 1);
    return packed;
}

constexpr std::array<int, 10> Digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// Label operands of LBL, GTO and GSB: the digits and the keys A..E.
constexpr std::array<int, 15> Labels{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15};
constexpr std::array<int, 4> ArithmeticKeys{10, 20, 30, 40};  // ÷ × − + of STO arithmetic
constexpr int RadixKey = Keycode::Radix;
constexpr int IndirectKey = Keycode::Indirect;
constexpr int IndexKey = Keycode::Index;

// Every sequence with its operation number.
class RuleTable {
public:
    void Add(std::initializer_list<int> keys, int number) { Index.Add(Pack(keys), number); }
    int Find(PackedKeys packed) const { return Index.Find(packed, InvalidSequence); }

private:
    NumberIndex<int, 11> Index;  // 367 sequences, room for 512
};

void AddSingleKeys(RuleTable& table) {
    for (int digit : Digits) table.Add({digit}, digit);
    for (int key :
         {10, 11, 12, 13, 14, 15, 16, 20, 21, 23, 24, 25, 26, 30, 31, 33, 34, 35, 36, 40, 41, 48, 49})
        table.Add({key}, key);
    for (int key : {10, 11, 12, 13, 14, 15, 16, 20, 23, 26, 30, 31, 32, 33, 34, 35, 36, 40, 44, 45, 48, 49})
        table.Add({42, key}, 4200 + key);
    for (int digit = 0; digit <= 6; ++digit) table.Add({42, digit}, 420 + digit);
    // f COS and f TAN recall (i) and I: the same operations as RCL (i) and RCL I.
    table.Add({42, IndirectKey}, 4524);
    table.Add({42, IndexKey}, 4525);
    for (int key :
         {10, 11, 12, 13, 14, 15, 16, 20, 21, 23, 24, 25, 26, 30, 31, 32, 33, 34, 35, 36, 40, 44, 45, 48, 49})
        table.Add({43, key}, 4300 + key);
    for (int digit : {0, 1, 2, 3, 7, 8, 9}) table.Add({43, digit}, 430 + digit);
}

void AddOperandSequences(RuleTable& table) {
    for (int format : {7, 8, 9}) {  // FIX, SCI, ENG
        table.Add({42, format}, IncompleteSequence);
        for (int digit : Digits) table.Add({42, format, digit}, 420 + format);
    }
    table.Add({42, 21}, IncompleteSequence);  // LBL
    for (int label : Labels) table.Add({42, 21, label}, 4221);
    for (int key : {22, 32}) {  // GTO, GSB
        table.Add({key}, IncompleteSequence);
        for (int label : Labels) table.Add({key, label}, key);
        table.Add({key, IndexKey}, key * 100 + IndexKey);
    }
    for (int shift : {42, 43}) {  // HYP, HYP⁻¹
        table.Add({shift, 22}, IncompleteSequence);
        for (int function : {23, 24, 25}) table.Add({shift, 22, function}, shift * 10000 + 2200 + function);
    }
    for (int key : {4, 5, 6}) {  // SF, CF, F?
        table.Add({43, key}, IncompleteSequence);
        for (int flag : Digits) table.Add({43, key, flag}, 43000 + key * 100);
    }
}

void AddStorageSequences(RuleTable& table) {
    for (int key : {44, 45}) {  // STO, RCL: the register number does not change the operation
        table.Add({key}, IncompleteSequence);
        table.Add({key, RadixKey}, IncompleteSequence);
        for (int digit : Digits) {
            table.Add({key, digit}, key);
            table.Add({key, RadixKey, digit}, key);
        }
        table.Add({key, IndirectKey}, key * 100 + IndirectKey);
        table.Add({key, IndexKey}, key * 100 + IndexKey);
    }
    table.Add({45, 49}, 4549);      // RCL Σ+
    table.Add({44, 36}, 4436);      // STO RAN#
    table.Add({44, 42, 36}, 4436);  // the same, as a program file may write it
    for (int key : ArithmeticKeys) {
        const int number = 4400 + key;
        table.Add({44, key}, IncompleteSequence);
        table.Add({44, key, RadixKey}, IncompleteSequence);
        for (int digit : Digits) {
            table.Add({44, key, digit}, number);
            table.Add({44, key, RadixKey, digit}, number);
        }
        table.Add({44, key, IndirectKey}, number * 100 + IndirectKey);
        table.Add({44, key, IndexKey}, number * 100 + IndexKey);
    }
}

const RuleTable& Rules() {
    static const RuleTable rules = [] {
        RuleTable table;
        AddSingleKeys(table);
        AddOperandSequences(table);
        AddStorageSequences(table);
        return table;
    }();
    return rules;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// Packs a text of keycodes separated by single blanks; nothing for any other text.
// A keycode is one digit or two digits without a leading zero.
std::optional<PackedKeys> PackText(std::string_view s) {
    PackedKeys packed = 0;
    int count = 0;
    std::size_t i = 0;
    while (true) {
        if (i >= s.size() || !IsDigit(s[i]) || ++count > MaxKeys) return std::nullopt;
        int key = s[i++] - '0';
        if (i < s.size() && IsDigit(s[i])) {
            if (key == 0) return std::nullopt;
            key = key * 10 + (s[i++] - '0');
        }
        packed = packed * PackBase + static_cast<PackedKeys>(key + 1);
        if (i == s.size()) return packed;
        if (s[i++] != ' ') return std::nullopt;
    }
}

int LookUp(std::string_view s) {
    const auto packed = PackText(s);
    return packed ? Rules().Find(*packed) : InvalidSequence;
}

// During exponent entry the sequence is 26 followed by every key since EEX; it stands
// for its last key. A text whose end is no keycode (only a file can hold one) is invalid.
int DecodeExponentSequence(std::string_view s) {
    const char tens = s[s.size() - 2];
    const char units = s.back();
    if (!IsDigit(units) || !(IsDigit(tens) || tens == ' ')) return InvalidSequence;
    return (tens == ' ' ? 0 : (tens - '0') * 10) + (units - '0');
}

}  // namespace

std::string_view TrimmedKeycodes(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
    return text;
}

bool IsImmediateOperation(int number) {
    switch (number) {
        case 21:
        case 35:
        case 41:
        case 4233:
        case 4235:
        case 4245:
        case 4321:
        case 4331:
        case 4345:
            return true;
        default:
            return false;
    }
}

DecodedSequence DecodeKeycodes(std::string_view text, char decimalSeparator) {
    const std::string_view s = TrimmedKeycodes(text);
    // ON works after any prefix and in any shift state.
    if (EndsWith(s, "41")) return {Keycode::On, false};
    int number = InvalidSequence;
    if (StartsWith(s, "26 "))
        number = DecodeExponentSequence(s);
    else if (s.size() == 1 && s[0] == decimalSeparator)
        number = RadixKey;
    else
        number = LookUp(s);
    return {number, !IsImmediateOperation(number)};
}

int Calculator::CheckValid(std::string_view text) {
    const DecodedSequence decoded = DecodeKeycodes(text, SystemDecimalSeparator());
    Programmable = decoded.Programmable;
    return decoded.Number;
}

}  // namespace oskel

// One driver, built natively and as wasm32-wasi, that answers a list of cases with what
// the conversion core gives; both builds must answer every case identically.
//
//   differential_driver --cases > cases.txt     writes the cases (the native build does)
//   differential_driver < cases.txt > out.txt   answers them, one line per case
//
// A case is a line: "F <hex bits>" writes a float as the window shows it; "P <text>"
// parses an input text; "C <input row> <output row> <text>" runs a whole conversion
// request with the rows' own category tags.
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/conversion_request.h"
#include "core/number_text.h"
#include "core/unit_catalogue.h"

namespace {

using ploxen::UnitRow;

// SplitMix64: the same numbers from the same seed on every platform.
class Random {
public:
    std::uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }

private:
    std::uint64_t state_ = 20070;
};

// Eight hexadecimal digits.
std::string Hex(std::uint32_t bits) {
    std::array<char, 8> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), bits, 16).ptr;
    const std::string_view written(digits.data(), static_cast<std::size_t>(end - digits.data()));
    return std::string(digits.size() - written.size(), '0') + std::string{written};
}

std::uint32_t BitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

bool IsNan(std::uint32_t bits) { return (bits & 0x7F800000U) == 0x7F800000U && (bits & 0x7FFFFFU) != 0; }

// Texts a user could type or paste: shortest and over-long digits, exponents far beyond
// both ranges, the float and double boundaries, halfway points, blanks and leftovers.
constexpr std::array kEdgeTexts{
    "", " ", "-", ".", "-.", "e5", "1e", "1e+", "2e-", "+5", "--5", "- 5", "0x10", "inf", "nan",
    "0", "-0", "0.0", ".5", "5.", "-.5", "007.50", "1.5.5", "1,5", "1 000", "12abc", "  12",
    "\t-3", "12\t", "1E-2x", "1e39", "-1e39", "1e38", "3.4028235e38", "3.40282347e38",
    "3.40282357e38", "3.4028236e38", "340282356779733661637539395458142568447",
    "340282356779733661637539395458142568448", "1e-45", "1.4e-45", "1.401298e-45", "7e-46",
    "7.006492321624085e-46", "7.006492321624086e-46", "1e-46", "1.1754942e-38", "1.17549435e-38",
    "16777216", "16777217", "16777218", "16777219", "33554433", "0.1", "0.2", "0.3",
    "9007199254740993", "9007199254740992.5", "1.7976931348623157e308",
    "1.7976931348623158e308", "1.7976931348623159e308", "2.2250738585072011e-308",
    "2.2250738585072014e-308", "4.9406564584124654e-324", "2.4703282292062327e-324",
    "2.4703282292062328e-324", "1e-400", "-1e-400", "1e400", "-1e400", "0.000e999999",
    "1e99999999999999999999", "1e-99999999999999999999", "0.0001e99999999999999999999999",
    "123456789e-1000000000000000000000000000", "-273.15", "-273.16", "-459.67", "-459.68",
    "-0.0000001", "1e-7", "9999999", "9999999.5", "99999995", "0.00009999999", "0.0001",
    "1e7", "12345675", "1234567.5", "0.00048828125",
};

// Every text above, then long and random ones.
std::vector<std::string> InputTexts(Random& random) {
    std::vector<std::string> texts(kEdgeTexts.begin(), kEdgeTexts.end());
    texts.push_back("1" + std::string(400, '0'));
    texts.push_back("0." + std::string(400, '0') + "1");
    texts.emplace_back(5000, '9');
    texts.push_back("1." + std::string(3000, '0') + "1e-3000");
    // 3.4028235677973366e38 is halfway between the largest float and 2^128: a long tail
    // of digits decides which way it rounds.
    texts.push_back("3.40282356779733661637539395458142568448" + std::string(200, '0') + "1");
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        if (random.Below(4) == 0) {
            text += '-';
        }
        const std::uint64_t digits = 1 + random.Below(random.Below(3) == 0 ? 40 : 12);
        const std::uint64_t point = random.Below(digits + 2);
        for (std::uint64_t at = 0; at < digits; ++at) {
            if (at == point) {
                text += '.';
            }
            text += static_cast<char>('0' + random.Below(10));
        }
        if (random.Below(2) == 0) {
            text += random.Below(2) == 0 ? 'e' : 'E';
            const auto exponent = static_cast<long long>(random.Below(120)) - 60;
            text += std::to_string(exponent);
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

// Floats whose exact decimal value has eight significant digits, the last a 5: rounding to
// seven is an exact tie. They are m / 2^j with m odd (the digits of m * 5^j), and the
// whole numbers below 2^24 that end in 5.
void WriteTies(Random& random, std::ostream& out) {
    std::uint64_t power = 1;
    for (int j = 1; j <= 11; ++j) {
        power *= 5;
        const std::uint64_t low = (10'000'000 + power - 1) / power;
        const std::uint64_t high = std::min<std::uint64_t>(100'000'000 / power, 1U << 24U);
        for (int i = 0; i < 3000 && low < high; ++i) {
            // Odd, so m * 5^j ends in 5 and m / 2^j is a float.
            const std::uint64_t m = (low + random.Below(high - low)) | 1U;
            if (m >= high) {
                continue;
            }
            const float tie = std::ldexp(static_cast<float>(m), -j);
            for (const float value : {tie, std::nextafter(tie, 0.0F), std::nextafter(tie, 1e30F)}) {
                out << "F " << Hex(BitsOf(value)) << '\n';
            }
        }
    }
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t whole = 10'000'005 + 10 * random.Below((16'777'216 - 10'000'005) / 10);
        out << "F " << Hex(BitsOf(static_cast<float>(whole))) << '\n';
    }
}

// Floats within a few units in the last place of a seven-digit tie, which double
// arithmetic cannot round for certain.
void WriteNearTies(Random& random, std::ostream& out) {
    for (int i = 0; i < 20000; ++i) {
        const double digits = 1'000'000.0 + static_cast<double>(random.Below(9'000'000)) + 0.5;
        const int place = static_cast<int>(random.Below(83)) - 45;
        const double tie = digits * std::pow(10.0, place - 6);
        if (!(tie < std::numeric_limits<float>::max())) {
            continue;
        }
        auto value = static_cast<float>(tie);
        value = std::nextafter(value, 0.0F);
        value = std::nextafter(value, 0.0F);
        for (int step = 0; step < 5; ++step) {
            out << "F " << Hex(BitsOf(value)) << '\n';
            value = std::nextafter(value, std::numeric_limits<float>::infinity());
        }
    }
}

void WriteCases(std::ostream& out) {
    Random random;
    for (std::uint32_t bits = 0; bits < 200000; ++bits) {
        const auto pattern = static_cast<std::uint32_t>(random.Next());
        if (!IsNan(pattern)) {
            out << "F " << Hex(pattern) << '\n';
        }
    }
    for (const std::uint32_t bits : {0x00000000U, 0x80000000U, 0x00000001U, 0x80000001U, 0x007FFFFFU,
                                     0x00800000U, 0x7F7FFFFFU, 0xFF7FFFFFU, 0x7F800000U, 0xFF800000U}) {
        out << "F " << Hex(bits) << '\n';
    }
    WriteTies(random, out);
    WriteNearTies(random, out);

    const std::vector<std::string> texts = InputTexts(random);
    for (const std::string& text : texts) {
        out << "P " << text << '\n';
    }
    // Every pair of rows, separators and no selection included, with the edge texts; and
    // every pair of one category with random values as the window would show them.
    for (int input = ploxen::kNoRow; input < static_cast<int>(ploxen::kUnitRowTexts.size()); ++input) {
        for (int output = ploxen::kNoRow; output < static_cast<int>(ploxen::kUnitRowTexts.size()); ++output) {
            for (const std::string_view text : kEdgeTexts) {
                out << "C " << input << ' ' << output << ' ' << text << '\n';
            }
            if (ploxen::CategoryOfRow(static_cast<UnitRow>(input)) ==
                    ploxen::CategoryOfRow(static_cast<UnitRow>(output)) &&
                input != ploxen::kNoRow) {
                for (int i = 0; i < 200; ++i) {
                    const std::string_view text = texts[random.Below(texts.size())];
                    out << "C " << input << ' ' << output << ' ' << text << '\n';
                }
            }
        }
    }
}

// The leading number of a text and the rest after one blank.
int TakeNumber(std::string_view& line) {
    int value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    if (!line.empty()) {
        line.remove_prefix(1);
    }
    return error == std::errc{} ? value : 0;
}

std::string Answer(std::string_view line) {
    const char kind = line.empty() ? '?' : line.front();
    line.remove_prefix(std::min<std::size_t>(2, line.size()));
    switch (kind) {
        case 'F': {
            std::uint32_t bits = 0;
            std::from_chars(line.data(), line.data() + line.size(), bits, 16);
            return std::string{ploxen::NumberText{std::bit_cast<float>(bits)}.text()};
        }
        case 'P': {
            const ploxen::ParsedValue parsed = ploxen::ParseInputValue(line);
            return Hex(BitsOf(parsed.value)) + (parsed.outOfRange ? " out of range" : "");
        }
        case 'C': {
            const auto input = static_cast<UnitRow>(TakeNumber(line));
            const auto output = static_cast<UnitRow>(TakeNumber(line));
            const ploxen::ConversionOutcome outcome =
                ploxen::RequestConversion(line, input, ploxen::CategoryOfRow(input), output,
                                          ploxen::CategoryOfRow(output));
            std::string answer = outcome.kind == ploxen::OutcomeKind::Output ? "= " : "! ";
            answer += outcome.text;
            answer += ' ';
            answer += std::to_string(static_cast<int>(outcome.icon));
            answer += outcome.selectInputText ? " select " : " keep ";
            answer += std::to_string(static_cast<int>(outcome.focus));
            return answer;
        }
        default: return "unknown case";
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    std::ios::sync_with_stdio(false);
    if (arguments.size() > 1 && std::string_view{arguments[1]} == "--cases") {
        WriteCases(std::cout);
        return 0;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        std::cout << Answer(line) << '\n';
    }
    return 0;
}

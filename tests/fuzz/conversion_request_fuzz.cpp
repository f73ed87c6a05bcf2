// Feeds arbitrary bytes, rows and tags to the conversion request and checks that every
// outcome is one the window knows how to show: one of the five messages with its own
// follow-up, or an output text that is a number as the program prints numbers.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "core/conversion_request.h"
#include "tests/support/conversion_outcome_printer.h"
#include "core/fixed_texts.h"
#include "core/number_text.h"
#include "tests/support/printed_number.h"

namespace {

using ploxen::ConversionOutcome;
using ploxen::FocusTarget;
using ploxen::MessageIcon;
using ploxen::OutcomeKind;
namespace texts = ploxen::texts;

struct KnownMessage {
    std::string_view text;
    bool selectInputText;
    FocusTarget focus;
};

constexpr std::array<KnownMessage, 5> kMessages{{
    {texts::kEnterInputValue, false, FocusTarget::InputField},
    {texts::kSelectInputUnit, false, FocusTarget::InputUnitList},
    {texts::kEnterValidInputValue, true, FocusTarget::InputField},
    {texts::kSelectOutputUnit, false, FocusTarget::OutputUnitList},
    {texts::kUnitsMismatched, false, FocusTarget::None},
}};

constexpr std::array<std::string_view, 7> kTags{texts::kLength, texts::kMass,  texts::kVolume,
                                                texts::kTemperature, texts::kTime, texts::kPressure,
                                                texts::kInvalid};

// Stops the run with the outcome on show, so that a finding explains itself.
void Check(bool holds, const ConversionOutcome& outcome) {
    if (!holds) {
        std::cerr << "unexpected outcome: " << outcome << "\n";
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const auto inputRow = provider.ConsumeIntegral<std::int16_t>();
    const auto outputRow = provider.ConsumeIntegral<std::int16_t>();
    // Mostly the window's own tags, sometimes any text at all.
    const auto pickTag = [&provider]() -> std::string {
        const auto choice = provider.ConsumeIntegralInRange<std::size_t>(0, kTags.size());
        return choice < kTags.size() ? std::string{kTags[choice]} : provider.ConsumeRandomLengthString(16);
    };
    const std::string inputTag = pickTag();
    const std::string outputTag = pickTag();
    const std::string text = provider.ConsumeRemainingBytesAsString();

    const ConversionOutcome outcome =
        ploxen::RequestConversion(text, inputRow, inputTag, outputRow, outputTag);

    if (outcome.kind == OutcomeKind::Message) {
        bool known = false;
        for (const KnownMessage& message : kMessages) {
            known = known || (outcome.text == message.text && outcome.icon == MessageIcon::Error &&
                              outcome.selectInputText == message.selectInputText &&
                              outcome.focus == message.focus);
        }
        Check(known, outcome);
        return 0;
    }
    Check(outcome.icon == MessageIcon::None && !outcome.selectInputText &&
          outcome.focus == FocusTarget::None, outcome);
    Check(ploxen::testing::IsPrintedNumber(outcome.text), outcome);
    // What Copy puts on the clipboard, Paste must bring back as the nearest float to the
    // number shown. (Seven digits cannot always name one float: where floats lie further
    // apart than the seventh digit, the pasted value may show one unit off.)
    if (outcome.text.find("Infinity") == std::string::npos) {
        const ploxen::ParsedValue pasted = ploxen::ParseInputValue(outcome.text);
        double shown = 0;
        std::from_chars(outcome.text.data(), outcome.text.data() + outcome.text.size(), shown);
        Check(!pasted.outOfRange, outcome);
        Check(std::fabs(static_cast<double>(pasted.value) - shown) <= std::fabs(shown) * 0x1p-24 ||
                  std::fpclassify(pasted.value) == FP_SUBNORMAL || pasted.value == 0.0F,
              outcome);
    }
    return 0;
}

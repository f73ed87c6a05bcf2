// Thousands of seeded random user actions on the main window. After every step each
// list's tag must be the category of its selected row, the output must have changed
// only through Convert or Clear, and a Convert must show exactly what the conversion
// request says. A failure names the seed and the step; PLOXEN_MONKEY_SEED and
// PLOXEN_MONKEY_STEPS replay or lengthen a run.
#include <QApplication>
#include <QTest>

#include <array>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "core/conversion_request.h"
#include "tests/support/printed_number.h"
#include "tests/ui/qt/main_window/main_window_fixture.h"
#include "tests/support/recording_services.h"

namespace ploxen::testing {
namespace {

// Reads a whole number from the named environment variable, or gives the fallback when it is
// unset; strtoul gives 0 for text that is not a number, so a non-numeric PLOXEN_MONKEY_STEPS runs
// no steps.
unsigned long Setting(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::strtoul(value, nullptr, 10) : fallback;
}

// One key press for the quiet list; most entries take no modifiers.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Keys that must never change the output: typing, editing, moving, and the window's
// own shortcuts other than Convert and Clear.
const auto kQuietKeys = std::to_array<Key>({
    {Qt::Key_0}, {Qt::Key_1}, {Qt::Key_5}, {Qt::Key_9}, {Qt::Key_Period}, {Qt::Key_E},
    {Qt::Key_E, Qt::ShiftModifier}, {Qt::Key_Minus}, {Qt::Key_Plus}, {Qt::Key_Comma},
    {Qt::Key_Space}, {Qt::Key_X}, {Qt::Key_A}, {Qt::Key_Backspace}, {Qt::Key_Delete},
    {Qt::Key_Left}, {Qt::Key_Right}, {Qt::Key_Up}, {Qt::Key_Down}, {Qt::Key_Home},
    {Qt::Key_End}, {Qt::Key_PageUp}, {Qt::Key_PageDown}, {Qt::Key_Tab}, {Qt::Key_Backtab},
    {Qt::Key_Escape}, {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
});

// Makes clipboard text for the paste step from the same generator as the actions, so a seed
// replays the pasted text as well.
class RandomText {
public:
    explicit RandomText(std::mt19937& random) : random_(random) {}

    // Each of six kinds has equal odds: plain digits, digits with an exponent, number-like text
    // mixed with letters and blanks, control characters, broken UTF-8, or a few digits followed by
    // 20,000 to 39,999 characters of x and dot, which pushes the input towards the
    // 200,000-character limit where the run clicks Clear.
    QString Next() {
        switch (Pick(6)) {
            case 0: return Digits(1 + Pick(12));
            case 1: return Digits(1 + Pick(400)) + QStringLiteral("e") + Digits(1 + Pick(5));
            case 2: return FromAlphabet(QStringLiteral("abcxyzE e+-.,0123456789 \t"), 1 + Pick(20));
            case 3: return ControlCharacters(1 + Pick(10));
            case 4: return NotUtf8(1 + Pick(30));
            default: return Digits(1 + Pick(3)) + FromAlphabet(QStringLiteral("x."), 20'000 + Pick(20'000));
        }
    }

    // Uniform over 0 to count - 1; count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

private:
    QString Digits(int length) { return FromAlphabet(QStringLiteral("0123456789"), length); }

    QString FromAlphabet(const QString& alphabet, int length) {
        QString text;
        for (int i = 0; i < length; ++i) {
            text += alphabet.at(Pick(static_cast<int>(alphabet.size())));
        }
        return text;
    }

    // Code units 0 to 31, NUL and tab among them.
    QString ControlCharacters(int length) {
        QString text;
        for (int i = 0; i < length; ++i) {
            text += QChar(static_cast<char16_t>(Pick(32)));
        }
        return text;
    }

    // Bytes that are not valid UTF-8, read as the clipboard would, and lone surrogates.
    QString NotUtf8(int length) {
        QByteArray bytes;
        for (int i = 0; i < length; ++i) {
            bytes += static_cast<char>(0x80 + Pick(128));
        }
        // Random bytes can still form a valid pair such as 0xC2 0x80, so part of the text may
        // decode; the final unit is always a high surrogate.
        return QString::fromUtf8(bytes) + QChar(static_cast<char16_t>(0xD800 + Pick(0x400)));
    }

    std::mt19937& random_;
};

class FrmMainMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomUseKeepsTheWindowConsistent();
};

// Each step reads the state, draws one action by weight, performs it, then checks the invariants;
// of 100 draws, 45 are quiet keys, 20 row clicks, 10 Convert, 4 Clear, 7 Enter, 2 access keys, 9
// pastes and 3 Ctrl+C.
void FrmMainMonkeyTest::randomUseKeepsTheWindowConsistent() {
    const unsigned long seed = Setting("PLOXEN_MONKEY_SEED", 20261213);
    const unsigned long steps = Setting("PLOXEN_MONKEY_STEPS", 3000);
    // Every Pick in the loop and in RandomText draws from this one generator, so adding or moving
    // a Pick changes every later step of a seed and earlier failing seeds no longer replay.
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    RandomText randomText(random);

    RecordingServices services;
    MainWindowDriver driver(services);
    QVERIFY(driver.Show());

    // The first highlighted row of a list, or kNoRow when none is highlighted.
    const auto selectedRow = [&driver](int list) -> UnitRow {
        const QList<int> rows = driver.SelectedRows(list);
        return rows.isEmpty() ? kNoRow : static_cast<UnitRow>(rows.front());
    };

    for (unsigned long step = 0; step < steps; ++step) {
        const QString outputBefore = driver.lblOutput()->text();
        const std::size_t messagesBefore = services.messages.size();
        QString action;
        bool mayChangeOutput = false;
        std::function<void()> checkAfter;

        // The focus is read before the action, because the Space and Enter guards below depend on
        // what a key would press.
        const QWidget* focus = QApplication::focusWidget();
        const bool onButton = focus != nullptr && focus->inherits("QPushButton");
        const int choice = randomText.Pick(100);
        if (choice < 45) {
            const Key key = kQuietKeys.at(static_cast<std::size_t>(randomText.Pick(kQuietKeys.size())));
            // Space presses a focused button: that is Clear or Convert, never Exit.
            if (onButton && key.key == Qt::Key_Space && focus->objectName() == "cmdExit") {
                // A skipped step still counts towards steps and runs none of the checks.
                continue;
            }
            // Only an unmodified Space on a focused button may change the output, since that
            // button is then Convert or Clear.
            mayChangeOutput = onButton && key.key == Qt::Key_Space && key.modifiers == Qt::NoModifier;
            action = QStringLiteral("key %1 modifiers %2").arg(key.key).arg(key.modifiers.toInt());
            driver.Press(key.key, key.modifiers);
        } else if (choice < 65) {
            const int list = randomText.Pick(2);
            // Any row may be clicked, the separator rows included.
            const int row = randomText.Pick(static_cast<int>(kUnitRowTexts.size()));
            action = QStringLiteral("click row %1 of list %2").arg(row).arg(list);
            driver.PickRow(list, row);
        } else if (choice < 75) {
            action = QStringLiteral("click Convert");
            mayChangeOutput = true;
            const std::string text = driver.txtInput()->text().toStdString();
            const UnitRow input = selectedRow(0);
            const UnitRow output = selectedRow(1);
            // The expected outcome comes from the core RequestConversion with the text and
            // selections as they stand before the click, so the window is compared against the
            // core's own answer.
            const ConversionOutcome expected =
                RequestConversion(text, input, CategoryOfRow(input), output, CategoryOfRow(output));
            // expected and outputBefore are copied; driver, services and messagesBefore are taken
            // by reference, which holds because checkAfter runs within this same step. A refused
            // request must add exactly one message with the expected text and leave the label as
            // it was.
            checkAfter = [&, expected, outputBefore] {
                if (expected.kind == OutcomeKind::Output) {
                    QCOMPARE(driver.lblOutput()->text(), QString::fromStdString(expected.text));
                } else {
                    QCOMPARE(services.messages.size(), messagesBefore + 1);
                    QCOMPARE(services.messages.back().text, expected.text);
                    QCOMPARE(driver.lblOutput()->text(), outputBefore);
                }
            };
            driver.Click("cmdConvert");
        } else if (choice < 79) {
            action = QStringLiteral("click Clear");
            mayChangeOutput = true;
            driver.Click("cmdClear");
        } else if (choice < 86) {
            // Enter is skipped when Exit has the focus, so no step presses Exit.
            const bool onExit = focus != nullptr && focus->objectName() == "cmdExit";
            if (onExit) {
                continue;
            }
            action = QStringLiteral("Enter");
            mayChangeOutput = true;
            driver.Press(Qt::Key_Return);
        } else if (choice < 88) {
            const bool convert = randomText.Pick(2) == 0;
            action = convert ? QStringLiteral("Alt+C") : QStringLiteral("Alt+L");
            mayChangeOutput = true;
            // These are the access keys of Convert and Clear; only the general checks apply, as
            // the outcome is not compared with the core here.
            driver.Press(convert ? Qt::Key_C : Qt::Key_L, Qt::AltModifier);
        } else if (choice < 97 || driver.txtInput()->text().size() > 200'000) {
            // Paste what another program left on the clipboard, unless the box grew so
            // long that Clear is due.
            if (driver.txtInput()->text().size() > 200'000) {
                // Also reached from the last three draws while the input is over 200,000
                // characters, which then replaces Ctrl+C by Clear.
                action = QStringLiteral("click Clear (input too long)");
                mayChangeOutput = true;
                driver.Click("cmdClear");
            } else {
                // A paste may change the input but never the output, so mayChangeOutput stays
                // false.
                services.clipboard = randomText.Next().toStdString();
                action = QStringLiteral("paste %1 bytes").arg(services.clipboard->size());
                driver.Press(Qt::Key_V, Qt::ControlModifier);
            }
        } else {
            action = QStringLiteral("Ctrl+C");
            const QString shown = driver.lblOutput()->text();
            const std::optional<std::string> before = services.clipboard;
            // Ctrl+C with an empty output must leave the clipboard as it was; otherwise the
            // clipboard must hold exactly the output text.
            checkAfter = [&, shown, before] {
                QCOMPARE(services.clipboard,
                         shown.isEmpty() ? before : std::optional<std::string>(shown.toStdString()));
            };
            driver.Press(Qt::Key_C, Qt::ControlModifier);
        }

        const QString where = QStringLiteral("seed %1, step %2 (%3)").arg(seed).arg(step).arg(action);
        for (int list = 0; list < 2; ++list) {
            const UnitRow row = selectedRow(list);
            // Each list's tag must match the category of its highlighted row; with no row,
            // CategoryOfRow(kNoRow) gives the expected tag.
            if (driver.window.Tag(list) != CategoryOfRow(row)) {
                QFAIL(qPrintable(where + QStringLiteral(": list %1 has row %2 selected but tag %3")
                                             .arg(list).arg(row).arg(driver.Tag(list))));
            }
        }
        const QString outputAfter = driver.lblOutput()->text();
        if (outputAfter != outputBefore && !mayChangeOutput) {
            QFAIL(qPrintable(where + QStringLiteral(": the output changed from '%1' to '%2'")
                                         .arg(outputBefore, outputAfter)));
        }
        // Any non-empty output must pass IsPrintedNumber, whatever was typed or pasted.
        if (!outputAfter.isEmpty() && !IsPrintedNumber(outputAfter.toStdString())) {
            QFAIL(qPrintable(where + QStringLiteral(": the output shows '%1'").arg(outputAfter)));
        }
        if (!driver.window.isVisible()) {
            QFAIL(qPrintable(where + QStringLiteral(": the window closed")));
        }
        // QCOMPARE inside the lambda returns only from the lambda, so currentTestFailed is checked
        // and the test stops here with the seed and step added.
        if (checkAfter) {
            checkAfter();
            if (QTest::currentTestFailed()) {
                QFAIL(qPrintable(where));
            }
        }
    }
}

}  // namespace
}  // namespace ploxen::testing

// QTEST_MAIN supplies main and builds the QApplication the window needs before running the slot.
QTEST_MAIN(ploxen::testing::FrmMainMonkeyTest)
#include "frm_main_monkey_test.moc"

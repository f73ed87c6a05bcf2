// frmMain's commands driven through real key and mouse events: the key filter, the unit
// lists' tags, Convert with its messages, Clear, the default button, Exit.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/fixed_texts.h"
#include "tests/ui/qt/main_window/main_window_fixture.h"
#include "tests/support/recording_services.h"
#include "ui/qt/about_box/frm_about.h"

using ploxen::testing::MainWindowDriver;
using ploxen::testing::RecordingServices;
namespace rows = ploxen::testing::rows;

namespace {

// Builds the QString from the view's pointer and explicit length, so the view need not end in a
// null character. The core's fixed texts are compared with widget texts through this.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The tag text a list holds when no unit is picked or a separator row is picked. Several tests
// below expect it after a start, after Clear or after a separator pick.
const QString kInvalid = Text(ploxen::texts::kInvalid);

}  // namespace

// Each private slot is a test case run by QTEST_MAIN, and a slot with a _data companion runs once
// for each row added there. main_ drives the window with real key and mouse events, and services_
// records the messages and modal windows the window asks for.
class FrmMainCommandsTest : public ploxen::testing::MainWindowTest {
    Q_OBJECT

private slots:
    // The filter works one character at a time: digits, '.', 'e', 'E' and '-' pass and everything
    // else is dropped. The row "--1..2eE" shows it never checks whether the text so far forms a
    // valid number.
    void keyFilterLetsExactlyTheCharactersOfANumberThrough_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits, point, exponent, sign") << "12.5e-3"
                                                       << "12.5e-3";
        QTest::newRow("capital exponent") << "4E7"
                                          << "4E7";
        QTest::newRow("every digit") << "0123456789"
                                     << "0123456789";
        QTest::newRow("no look at the text already there") << "--1..2eE"
                                                           << "--1..2eE";
        QTest::newRow("plus, comma, space, letter x") << "1+2,3 4x5"
                                                      << "12345";
        QTest::newRow("letters other than e") << "abcdfz"
                                              << "";
        QTest::newRow("symbols") << "/*()=_'"
                                 << "";
        QTest::newRow("non-ASCII letter and sign") << "\u00e9\u00bd"
                                                   << "";
    }
    // For example, typing "1+2,3 4x5" drops '+', ',', ' ' and 'x' and keeps "12345".
    void keyFilterLetsExactlyTheCharactersOfANumberThrough() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        main_->Type(typed);
        QCOMPARE(main_->txtInput()->text(), kept);
    }

    // Trace: "1234", then Backspace gives "123", then Home and Delete give "23". Right puts the
    // caret after '2', so typing "9" gives "293". End then Left puts the caret before '3', so "."
    // gives "29.3". Tab then moves to cmdClear, the control after txtInput in the tab order.
    void editingKeysKeepTheirEffect() {
        main_->Type(QStringLiteral("1234"));
        main_->Press(Qt::Key_Backspace);
        QCOMPARE(main_->txtInput()->text(), QStringLiteral("123"));
        main_->Press(Qt::Key_Home);
        main_->Press(Qt::Key_Delete);
        QCOMPARE(main_->txtInput()->text(), QStringLiteral("23"));
        main_->Press(Qt::Key_Right);
        main_->Type(QStringLiteral("9"));
        main_->Press(Qt::Key_End);
        main_->Press(Qt::Key_Left);
        main_->Type(QStringLiteral("."));
        QCOMPARE(main_->txtInput()->text(), QStringLiteral("29.3"));
        main_->Press(Qt::Key_Tab);
        QCOMPARE(main_->FocusName(), QStringLiteral("cmdClear"));
    }

    // Cut, undo and redo shortcuts, Escape, and an Alt combination that matches no access key.
    void keysThatTypeNothingChangeNothingInTheInputBox_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Ctrl+X") << Qt::Key_X << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+Z") << Qt::Key_Z << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+Z")
            << Qt::Key_Z << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers();
        QTest::newRow("Alt+5, no access key")
            << Qt::Key_5 << Qt::KeyboardModifiers(Qt::AltModifier);
    }
    // The clipboard holds a known text, "125" is typed and two Shift+Left presses select "25".
    // After the key, the text, the selection and the clipboard must all be unchanged. No message
    // may be shown and the window must still be open, so for example Ctrl+X cuts nothing and
    // Escape does not close the window.
    void keysThatTypeNothingChangeNothingInTheInputBox() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QGuiApplication::clipboard()->setText(QStringLiteral("on the clipboard"));
        main_->Type(QStringLiteral("125"));
        main_->Press(Qt::Key_Left, Qt::ShiftModifier);
        main_->Press(Qt::Key_Left, Qt::ShiftModifier);

        main_->Press(key, modifiers);

        QCOMPARE(main_->txtInput()->text(), QStringLiteral("125"));
        QCOMPARE(main_->txtInput()->selectedText(), QStringLiteral("25"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("on the clipboard"));
        QVERIFY(services_->messages.empty());
        QVERIFY(main_->window.isVisible());
    }

    // Enter anywhere but on a button is the default button's: it converts and the
    // control itself never sees the key.
    void enterConvertsFromTheInputBoxAndBothLists_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("input box") << "txtInput";
        QTest::newRow("input unit list") << "lstUnits0";
        QTest::newRow("output unit list") << "lstUnits1";
    }
    void enterConvertsFromTheInputBoxAndBothLists() {
        QFETCH(QString, focus);
        main_->Type(QStringLiteral("5"));
        main_->PickRow(0, rows::kMeters);
        main_->PickRow(1, rows::kFeet);
        // The object names are plain ASCII, so Latin-1 bytes are enough for the lookup.
        auto* control = main_->Find<QWidget>(focus.toLatin1().constData());
        control->setFocus();
        QSignalSpy returnPressed(main_->txtInput(), &QLineEdit::returnPressed);
        QSignalSpy activated0(main_->lstUnits(0), &QListWidget::activated);
        QSignalSpy activated1(main_->lstUnits(1), &QListWidget::activated);

        // 5 metres converted to feet gives 16.4042. The label is cleared between the two presses,
        // so the keypad Enter has to convert again on its own.
        main_->Press(Qt::Key_Return);
        QCOMPARE(main_->lblOutput()->text(), QStringLiteral("16.4042"));
        main_->lblOutput()->clear();
        main_->Press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(main_->lblOutput()->text(), QStringLiteral("16.4042"));

        QCOMPARE(returnPressed.count() + activated0.count() + activated1.count(), 0);
        QCOMPARE(main_->FocusName(), focus);
    }

    // On a focused button, Enter runs that button instead of Convert, so the typed "5" is cleared
    // and no message is shown.
    void enterOnAFocusedButtonPressesThatButton() {
        main_->Type(QStringLiteral("5"));
        main_->Button("cmdClear")->setFocus();
        main_->Press(Qt::Key_Return);
        QCOMPARE(main_->txtInput()->text(), QString());
        QVERIFY(services_->messages.empty());
    }

    // Each check's message, then its follow-up: the selection of the input text and
    // where the focus goes. Convert is clicked, so the focus starts on cmdConvert.
    void eachMessageIsFollowedByItsSelectionAndFocus_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("inputRow");
        QTest::addColumn<int>("outputRow");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("inputSelected");
        QTest::addColumn<QString>("focus");
        // A row of -1 means the test leaves that list unpicked.
        constexpr int none = -1;
        QTest::newRow("empty input")
            << "" << none << none << Text(ploxen::texts::kEnterInputValue) << false << "txtInput";
        // The rows also fix the order of the checks. "-5" with no input unit reports the missing
        // unit, so the unit is checked before the value. "-5" with metres and no output unit
        // reports the invalid value, so the value is checked before the output unit.
        QTest::newRow("no input unit")
            << "-5" << none << rows::kMeters << Text(ploxen::texts::kSelectInputUnit) << false
            << "lstUnits0";
        QTest::newRow("separator as input unit")
            << "5" << rows::kFirstSeparator << rows::kMeters
            << Text(ploxen::texts::kSelectInputUnit) << false << "lstUnits0";
        // Only the invalid-value case selects the whole input text.
        QTest::newRow("invalid value")
            << "-5" << rows::kMeters << none << Text(ploxen::texts::kEnterValidInputValue) << true
            << "txtInput";
        QTest::newRow("no output unit")
            << "5" << rows::kMeters << none << Text(ploxen::texts::kSelectOutputUnit) << false
            << "lstUnits1";
        // When the units belong to two quantities, the focus stays on the Convert button.
        QTest::newRow("units of two quantities")
            << "5" << rows::kMeters << rows::kGrams << Text(ploxen::texts::kUnitsMismatched)
            << false << "cmdConvert";
    }
    void eachMessageIsFollowedByItsSelectionAndFocus() {
        QFETCH(QString, typed);
        QFETCH(int, inputRow);
        QFETCH(int, outputRow);
        QFETCH(QString, message);
        QFETCH(bool, inputSelected);
        QFETCH(QString, focus);
        main_->Type(typed);
        // Any selection seen afterwards must come from the follow-up, not from the typing.
        main_->Press(Qt::Key_Left);  // caret inside the text, nothing selected
        if (inputRow >= 0) {
            main_->PickRow(0, inputRow);
        }
        if (outputRow >= 0) {
            main_->PickRow(1, outputRow);
        }
        QString focusWhileShown;
        // The hook runs while the message is up. The focus it records shows that the follow-up has
        // not yet moved anything at that moment.
        services_->whileMessageShown = [&](const RecordingServices::Message&) {
            focusWhileShown = MainWindowDriver::FocusName();
        };

        main_->Click("cmdConvert");

        const auto shown = services_->OnlyMessage();
        QVERIFY2(shown.has_value(), "expected exactly one message");
        QCOMPARE(Text(shown->text), message);
        QCOMPARE(shown->icon, ploxen::platform::MessageIcon::Error);
        // The window is cast to its QWidget base before becoming void*, so the pointer is compared
        // as the window widget's address.
        QCOMPARE(shown->owner.handle, static_cast<void*>(static_cast<QWidget*>(&main_->window)));
        QCOMPARE(focusWhileShown, QStringLiteral("cmdConvert"));  // follow-up comes after
        QCOMPARE(main_->txtInput()->selectedText(), inputSelected ? typed : QString());
        QCOMPARE(main_->FocusName(), focus);
        QCOMPARE(main_->txtInput()->text(), typed);
        QCOMPARE(main_->lblOutput()->text(), QString());
    }

    // The row after Celsius converts 100 to 212. A later failed conversion must leave that earlier
    // result in the label.
    void aResultStaysOnShowThroughLaterMessages() {
        main_->Type(QStringLiteral("100"));
        main_->PickRow(0, rows::kCelsius);
        main_->PickRow(1, rows::kCelsius + 1);
        main_->Click("cmdConvert");
        QCOMPARE(main_->lblOutput()->text(), QStringLiteral("212"));
        QCOMPARE(main_->FocusName(), QStringLiteral("cmdConvert"));

        main_->PickRow(1, rows::kMeters);
        main_->Click("cmdConvert");
        QVERIFY(!services_->messages.empty());
        QCOMPARE(Text(services_->messages.back().text), Text(ploxen::texts::kUnitsMismatched));
        QCOMPARE(main_->lblOutput()->text(), QStringLiteral("212"));

        // Converting Celsius to Celsius returns the value unchanged, so the label reads 100.
        main_->PickRow(1, rows::kCelsius);
        main_->Click("cmdConvert");
        QCOMPARE(main_->lblOutput()->text(), QStringLiteral("100"));
        // A screen reader hears the number beside the name "Result".
        QAccessibleInterface* result = QAccessible::queryAccessibleInterface(main_->lblOutput());
        QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Result"));
        QCOMPARE(result->text(QAccessible::Description), QStringLiteral("100"));
    }

    // A pick sets the tag of its own list; the other list keeps the tag it had.
    void aPickSetsTheTagOfItsListOnly_data() {
        // Each row gives a list index, the row to pick in it and the tag that list must then hold.
        // Separator rows give the invalid tag.
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("tag");
        QTest::newRow("0: first row") << 0 << rows::kMillimeters << Text(ploxen::texts::kLength);
        QTest::newRow("0: separator") << 0 << rows::kFirstSeparator << kInvalid;
        QTest::newRow("0: temperature") << 0 << rows::kCelsius << Text(ploxen::texts::kTemperature);
        QTest::newRow("1: last row") << 1 << rows::kMillibars << Text(ploxen::texts::kPressure);
        QTest::newRow("1: separator") << 1 << rows::kMassSeparator << kInvalid;
        QTest::newRow("1: mass") << 1 << rows::kGrams << Text(ploxen::texts::kMass);
    }
    void aPickSetsTheTagOfItsListOnly() {
        QFETCH(int, list);
        QFETCH(int, row);
        QFETCH(QString, tag);
        const int other = 1 - list;
        main_->PickRow(other, rows::kAtmospheres);
        main_->PickRow(list, rows::kMeters);
        QCOMPARE(main_->Tag(list), Text(ploxen::texts::kLength));

        main_->PickRow(list, row);

        // Exactly the one picked row is selected; the earlier metres pick is gone.
        QCOMPARE(main_->SelectedRows(list), QList<int>{row});
        QCOMPARE(main_->Tag(list), tag);
        QCOMPARE(main_->Tag(other), Text(ploxen::texts::kPressure));
        QCOMPARE(main_->SelectedRows(other), QList<int>{rows::kAtmospheres});
    }

    // A list that merely gets the focus has no unit picked; the keyboard then picks from
    // the top, and Ctrl+click does not take the pick back.
    void theKeyboardPicksFromTheTopAndAPickStays() {
        // From txtInput, four tabs pass cmdClear, cmdConvert and cmdExit and reach lstUnits0.
        // Getting the focus this way picks no row.
        for (int tab = 0; tab < 4; ++tab) {
            main_->Press(Qt::Key_Tab);
        }
        QCOMPARE(main_->FocusName(), QStringLiteral("lstUnits0"));
        QCOMPARE(main_->SelectedRows(0), QList<int>{});
        QCOMPARE(main_->Tag(0), kInvalid);

        // With nothing picked, Down lands on the first row, millimetres. End jumps to the last
        // row, millibars, which is a pressure unit.
        main_->Press(Qt::Key_Down);
        QCOMPARE(main_->SelectedRows(0), QList<int>{rows::kMillimeters});
        QCOMPARE(main_->Tag(0), Text(ploxen::texts::kLength));
        main_->Press(Qt::Key_End);
        QCOMPARE(main_->Tag(0), Text(ploxen::texts::kPressure));

        QListWidget* list = main_->lstUnits(0);
        // A Ctrl+click on the row that is already picked must leave it picked. The untouched list
        // 1 keeps the invalid tag.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(rows::kMillibars)).center());
        QCOMPARE(main_->SelectedRows(0), QList<int>{rows::kMillibars});
        QCOMPARE(main_->Tag(0), Text(ploxen::texts::kPressure));
        QCOMPARE(main_->Tag(1), kInvalid);
    }

    void clearReturnsTheWindowToItsStartState_data() {
        QTest::addColumn<int>("inputRow");
        QTest::addColumn<int>("outputRow");
        QTest::newRow("rows far down") << rows::kBars << rows::kMillibars;
        QTest::newRow("first rows") << rows::kMillimeters << rows::kMillimeters;
        QTest::newRow("nothing picked") << -1 << -1;
    }
    void clearReturnsTheWindowToItsStartState() {
        QFETCH(int, inputRow);
        QFETCH(int, outputRow);
        main_->Type(QStringLiteral("1"));
        if (inputRow >= 0) {
            main_->PickRow(0, inputRow);
        }
        if (outputRow >= 0) {
            main_->PickRow(1, outputRow);
        }
        main_->Click("cmdConvert");
        // Either a result or a message appears; the nothing-picked case gives a message. This
        // confirms Convert changed something before Clear runs.
        QVERIFY(!main_->lblOutput()->text().isEmpty() || !services_->messages.empty());

        main_->Click("cmdClear");

        QCOMPARE(main_->txtInput()->text(), QString());
        QCOMPARE(main_->lblOutput()->text(), QString());
        for (const int list : {0, 1}) {
            QCOMPARE(main_->SelectedRows(list), QList<int>{});
            QCOMPARE(main_->lstUnits(list)->verticalScrollBar()->value(), 0);
            QCOMPARE(main_->Tag(list), kInvalid);
        }
        QCOMPARE(main_->FocusName(), QStringLiteral("txtInput"));

        // Back at the start, a value alone is not enough.
        services_->messages.clear();
        main_->Type(QStringLiteral("3"));
        main_->Press(Qt::Key_Return);
        QVERIFY(!services_->messages.empty());
        QCOMPARE(Text(services_->messages.front().text), Text(ploxen::texts::kSelectInputUnit));
        QCOMPARE(main_->FocusName(), QStringLiteral("lstUnits0"));
    }

    // The access keys come from the captions: C for &Convert, L for C&lear and X for E&xit. QTRY_
    // polls while processing events, in case the press takes effect later.
    void accessKeysPressTheButtons() {
        main_->Type(QStringLiteral("7"));
        main_->Press(Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(services_->messages.size(), std::size_t{1});
        QVERIFY(!services_->messages.empty());
        QCOMPARE(Text(services_->messages.front().text), Text(ploxen::texts::kSelectInputUnit));

        main_->Press(Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(main_->txtInput()->text(), QString());
        QCOMPARE(main_->FocusName(), QStringLiteral("txtInput"));

        main_->Press(Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!main_->window.isVisible());
    }

    // Alt+P opens the &Program menu, and A chooses &About... inside it. The whileModal hook
    // confirms that the modal window shown is the about box.
    void aboutOpensTheAboutBoxModallyOverTheWindow() {
        main_->Press(Qt::Key_P, Qt::AltModifier);
        auto* program = main_->Find<QMenu>("mnuProgram");
        QTRY_VERIFY(program->isVisible());
        bool aboutBoxOverWindow = false;
        services_->whileModal = [&](ploxen::platform::ModalWindow& box) {
            aboutBoxOverWindow = dynamic_cast<ploxen::frmAbout*>(&box) != nullptr;
        };
        QTest::keyClick(program, Qt::Key_A);
        QTRY_COMPARE(services_->modalWindows.size(), std::size_t{1});
        QVERIFY(aboutBoxOverWindow);
    }

    // Exit by button, by menu or by the window's close button ends the program: the
    // application's event loop returns.
    void everyWayOutEndsTheProgram_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Exit button") << 0;
        QTest::newRow("Program menu, Exit") << 1;
        QTest::newRow("window's close button") << 2;
    }
    void everyWayOutEndsTheProgram() {
        QFETCH(int, way);
        // Closing the last window ends exec only while this setting is on.
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        // Qt owns and frees the single-shot timer; the analyzer cannot see that.
        QTimer::singleShot(0, this, [&] {  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)
            switch (way) {
                case 0: main_->Click("cmdExit"); break;
                case 1:
                    main_->Press(Qt::Key_P, Qt::AltModifier);
                    QTest::keyClick(main_->Find<QMenu>("mnuProgram"), Qt::Key_X);
                    break;
                // Closing through the QWindow handle has the same effect as the window system's
                // close button.
                default: main_->window.windowHandle()->close(); break;
            }
        });
        // Should the window stay, the loop is ended by hand and the test fails.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Ending the loop with 1 makes the QCOMPARE below fail instead of leaving the test
        // hanging.
        connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
        watchdog.start(10000);

        // A normal quit makes exec return 0.
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!main_->window.isVisible());
        QVERIFY(services_->messages.empty());
    }

};

// Creates the application and runs every test slot in declaration order.
QTEST_MAIN(FrmMainCommandsTest)
#include "frm_main_commands_test.moc"

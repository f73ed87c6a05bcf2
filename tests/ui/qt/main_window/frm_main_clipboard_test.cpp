// Copy and Paste of the Edit menu, by their shortcuts wherever the focus lies, observed
// through the recording services' clipboard.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <memory>

#include "tests/ui/qt/main_window/main_window_fixture.h"
#include "tests/support/recording_services.h"

using ploxen::testing::MainWindowDriver;
namespace rows = ploxen::testing::rows;

class FrmMainClipboardTest : public ploxen::testing::MainWindowTest {
    Q_OBJECT

private slots:
    // Ctrl+C in the input box is the menu's Copy, not the box's own: the output goes to
    // the clipboard, and the input's text, selection and focus stay as they were.
    void ctrlCCopiesTheOutputEvenFromASelectionInTheInput() {
        ConvertTwelveMetersToFeet();
        main_->txtInput()->setFocus();
        main_->Press(Qt::Key_End);
        main_->Press(Qt::Key_Left, Qt::ShiftModifier);

        main_->Press(Qt::Key_C, Qt::ControlModifier);

        QCOMPARE(services_->clipboard, std::optional<std::string>("39.37008"));
        QCOMPARE(main_->txtInput()->text(), QStringLiteral("12"));
        QCOMPARE(main_->txtInput()->selectedText(), QStringLiteral("2"));
        QCOMPARE(MainWindowDriver::FocusName(), QStringLiteral("txtInput"));
        QCOMPARE(main_->lblOutput()->text(), QStringLiteral("39.37008"));
    }

    void copyFromAListOrAButtonCopiesTheOutput_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("input unit list") << "lstUnits0";
        QTest::newRow("output unit list") << "lstUnits1";
        QTest::newRow("Convert button") << "cmdConvert";
    }
    void copyFromAListOrAButtonCopiesTheOutput() {
        QFETCH(QString, focus);
        ConvertTwelveMetersToFeet();
        main_->Find<QWidget>(focus.toLatin1().constData())->setFocus();
        main_->Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(services_->clipboard, std::optional<std::string>("39.37008"));
        QCOMPARE(MainWindowDriver::FocusName(), focus);
    }

    // With no output there is nothing to copy: the clipboard keeps what it held.
    void copyWithNoOutputLeavesTheClipboardAlone_data() {
        QTest::addColumn<bool>("afterClear");
        QTest::newRow("at start") << false;
        QTest::newRow("after Clear") << true;
    }
    void copyWithNoOutputLeavesTheClipboardAlone() {
        QFETCH(bool, afterClear);
        if (afterClear) {
            ConvertTwelveMetersToFeet();
            main_->Click("cmdClear");
        }
        services_->clipboard = "held before";
        main_->Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(services_->copyRequests, 1);
        QCOMPARE(services_->clipboard, std::optional<std::string>("held before"));
    }

    void copyAfterAMessageCopiesTheResultStillOnShow() {
        ConvertTwelveMetersToFeet();
        main_->PickRow(1, rows::kGrams);
        main_->Click("cmdConvert");
        QCOMPARE(services_->messages.size(), std::size_t{1});
        main_->Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(services_->clipboard, std::optional<std::string>("39.37008"));
    }

    // Paste goes into the input box at its caret whatever holds the focus, unfiltered,
    // and the focus stays where it was.
    void pasteWithTheFocusOnAListFillsTheInputAtItsCaret() {
        main_->Type(QStringLiteral("19"));
        main_->Press(Qt::Key_Left);
        main_->PickRow(1, rows::kFeet);
        services_->clipboard = "2 a+";

        main_->Press(Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(main_->txtInput()->text(), QStringLiteral("12 a+9"));
        QCOMPARE(MainWindowDriver::FocusName(), QStringLiteral("lstUnits1"));
    }

    // Ctrl+V in the input box is the menu's Paste, not the box's own: the box's own
    // paste would take the system clipboard's text.
    void ctrlVInTheInputIsTheMenusPasteAndReplacesTheSelection() {
        QGuiApplication::clipboard()->setText(QStringLiteral("777"));
        services_->clipboard = "4,5";
        main_->Type(QStringLiteral("1239"));
        main_->Press(Qt::Key_Left);
        main_->Press(Qt::Key_Left, Qt::ShiftModifier);
        main_->Press(Qt::Key_Left, Qt::ShiftModifier);

        main_->Press(Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(services_->pasteRequests, 1);
        QCOMPARE(main_->txtInput()->text(), QStringLiteral("14,59"));
        QCOMPARE(MainWindowDriver::FocusName(), QStringLiteral("txtInput"));
    }

    void theEditMenuRunsTheSameCommands() {
        ConvertTwelveMetersToFeet();
        auto* edit = main_->Find<QMenu>("mnuEdit");
        main_->Press(Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(edit->isVisible());
        QTest::keyClick(edit, Qt::Key_Y);
        QTRY_COMPARE(services_->clipboard, std::optional<std::string>("39.37008"));

        main_->Click("cmdClear");
        main_->Press(Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(edit->isVisible());
        QTest::keyClick(edit, Qt::Key_P);
        QTRY_COMPARE(main_->txtInput()->text(), QStringLiteral("39.37008"));
    }

private:
    void ConvertTwelveMetersToFeet() {
        main_->txtInput()->setFocus();
        main_->Type(QStringLiteral("12"));
        main_->PickRow(0, rows::kMeters);
        main_->PickRow(1, rows::kFeet);
        main_->Click("cmdConvert");
        QCOMPARE(main_->lblOutput()->text(), QStringLiteral("39.37008"));
    }

};

QTEST_MAIN(FrmMainClipboardTest)
#include "frm_main_clipboard_test.moc"

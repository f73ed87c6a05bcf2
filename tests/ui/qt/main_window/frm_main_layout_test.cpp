// frmMain as it opens: the window's style, size and place, every control's container and
// geometry in pixels, captions, menus, tab order, start state and accessible names.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/unit_catalogue.h"
#include "tests/ui/qt/main_window/main_window_fixture.h"
#include "tests/support/recording_services.h"

using ploxen::testing::MainWindowDriver;

// Each slot checks one part of the window as it first opens. main_ and services_ come from
// MainWindowTest.
class FrmMainLayoutTest : public ploxen::testing::MainWindowTest {
    Q_OBJECT

private slots:
    void theWindowIsFixedSizedCentredAndCannotBeMaximised() {
        const QWidget& window = main_->window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Ploxen"));
        // Only the central widget's size is fixed here; the window's full size also includes the
        // menu bar.
        QCOMPARE(main_->window.centralWidget()->size(), QSize(401, 217));
        // Equal minimum, maximum and current sizes fix the window's size.
        QCOMPARE(window.minimumSize(), window.size());
        QCOMPARE(window.maximumSize(), window.size());
        QVERIFY(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        // Centred before the window system adds its frame, so off by the frame at most.
        const QRect frame = window.frameGeometry();
        // The window is centred before the frame exists, so the frame's centre can be off by up to
        // the frame's extra width and height. For example, a frame that adds 8 pixels of width and
        // 30 of height allows 8 and 30.
        const QPoint offCentre = frame.center() - window.screen()->availableGeometry().center();
        QVERIFY2(std::abs(offCentre.x()) <= frame.width() - window.width() &&
                     std::abs(offCentre.y()) <= frame.height() - window.height(),
                 "the window stands in the middle of the screen");

        const QSize before = window.size();
        // With the size fixed, a request for twice the size must leave it unchanged.
        main_->window.resize(before * 2);
        QCOMPARE(window.size(), before);
    }

    void theProgramIconHasItsThreeSizes() {
        const QList<QSize> sizes = main_->window.windowIcon().availableSizes();
        // The sizes must appear exactly in this order.
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    }

    // 15 twips to the pixel; a frame's controls are measured from the frame.
    void everyControlStandsInItsContainerAtItsPlace_data() {
        // For example, a frame 185 pixels wide is 2775 twips. The two frames sit side by side: 8 +
        // 185 + 15 puts fraOutput at x = 208. The buttons and txtCopy sit 80 pixels apart along y
        // = 184.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("geometry");
        // An empty container means the control sits directly on the central widget.
        QTest::newRow("fraInput") << "fraInput"
                                  << "" << QRect(8, 8, 185, 161);
        QTest::newRow("txtInput") << "txtInput"
                                  << "fraInput" << QRect(16, 24, 153, 25);
        QTest::newRow("lstUnits0") << "lstUnits0"
                                   << "fraInput" << QRect(16, 64, 153, 82);
        QTest::newRow("fraOutput") << "fraOutput"
                                   << "" << QRect(208, 8, 185, 161);
        QTest::newRow("lblOutput") << "lblOutput"
                                   << "fraOutput" << QRect(16, 24, 153, 25);
        QTest::newRow("lstUnits1") << "lstUnits1"
                                   << "fraOutput" << QRect(16, 64, 153, 82);
        QTest::newRow("cmdClear") << "cmdClear"
                                  << "" << QRect(88, 184, 65, 25);
        QTest::newRow("cmdConvert") << "cmdConvert"
                                    << "" << QRect(168, 184, 65, 25);
        QTest::newRow("cmdExit") << "cmdExit"
                                 << "" << QRect(248, 184, 65, 25);
        QTest::newRow("txtCopy") << "txtCopy"
                                 << "" << QRect(328, 184, 65, 19);
    }
    void everyControlStandsInItsContainerAtItsPlace() {
        QFETCH(QString, control);
        QFETCH(QString, container);
        QFETCH(QRect, geometry);
        const auto* widget = main_->Find<QWidget>(control.toLatin1().constData());
        QVERIFY(widget != nullptr);
        const QWidget* expectedParent =
            container.isEmpty() ? main_->window.centralWidget()
                                : main_->Find<QWidget>(container.toLatin1().constData());
        // This checks the direct parent only.
        QCOMPARE(widget->parentWidget(), expectedParent);
        QCOMPARE(widget->geometry(), geometry);
    }

    void captionsAndTheStartState() {
        QCOMPARE(main_->Find<QGroupBox>("fraInput")->title(), QStringLiteral("Input"));
        QCOMPARE(main_->Find<QGroupBox>("fraOutput")->title(), QStringLiteral("Output"));
        // '&' marks the access key letter in each caption.
        QCOMPARE(main_->Button("cmdClear")->text(), QStringLiteral("C&lear"));
        QCOMPARE(main_->Button("cmdConvert")->text(), QStringLiteral("&Convert"));
        QCOMPARE(main_->Button("cmdExit")->text(), QStringLiteral("E&xit"));

        QCOMPARE(MainWindowDriver::FocusName(), QStringLiteral("txtInput"));
        QCOMPARE(main_->txtInput()->text(), QString());
        QCOMPARE(main_->lblOutput()->text(), QString());
        // txtCopy exists but is never shown.
        QVERIFY(!main_->Find<QLineEdit>("txtCopy")->isVisible());
        for (const int list : {0, 1}) {
            QListWidget* units = main_->lstUnits(list);
            // Row for row the catalogue's texts, which the core's tests hold to the
            // documented list.
            QCOMPARE(units->count(), static_cast<int>(ploxen::kUnitRowTexts.size()));
            for (int row = 0; row < units->count(); ++row) {
                QCOMPARE(units->item(row)->text().toStdString(),
                         std::string(ploxen::kUnitRowTexts.at(static_cast<std::size_t>(row))));
            }
            QCOMPARE(main_->SelectedRows(list), QList<int>{});
            // Both lists start with the invalid tag.
            QCOMPARE(main_->Tag(list), QStringLiteral("Invalid"));
            // The top rows are on show, and the rest are reached with the scroll bar.
            QCOMPARE(units->itemAt(1, 1), units->item(0));
            QVERIFY(units->verticalScrollBar()->isVisible());
            QVERIFY(units->verticalScrollBar()->maximum() > 0);
        }

        // With nothing typed, Enter gives exactly one message, the empty-input one.
        main_->Press(Qt::Key_Return);
        const auto shown = services_->OnlyMessage();
        QVERIFY2(shown.has_value(), "expected exactly one message");
        QCOMPARE(shown->text, std::string("Enter an input value!"));
    }

    // Tab visits the input box, the three buttons and the two lists, never the hidden
    // go-between txtCopy, the frames or the output.
    void tabOrder() {
        // The focus starts on txtInput, so the sixth Tab wraps back to it.
        const QStringList expected{"cmdClear",  "cmdConvert", "cmdExit",
                                   "lstUnits0", "lstUnits1",  "txtInput"};
        QStringList visited;
        for (qsizetype step = 0; step < expected.size(); ++step) {
            main_->Press(Qt::Key_Tab);
            visited.append(MainWindowDriver::FocusName());
        }
        QCOMPARE(visited, expected);
    }

    void theMenusHoldTheirItemsAndOpenWithAltKeys() {
        // The menu bar holds exactly the two menus, Program first and Edit second.
        QCOMPARE(main_->window.menuBar()->actions().size(), 2);
        auto* program = main_->Find<QMenu>("mnuProgram");
        auto* edit = main_->Find<QMenu>("mnuEdit");
        QCOMPARE(main_->window.menuBar()->actions().at(0), program->menuAction());
        QCOMPARE(main_->window.menuBar()->actions().at(1), edit->menuAction());
        QCOMPARE(program->title(), QStringLiteral("&Program"));
        QCOMPARE(edit->title(), QStringLiteral("&Edit"));

        // Program holds About..., a separator and Exit; Edit holds Copy and Paste with their
        // standard shortcuts.
        const QList<QAction*> programItems = program->actions();
        QCOMPARE(programItems.size(), 3);
        QCOMPARE(programItems.at(0)->text(), QStringLiteral("&About..."));
        QVERIFY(programItems.at(1)->isSeparator());
        QCOMPARE(programItems.at(2)->text(), QStringLiteral("E&xit"));
        const QList<QAction*> editItems = edit->actions();
        QCOMPARE(editItems.size(), 2);
        QCOMPARE(editItems.at(0)->text(), QStringLiteral("Cop&y"));
        QCOMPARE(editItems.at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        QCOMPARE(editItems.at(1)->text(), QStringLiteral("&Paste"));
        QCOMPARE(editItems.at(1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));

        // Alt with each menu's access letter opens that menu, and Escape closes it again.
        main_->Press(Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(program->isVisible());
        QTest::keyClick(program, Qt::Key_Escape);
        QTRY_VERIFY(!program->isVisible());
        main_->Press(Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(edit->isVisible());
        QTest::keyClick(edit, Qt::Key_Escape);
        QTRY_VERIFY(!edit->isVisible());
    }

    void escapeChangesNothingAnywhere() {
        main_->Type(QStringLiteral("5"));
        // Each control gets the focus in turn, and Escape must leave the focus where it is.
        for (const char* focus : {"txtInput", "lstUnits0", "cmdConvert"}) {
            main_->Find<QWidget>(focus)->setFocus();
            main_->Press(Qt::Key_Escape);
            QCOMPARE(MainWindowDriver::FocusName(), QLatin1String(focus));
        }
        // After all three presses, the typed value is kept, the window stays open and no message
        // is shown.
        QCOMPARE(main_->txtInput()->text(), QStringLiteral("5"));
        QVERIFY(main_->window.isVisible());
        QVERIFY(services_->messages.empty());
    }

    // These are the names a screen reader announces for each control.
    void screenReadersHearEveryControlByName_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("txtInput") << "txtInput"
                                  << "Input value";
        QTest::newRow("lstUnits0") << "lstUnits0"
                                   << "Input unit";
        QTest::newRow("lblOutput") << "lblOutput"
                                   << "Result";
        QTest::newRow("lstUnits1") << "lstUnits1"
                                   << "Output unit";
        QTest::newRow("cmdClear") << "cmdClear"
                                  << "Clear";
        QTest::newRow("cmdConvert") << "cmdConvert"
                                    << "Convert";
        QTest::newRow("cmdExit") << "cmdExit"
                                 << "Exit";
    }
    void screenReadersHearEveryControlByName() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(
            main_->Find<QWidget>(control.toLatin1().constData()));
        // The test fails here, rather than crashing, if no interface is found.
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

};

// Creates the application and runs every test slot in declaration order.
QTEST_MAIN(FrmMainLayoutTest)
#include "frm_main_layout_test.moc"

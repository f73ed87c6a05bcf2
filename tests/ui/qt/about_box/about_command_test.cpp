// The About command of the real main window: the Program menu opens the box, afresh each
// time, and while it is open the main window takes no input.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/qt/qt_services.h"
#include "tests/ui/qt/main_window/main_window_fixture.h"
#include "tests/support/recording_services.h"
#include "tests/ui/qt/support/modal_watchdog.h"
#include "ui/qt/about_box/frm_about.h"

using ploxen::frmAbout;
using ploxen::testing::MainWindowDriver;
using ploxen::testing::RecordingServices;

namespace {

// Program menu, About..., with the keys a user presses.
void OpenAboutFromTheMenu(MainWindowDriver& main) {
    main.Press(Qt::Key_P, Qt::AltModifier);
    auto* program = main.Find<QMenu>("mnuProgram");
    QVERIFY(program->isVisible());
    QTest::keyClick(program, Qt::Key_A);
}

// Keys and clicks as the window system delivers them to a window, so that a window
// blocked by a modal one drops them, as it would the user's.
void TypeIntoWindow(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
}
void ClickInWindow(QWidget& window, const QWidget& control) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      control.mapTo(&window, control.rect().center()));
}

// Found whether or not it is modal, so that a box that fails to be still gets closed.
frmAbout* VisibleAboutBox() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<frmAbout*>(window); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

}  // namespace

class AboutCommandTest : public QObject {
    Q_OBJECT

private slots:
    void everyOpeningLoadsTheBoxAfresh() {
        RecordingServices services;
        services.shellOpensAddresses = false;
        MainWindowDriver main(services);
        QVERIFY(main.Show());
        QStringList versions;
        QStringList copyBoxes;
        services.whileModal = [&](ploxen::platform::ModalWindow& window) {
            auto* box = dynamic_cast<frmAbout*>(&window);
            QVERIFY(box != nullptr);
            QCOMPARE(box->windowIcon().cacheKey(), main.window.windowIcon().cacheKey());
            versions.append(box->findChild<QLabel*>(QStringLiteral("lblVersion"))->text());
            copyBoxes.append(box->findChild<QLineEdit*>(QStringLiteral("txtCopy"))->text());
            // Leaves the address in the hidden box, which the next opening must not show.
            box->show();
            QTest::mouseClick(box->findChild<QLabel*>(QStringLiteral("lblLink")), Qt::LeftButton);
        };

        OpenAboutFromTheMenu(main);
        OpenAboutFromTheMenu(main);

        QCOMPARE(services.modalWindows.size(), 2U);
        QCOMPARE(versions, QStringList({"Version 2.07", "Version 2.07"}));
        QCOMPARE(copyBoxes, QStringList({"", ""}));
    }

    void theMainWindowTakesNoInputWhileTheBoxIsOpen() {
        const ploxen::testing::ModalWatchdog watchdog;
        ploxen::platform::QtServices services;
        MainWindowDriver main(services);
        QVERIFY(main.Show());
        QWidget& window = main.window;
        // The same delivery reaches the main window while no box is open.
        TypeIntoWindow(window, Qt::Key_1);
        QCOMPARE(main.txtInput()->text(), "1");

        bool boxSeen = false;
        bool boxModal = false;
        QString inputWhileOpen;
        bool menuOpenedWhileOpen = false;
        auto* watch = new QTimer(this);
        connect(watch, &QTimer::timeout, this, [&] {
            frmAbout* box = VisibleAboutBox();
            if (box == nullptr) {
                return;
            }
            watch->stop();
            boxSeen = true;
            boxModal = QApplication::activeModalWidget() == box;
            TypeIntoWindow(window, Qt::Key_2);
            ClickInWindow(window, *main.Button("cmdClear"));
            TypeIntoWindow(window, Qt::Key_P, Qt::AltModifier);
            inputWhileOpen = main.txtInput()->text();
            menuOpenedWhileOpen = main.Find<QMenu>("mnuProgram")->isVisible();
            TypeIntoWindow(*box, Qt::Key_Return);
            if (box->isVisible()) {
                box->reject();  // Enter failed; close it anyway so the test can report it
            }
        });
        watch->start(0);

        OpenAboutFromTheMenu(main);
        watch->stop();
        delete watch;

        QVERIFY(boxSeen);
        QVERIFY(boxModal);
        QCOMPARE(inputWhileOpen, "1");
        QVERIFY(!menuOpenedWhileOpen);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(window.isVisible());
        // Enter closed the box: the About command has returned and left no box behind.
        QVERIFY(window.findChildren<frmAbout*>().isEmpty());
    }
};

QTEST_MAIN(AboutCommandTest)
#include "about_command_test.moc"

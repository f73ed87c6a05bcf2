// frmMain with the real services on a real Wayland connection: run under a compositor
// with QT_QPA_PLATFORM=wayland (run_wayland_test.sh starts a headless one). Input cannot
// be injected into a Wayland session from outside, so the keys and clicks go to the
// widgets through Qt Test, while the window itself lives on the compositor.
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <array>
#include <memory>

#include "platform/qt/qt_services.h"
#include "ui/qt/main_window/frm_main.h"

namespace ploxen {
namespace {

// Clicks the row that reads `text`, as the user would after scrolling to it; true when
// that row became the list's current one.
bool PickRow(QListWidget& list, const QString& text) {
    const QList<QListWidgetItem*> items = list.findItems(text, Qt::MatchExactly);
    if (items.size() != 1) {
        return false;
    }
    list.scrollToItem(items.front());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.visualItemRect(items.front()).center());
    return list.currentItem() == items.front();
}

}  // namespace

class FrmMainOnWayland : public QObject {
    Q_OBJECT

    platform::QtServices services_;
    std::unique_ptr<frmMain> window_;
    QLineEdit* txtInput_ = nullptr;
    std::array<QListWidget*, 2> lstUnits_{};
    QLabel* lblOutput_ = nullptr;
    QPushButton* cmdExit_ = nullptr;

private slots:
    // The window as the program shows it, with the real services, on the compositor.
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        window_ = std::make_unique<frmMain>(services_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QVERIFY(window_->windowHandle()->handle() != nullptr);

        txtInput_ = window_->findChild<QLineEdit*>(QStringLiteral("txtInput"));
        lstUnits_[0] = window_->findChild<QListWidget*>(QStringLiteral("lstUnits0"));
        lstUnits_[1] = window_->findChild<QListWidget*>(QStringLiteral("lstUnits1"));
        lblOutput_ = window_->findChild<QLabel*>(QStringLiteral("lblOutput"));
        cmdExit_ = window_->findChild<QPushButton*>(QStringLiteral("cmdExit"));
        QVERIFY(txtInput_ != nullptr);
        QVERIFY(lstUnits_[0] != nullptr && lstUnits_[1] != nullptr);
        QVERIFY(lblOutput_ != nullptr && cmdExit_ != nullptr);
    }

    void convertsWhatIsTyped() {
        QTest::keyClicks(txtInput_, QStringLiteral("1234.5"));
        QCOMPARE(txtInput_->text(), QStringLiteral("1234.5"));
        QVERIFY(PickRow(*lstUnits_[0], QStringLiteral("Meters")));
        QVERIFY(PickRow(*lstUnits_[1], QStringLiteral("Feet")));
        // Enter in a unit list presses Convert, the window's default button.
        QTest::keyClick(lstUnits_[1], Qt::Key_Return);
        QCOMPARE(lblOutput_->text(), QStringLiteral("4050.197"));
    }

    void exitClosesTheWindow() {
        QTest::mouseClick(cmdExit_, Qt::LeftButton);
        QTRY_VERIFY(!window_->isVisible());
    }

    void cleanupTestCase() { window_.reset(); }
};

}  // namespace ploxen

QTEST_MAIN(ploxen::FrmMainOnWayland)
#include "frm_main_wayland_test.moc"

#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <memory>

#include "platform/services.h"
#include "tests/support/recording_services.h"
#include "ui/qt/main_window/frm_main.h"

namespace ploxen::testing {

// Unit rows the tests pick, by the text the user reads.
namespace rows {
inline constexpr int kMillimeters = 0;
inline constexpr int kMeters = 2;
inline constexpr int kFeet = 5;
inline constexpr int kFirstSeparator = 8;
inline constexpr int kGrams = 10;
inline constexpr int kMassSeparator = 14;
inline constexpr int kCelsius = 22;
inline constexpr int kAtmospheres = 33;
inline constexpr int kBars = 40;
inline constexpr int kMillibars = 41;
}  // namespace rows

// frmMain on the given services, driven the way a user drives it: keys go to whatever
// holds the focus, rows and buttons are clicked with the mouse.
class MainWindowDriver {
public:
    explicit MainWindowDriver(platform::Services& services) : window(services) {}

    // Shows the window as the program does at start and waits until it is active.
    [[nodiscard]] bool Show() {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }

    template <typename Control = QWidget>
    [[nodiscard]] Control* Find(const char* name) const {
        return window.findChild<Control*>(QLatin1String(name));
    }
    [[nodiscard]] QLineEdit* txtInput() const { return Find<QLineEdit>("txtInput"); }
    [[nodiscard]] QLabel* lblOutput() const { return Find<QLabel>("lblOutput"); }
    [[nodiscard]] QListWidget* lstUnits(int index) const {
        return Find<QListWidget>(index == 0 ? "lstUnits0" : "lstUnits1");
    }
    [[nodiscard]] QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }

    [[nodiscard]] static QString FocusName() {
        const QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? QString() : focus->objectName();
    }

    // Keys as typed on the keyboard: they go to the control with the focus.
    void Type(const QString& text) {
        for (const QChar typed : text) {
            if (typed.unicode() < 0x80) {
                QTest::keyClick(Focused(), typed.toLatin1());
            } else {
                // A character no ASCII key makes, as a keyboard layout would send it.
                QTest::sendKeyEvent(QTest::Click, Focused(), Qt::Key_unknown, QString(typed),
                                    Qt::NoModifier);
            }
        }
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focused(), key, modifiers);
    }

    // Scrolls the row into view and clicks it, which also gives the list the focus.
    void PickRow(int listIndex, int row) const {
        QListWidget* list = lstUnits(listIndex);
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(item).center());
    }

    void Click(const char* buttonName) const {
        QTest::mouseClick(Button(buttonName), Qt::LeftButton);
    }

    // Selected rows as the user sees them: the indexes of the highlighted rows.
    [[nodiscard]] QList<int> SelectedRows(int listIndex) const {
        QList<int> selected;
        for (const QListWidgetItem* item : lstUnits(listIndex)->selectedItems()) {
            selected.append(lstUnits(listIndex)->row(item));
        }
        return selected;
    }

    [[nodiscard]] QString Tag(int listIndex) const {
        const CategoryTag tag = window.Tag(listIndex);
        return QString::fromUtf8(tag.data(), static_cast<qsizetype>(tag.size()));
    }

    frmMain window;

private:
    [[nodiscard]] QWidget* Focused() {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus : &window;
    }
};

// The base of the window test classes: a fresh main window on fresh recording services
// for every test function, shown and active before it starts.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        services_ = std::make_unique<RecordingServices>();
        main_ = std::make_unique<MainWindowDriver>(*services_);
        QVERIFY(main_->Show());
    }
    void cleanup() {
        main_.reset();
        services_.reset();
    }

protected:
    std::unique_ptr<RecordingServices> services_;
    std::unique_ptr<MainWindowDriver> main_;
};

}  // namespace ploxen::testing

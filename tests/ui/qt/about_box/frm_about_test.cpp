/*
 * Qt Test checks of the frmAbout dialog, built against RecordingServices and a bare QWidget acting
 * as the owner window, whose icon has three sizes. Before every test, init creates fresh services,
 * a fresh owner window and a fresh box, and cleanup destroys them in reverse order. Tests that
 * need the box on screen and active call ShowBox, which replaces the box. Other tests inspect the
 * box straight after construction. Each data-driven slot has a matching _data slot whose rows it
 * reads with QFETCH. The checks cover texts, layout in twips, fonts, drawn pixels, window flags,
 * the ways of closing, the address click with its fallbacks, and accessibility.
 */
#include "ui/qt/about_box/frm_about.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "tests/support/recording_services.h"
#include "ui/qt/twips.h"

using ploxen::frmAbout;
using ploxen::platform::MessageIcon;
using ploxen::testing::RecordingServices;

namespace {

// Builds a pixel rectangle through the program's own twips conversion, so the expected geometry is
// converted the same way as the box's design.
QRect TwipsRect(int left, int top, int width, int height) {
    return ploxen::ToQRect({.left = left, .top = top, .width = width, .height = height});
}

// The label shows the address without a trailing slash, while the services record it with one, so
// the two forms are kept separate.
const QString kAddressShown = QStringLiteral("http://www.example.com");
const QString kAddressOpened = QStringLiteral("http://www.example.com/");
// The ink colour of the 32 px image only, so finding it in a drawn pixel proves that size was
// chosen.
const QColor kIconInk{0, 160, 0};

// Each size of the program icon in its own colour, so that a wrong size shows. The 32 px
// image leaves a transparent margin around its ink, where the box's white must show.
QIcon ThreeSizeIcon() {
    // For each side s, the ink fills a square from s/4 to 3s/4; for 32 that is pixels 8 to 23, so
    // pixel 16 is ink and pixel 1 is the transparent margin.
    QIcon icon;
    for (const auto& [side, colour] : {std::pair{16, QColor(Qt::red)}, std::pair{32, kIconInk},
                                       std::pair{48, QColor(Qt::blue)}}) {
        QPixmap image(side, side);
        image.fill(Qt::transparent);
        QPainter(&image).fillRect(side / 4, side / 4, side / 2, side / 2, colour);
        icon.addPixmap(image);
    }
    return icon;
}

// Returns the first installed family in list order, or an empty string when none is installed,
// which the font test treats as a reason to skip.
QString FirstInstalled(const QStringList& faces) {
    for (const QString& face : faces) {
        if (QFontDatabase::hasFamily(face)) {
            return face;
        }
    }
    return {};
}

}  // namespace

class FrmAboutTest : public QObject {
    Q_OBJECT

private:
    // Owned here and recreated for each test, so hooks and flags set by one test never reach the
    // next.
    std::unique_ptr<RecordingServices> services_;
    std::unique_ptr<QWidget> mainWindow_;
    // Parented to the owner window as well as held here, so it must be destroyed before that
    // window.
    std::unique_ptr<frmAbout> box_;

    // Looks up a child of the current box by object name; the result is null when the name or type
    // does not match.
    template <typename Control = QWidget>
    Control* Find(const char* name) const {
        return box_->findChild<Control*>(QLatin1String(name));
    }

    // What a test opens: the box on show and active, as the About command leaves it.
    void ShowBox() {
        // Replaces the box built in init, so a test must set any services flags or hooks before
        // calling this.
        box_ = std::make_unique<frmAbout>(*services_, mainWindow_.get());
        box_->show();
        QVERIFY(QTest::qWaitForWindowActive(box_.get()));
    }

private slots:
    void init() {
        services_ = std::make_unique<RecordingServices>();
        mainWindow_ = std::make_unique<QWidget>();
        mainWindow_->setWindowIcon(ThreeSizeIcon());
        box_ = std::make_unique<frmAbout>(*services_, mainWindow_.get());
    }

    void cleanup() {
        // The box goes first: destroying the owner window first would let Qt delete its child box,
        // and box_ would then delete it a second time.
        box_.reset();
        mainWindow_.reset();
        services_.reset();
    }

    // The minor number is written after a fixed ".0", with no padding: 2 and 10 give "2.010", and
    // 3 and 0 give "3.00".
    void loadStepWritesTheVersionNumbers_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the program's own 2.7") << 2 << 7 << "Version 2.07";
        QTest::newRow("minor 10 follows the fixed .0 in full") << 2 << 10 << "Version 2.010";
        QTest::newRow("minor 0") << 3 << 0 << "Version 3.00";
        QTest::newRow("two-digit major") << 12 << 7 << "Version 12.07";
    }

    void loadStepWritesTheVersionNumbers() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, shown);
        services_->version = {.major = major, .minor = minor, .revision = 0};
        // Rebuilt after the version is set, because the label is filled while the box is
        // constructed.
        box_ = std::make_unique<frmAbout>(*services_, mainWindow_.get());
        QCOMPARE(Find<QLabel>("lblVersion")->text(), shown);
    }

    void loadStepTakesTheIconOfTheMainWindowAndShowsIts32PixelImage() {
        // An equal cacheKey means the box holds the owner's very icon rather than a copy loaded
        // elsewhere.
        QCOMPARE(box_->windowIcon().cacheKey(), mainWindow_->windowIcon().cacheKey());
        const QImage shown = Find<QLabel>("picIcon")->pixmap().toImage();
        QCOMPARE(shown.size(), QSize(32, 32));
        // The 16 and 48 px images are red and blue, so green at the centre shows the 32 px image
        // was used unscaled.
        QCOMPARE(shown.pixelColor(16, 16), kIconInk);
    }

    void designShowsTheFixedTexts() {
        QCOMPARE(box_->windowTitle(), "About Ploxen");
        QCOMPARE(Find<QLabel>("lblTitle")->text(), "Ploxen");
        QCOMPARE(Find<QLabel>("lblDescription")->text(), "By Halvorsk");
        QCOMPARE(Find<QLabel>("lblLink")->text(), kAddressShown);
        QCOMPARE(Find<QPushButton>("cmdOK")->text(), "OK");
        QVERIFY(Find<QLineEdit>("txtCopy")->text().isEmpty());
    }

    // Expected rectangles are written in twips; txtCopy is laid out but stays hidden.
    void designPlacesEveryControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<bool>("visible");
        // clang-format off
        QTest::newRow("lblTitle")       << "lblTitle"       << QRect(120, 240, 2925, 1080) << true;
        QTest::newRow("lblVersion")     << "lblVersion"     << QRect(120, 1320, 2925, 345) << true;
        QTest::newRow("lblDescription") << "lblDescription" << QRect(120, 1800, 2925, 330) << true;
        QTest::newRow("Line1(1)")       << "Line1(1)"       << QRect(120, 2565, 2880, 15)  << true;
        QTest::newRow("Line1(0)")       << "Line1(0)"       << QRect(120, 2580, 2880, 30)  << true;
        QTest::newRow("picIcon")        << "picIcon"        << QRect(1320, 2760, 540, 540) << true;
        QTest::newRow("cmdOK")          << "cmdOK"          << QRect(960, 3480, 1260, 345) << true;
        QTest::newRow("txtCopy")        << "txtCopy"        << QRect(2280, 2880, 735, 285) << false;
        // clang-format on
    }

    void designPlacesEveryControl() {
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        QFETCH(bool, visible);
        ShowBox();
        // A missing control fails here instead of crashing on a null pointer in the next
        // comparison.
        const QWidget* widget = Find(control.toLatin1().constData());
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->geometry(),
                 TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QCOMPARE(widget->isVisible(), visible);
    }

    // The face that stands in for the design's may be wider than it: the label takes the
    // width of its address as measured, its ink clear of both edges, centred on the box, at
    // whatever density the screen has (the test runs again at 144 dots per inch).
    void theLinkShowsItsWholeAddressCentred() {
        ShowBox();
        auto* link = Find<QLabel>("lblLink");
        // Only when the variable is set does the test confirm it is really running at the density
        // the run asked for.
        if (const QByteArray expected = qgetenv("PLOXEN_EXPECTED_DPI"); !expected.isEmpty()) {
            QCOMPARE(qRound(link->logicalDpiX() * link->devicePixelRatioF()), expected.toInt());
        }
        QCOMPARE(link->text(), kAddressShown);
        const QFontMetricsF measured(link->font(), link);
        QVERIFY2(link->width() >= std::ceil(measured.horizontalAdvance(link->text())),
                 qPrintable(QStringLiteral("%1 wide for %2")
                                .arg(link->width())
                                .arg(measured.horizontalAdvance(link->text()))));
        QVERIFY(link->height() >= std::floor(measured.height()));
        // Centred means the left and right margins differ by at most one pixel: 2x + w equals the
        // box width within 1.
        QVERIFY2(std::abs(2 * link->x() + link->width() - box_->width()) <= 1,
                 qPrintable(QStringLiteral("%1 to %2 of %3")
                                .arg(link->x())
                                .arg(link->x() + link->width())
                                .arg(box_->width())));
        // Only the top edge is fixed by the design; the width follows the measured text.
        QCOMPARE(link->y(), TwipsRect(0, 2160, 0, 0).y());

        const QImage drawn = link->grab().toImage();
        const QColor ground = drawn.pixelColor(0, 0);
        int firstInk = -1;
        int lastInk = -1;
        // Scans column by column, taking the first and last columns holding any pixel unlike the
        // top-left ground pixel. If nothing is drawn, firstInk stays at -1 and the check below
        // fails.
        for (int x = 0; x < drawn.width(); ++x) {
            for (int y = 0; y < drawn.height(); ++y) {
                if (drawn.pixelColor(x, y) != ground) {
                    firstInk = firstInk < 0 ? x : firstInk;
                    lastInk = x;
                    break;
                }
            }
        }
        // Ink in column 0 or in the last column would mean the text is clipped at that edge.
        QVERIFY2(firstInk > 0 && lastInk < drawn.width() - 1,
                 qPrintable(QStringLiteral("ink from %1 to %2 of %3")
                                .arg(firstInk)
                                .arg(lastInk)
                                .arg(drawn.width())));
        // Requiring ink across more than half the width rejects a label that draws only a fragment
        // of the address.
        QVERIFY2(lastInk - firstInk > drawn.width() / 2, "too little of the address is drawn");
    }

    void designSetsFontsAndColours_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("faces");  // the design's face, then its nearest
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("underlined");
        QTest::addColumn<QColor>("colour");  // invalid: the toolkit's default
        const QStringList arial{"Arial", "Liberation Sans"};
        const QStringList msSansSerif{"MS Sans Serif", "Microsoft Sans Serif", "Arial",
                                      "Liberation Sans"};
        // clang-format off
        QTest::newRow("lblTitle")       << "lblTitle"       << arial       << 24.0  << false << QColor(0, 0, 0);
        QTest::newRow("lblVersion")     << "lblVersion"     << msSansSerif << 13.5  << false << QColor();
        QTest::newRow("lblDescription") << "lblDescription" << msSansSerif << 9.75  << false << QColor(0, 0, 0);
        QTest::newRow("lblLink")        << "lblLink"        << msSansSerif << 8.25  << true  << QColor(0, 0, 255);
        // clang-format on
    }

    void designSetsFontsAndColours() {
        QFETCH(QString, control);
        QFETCH(QStringList, faces);
        QFETCH(qreal, points);
        QFETCH(bool, underlined);
        QFETCH(QColor, colour);
        const auto* label = Find<QLabel>(control.toLatin1().constData());
        QVERIFY(label != nullptr);
        // Expects whichever listed face is installed first, which is the face the font should
        // resolve to on this machine.
        const QString expectedFace = FirstInstalled(faces);
        if (expectedFace.isEmpty()) {
            QSKIP("None of the faces is installed; scripts/install-deps.sh installs them");
        }
        // QFontInfo reports the face actually resolved, whereas label->font() would only echo the
        // requested family.
        const QFontInfo used(label->font());
        QCOMPARE(used.family(), expectedFace);
        QCOMPARE(label->font().pointSizeF(), points);
        QCOMPARE(used.underline(), underlined);
        QCOMPARE(used.weight(), QFont::Normal);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // A row without a colour expects the application palette's text colour, so the label must
        // not set its own.
        const QColor expectedColour =
            colour.isValid() ? colour : QApplication::palette(label).color(QPalette::WindowText);
        QCOMPARE(label->palette().color(QPalette::WindowText), expectedColour);
    }

    void aLongerTitleWrapsAtASpaceOntoASecondLine() {
        auto* title = Find<QLabel>("lblTitle");
        // Looks for any pixel unlike the top-left ground in the bottom half of the label, which
        // stays empty while the title fits on one line.
        const auto inkInLowerHalf = [title] {
            const QImage drawn = title->grab().toImage();
            const QColor ground = drawn.pixelColor(0, 0);
            for (int y = drawn.height() / 2; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    if (drawn.pixelColor(x, y) != ground) {
                        return true;
                    }
                }
            }
            return false;
        };
        QVERIFY(!inkInLowerHalf());
        // The doubled title is too wide for the label, so it can only fit by breaking at the
        // space.
        title->setText(QStringLiteral("Ploxen Ploxen"));
        QVERIFY(inkInLowerHalf());
    }

    void separatorAndIconBoxAreDrawnInTheirColours() {
        ShowBox();
        const QImage drawn = box_->grab().toImage();
        // The column lies 1500 twips in, across both separator lines; the rows at 2565, 2580 and
        // 2595 twips hit the grey line and then the white one.
        const int x = TwipsRect(1500, 0, 0, 0).x();
        QCOMPARE(drawn.pixelColor(x, TwipsRect(0, 2565, 0, 0).y()), QColor(128, 128, 128));
        QCOMPARE(drawn.pixelColor(x, TwipsRect(0, 2580, 0, 0).y()), QColor(Qt::white));
        QCOMPARE(drawn.pixelColor(x, TwipsRect(0, 2595, 0, 0).y()), QColor(Qt::white));

        // The sunken border is 2 px, so the 32 px image fills the box inside it exactly.
        const QPoint inside = TwipsRect(1320, 2760, 0, 0).topLeft() + QPoint(2, 2);
        // One pixel inside falls in the image's transparent margin, where the box's white
        // background shows through.
        QCOMPARE(drawn.pixelColor(inside + QPoint(1, 1)), QColor(Qt::white));
        QCOMPARE(drawn.pixelColor(inside + QPoint(16, 16)), kIconInk);
        // One pixel outside the inner area lies on the sunken border, which is not white.
        QVERIFY(drawn.pixelColor(inside - QPoint(1, 1)) != QColor(Qt::white));
    }

    void isAFixedModalDialogOwnedByTheMainWindowAndCentredOnTheScreen() {
        ShowBox();
        // The fixed pixel size, with equal minimum and maximum, means the user cannot resize the
        // box.
        QCOMPARE(box_->size(), QSize(209, 265));
        QCOMPARE(box_->minimumSize(), box_->size());
        QCOMPARE(box_->maximumSize(), box_->size());
        const Qt::WindowFlags flags = box_->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // A dialog with an owner stands over it and has no taskbar entry of its own.
        QCOMPARE(box_->parentWidget(), mainWindow_.get());
        QCOMPARE(box_->windowHandle()->transientParent(), mainWindow_->windowHandle());
        QVERIFY(box_->isModal());
        // Within a pixel either way: an odd difference of sizes cannot be split evenly.
        const QPoint offCentre =
            box_->frameGeometry().center() - box_->screen()->availableGeometry().center();
        QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void okHasTheFocusWhenTheBoxOpens() {
        ShowBox();
        // The focus is on OK straight after opening, before any key press, which is what lets
        // Enter and Esc act on it below.
        QCOMPARE(QApplication::focusWidget(), Find("cmdOK"));
    }

    void closes_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK clicked") << "click";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("close button") << "close";
    }

    // Each path must hide the box without opening the address.
    void closes() {
        QFETCH(QString, how);
        ShowBox();
        if (how == "click") {
            QTest::mouseClick(Find("cmdOK"), Qt::LeftButton);
        } else if (how == "enter") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (how == "esc") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            // What the window manager does when its close button is pressed.
            box_->windowHandle()->close();
        }
        QVERIFY(!box_->isVisible());
        QVERIFY(services_->openedAddresses.empty());
    }

    void clickOnTheAddress_data() {
        QTest::addColumn<bool>("shellOpens");
        QTest::addColumn<bool>("clipboardRefuses");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::addColumn<QString>("message");  // empty: none shown
        // Each row gives the shell's result, whether the clipboard refuses a copy, the clipboard
        // expected afterwards, and the warning text with its CRLF break.
        QTest::newRow("the shell opens it: nothing else happens") << true << false << "held before"
                                                                  << "";
        QTest::newRow("the shell fails: the address goes to the clipboard")
            << false << false << kAddressOpened
            << "Error launching default web browser!\r\nURL copied to clipboard.";
        QTest::newRow("the shell fails and the clipboard refuses: the address is spelt out")
            << false << true << "held before"
            << "Error launching default web browser!\r\n"
               "Please open http://www.example.com/ in your browser.";
    }

    void clickOnTheAddress() {
        QFETCH(bool, shellOpens);
        QFETCH(bool, clipboardRefuses);
        QFETCH(QString, clipboardAfter);
        QFETCH(QString, message);
        services_->shellOpensAddresses = shellOpens;
        services_->clipboardRefusesCopies = clipboardRefuses;
        services_->clipboard = "held before";
        std::optional<std::string> clipboardWhileMessageShown;
        // Records the clipboard at the moment the warning is up, which shows the copy is made
        // before the message appears.
        services_->whileMessageShown = [&](const RecordingServices::Message&) {
            clipboardWhileMessageShown = services_->clipboard;
        };
        ShowBox();

        QTest::mouseClick(Find("lblLink"), Qt::LeftButton);

        // The address is handed to the shell exactly once in every row, even when the shell fails.
        QCOMPARE(services_->openedAddresses, std::vector<std::string>{kAddressOpened.toStdString()});
        QCOMPARE(services_->clipboard, std::optional(clipboardAfter.toStdString()));
        if (message.isEmpty()) {
            QVERIFY(services_->messages.empty());
        } else {
            const auto shown = services_->OnlyMessage();
            QVERIFY2(shown.has_value(), "expected exactly one message");
            QCOMPARE(QString::fromStdString(shown->text), message);
            QCOMPARE(shown->icon, MessageIcon::Warning);
            // The warning's owner is the box itself, compared through its QWidget pointer, rather
            // than the main window.
            QCOMPARE(shown->owner.handle, static_cast<void*>(static_cast<QWidget*>(box_.get())));
            QCOMPARE(clipboardWhileMessageShown, std::optional(clipboardAfter.toStdString()));
        }
        // The box stays open after the click, and the hidden copy field stays hidden throughout.
        QVERIFY(box_->isVisible());
        QVERIFY(!Find("txtCopy")->isVisible());
    }

    void onlyALeftClickReleasedOverTheAddressOpensIt() {
        ShowBox();
        auto* link = Find("lblLink");
        QTest::mouseClick(link, Qt::RightButton);
        QTest::mousePress(link, Qt::LeftButton);
        // The release lands outside the label, 5 px beyond its right edge and 5 px above it, so
        // the press is not a click.
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 5, -5));
        QVERIFY(services_->openedAddresses.empty());
        QTest::mouseClick(link, Qt::LeftButton);
        // Only the final complete left click counts, giving exactly one opened address.
        QCOMPARE(services_->openedAddresses.size(), 1U);
    }

    void theAddressIsForTheMouseOnly() {
        ShowBox();
        auto* link = Find<QLabel>("lblLink");
        // Four Tab presses and then four Backtab presses cycle the focus both ways; the label must
        // never receive it.
        for (int press = 0; press < 8; ++press) {
            QTest::keyClick(QApplication::focusWidget(), press < 4 ? Qt::Key_Tab : Qt::Key_Backtab);
            QVERIFY(QApplication::focusWidget() != link);
        }
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(link, key);
        }
        QVERIFY(services_->openedAddresses.empty());
        // With no text interaction and an arrow cursor, the address gives no keyboard or pointer
        // hint beyond its underline.
        QCOMPARE(link->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);
    }

    void screenReadersGetANameForEveryControlTheyReach() {
        ShowBox();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(box_.get());
        QVERIFY(window != nullptr);
        QCOMPARE(window->text(QAccessible::Name), "About Ploxen");
        for (int i = 0; i < window->childCount(); ++i) {
            const QAccessibleInterface* child = window->child(i);
            // Hidden controls and border shapes are skipped; every other child must carry a
            // non-empty name.
            if (child->state().invisible || child->role() == QAccessible::Border) {
                continue;
            }
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(),
                     qPrintable(child->object()->objectName()));
        }

        const auto accessible = [this](const char* name) {
            return QAccessible::queryAccessibleInterface(Find(name));
        };
        QCOMPARE(accessible("lblVersion")->text(QAccessible::Name), "Version 2.07");
        QCOMPARE(accessible("picIcon")->role(), QAccessible::Graphic);
        QCOMPARE(accessible("picIcon")->text(QAccessible::Name), "Ploxen program icon");
        QCOMPARE(accessible("lblLink")->text(QAccessible::Name), kAddressShown);
        QVERIFY(!accessible("lblLink")->text(QAccessible::Description).isEmpty());
        QCOMPARE(accessible("cmdOK")->role(), QAccessible::Button);
        QCOMPARE(accessible("cmdOK")->text(QAccessible::Name), "OK");
        QVERIFY(!accessible("cmdOK")->text(QAccessible::Description).isEmpty());
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(FrmAboutTest)
#include "frm_about_test.moc"

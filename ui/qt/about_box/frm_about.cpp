#include "ui/qt/about_box/frm_about.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>

#include "ui/qt/about_box/about_texts.h"
#include "ui/qt/about_box/clickable_label.h"
#include "ui/qt/about_box/design_fonts.h"
#include "ui/qt/twips.h"

namespace ploxen {

namespace {

constexpr QSize kInsideSize = TwipsSize(3135, 3975);
constexpr QSize kIconImageSize{32, 32};

const QColor kBlack{0, 0, 0};
const QColor kWhite{255, 255, 255};
const QColor kEtchGrey{128, 128, 128};
const QColor kLinkBlue{0, 0, 255};

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

void FillWith(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QLabel* MakeLabel(QLabel* label, const char* name, const QRect& geometry, const QFont& font) {
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QFrame* MakeLine(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(geometry);
    FillWith(*line, colour);
    return line;
}

QString VersionText(const platform::VersionNumbers& version) {
    return about_texts::kVersionPrefix + QString::number(version.major) +
           about_texts::kMinorPrefix + QString::number(version.minor);
}

QString HomePageAddress() {
    return about_texts::kHomePage + about_texts::kAddressEnd;
}

}  // namespace

frmAbout::frmAbout(platform::Services& services, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      services_(services),
      mainWindow_(mainWindow) {
    BuildDesign();
    Form_Load();
}

void frmAbout::BuildDesign() {
    setWindowTitle(about_texts::kCaption);
    setFixedSize(kInsideSize);
    setModal(true);

    // Created top to bottom, the order a screen reader reads them in.
    lblTitle_ = MakeLabel(new QLabel(platform::Services::ProgramName(), this), "lblTitle",
                          TwipsRect(120, 240, 2925, 1080), DesignFont(DesignFace::Arial, 24));
    lblTitle_->setWordWrap(true);
    SetTextColour(*lblTitle_, kBlack);

    lblVersion_ =
        MakeLabel(new QLabel(about_texts::kVersionUntilLoaded, this), "lblVersion",
                  TwipsRect(120, 1320, 2925, 345), DesignFont(DesignFace::MsSansSerif, 13.5));

    lblDescription_ =
        MakeLabel(new QLabel(about_texts::kCredit, this), "lblDescription",
                  TwipsRect(120, 1800, 2925, 330), DesignFont(DesignFace::MsSansSerif, 9.75));
    SetTextColour(*lblDescription_, kBlack);

    lblLink_ = new ClickableLabel(this);
    QFont linkFont = DesignFont(DesignFace::MsSansSerif, 8.25);
    linkFont.setUnderline(true);
    MakeLabel(lblLink_, "lblLink", TwipsRect(645, 2160, 1845, 195), linkFont);
    lblLink_->setText(about_texts::kHomePage);
    SetTextColour(*lblLink_, kLinkBlue);
    // Browsers give links a pointing hand; here the pointer stays the arrow it is
    // everywhere else in the box.
    lblLink_->setCursor(Qt::ArrowCursor);
    lblLink_->setAccessibleDescription(about_texts::kLinkDescription);

    // The grey line one pixel above the white one draws a groove.
    Line1_1_ = MakeLine(this, "Line1(1)", TwipsRect(120, 2565, 2880, 15), kEtchGrey);
    Line1_0_ = MakeLine(this, "Line1(0)", TwipsRect(120, 2580, 2880, 30), kWhite);

    picIcon_ = new QLabel(this);
    picIcon_->setObjectName(QStringLiteral("picIcon"));
    picIcon_->setGeometry(TwipsRect(1320, 2760, 540, 540));
    picIcon_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picIcon_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FillWith(*picIcon_, kWhite);
    picIcon_->setAccessibleName(about_texts::kIconName);

    cmdOK_ = new QPushButton(about_texts::kOk, this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(TwipsRect(960, 3480, 1260, 345));
    cmdOK_->setDefault(true);
    cmdOK_->setAccessibleDescription(about_texts::kOkDescription);
    connect(cmdOK_, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    // Esc presses OK, as Enter does: the box has one button and it is also the cancel one.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, cmdOK_, &QPushButton::click);

    txtCopy_ = new QLineEdit(this);
    txtCopy_->setObjectName(QStringLiteral("txtCopy"));
    txtCopy_->setGeometry(TwipsRect(2280, 2880, 735, 285));
    txtCopy_->setFocusPolicy(Qt::NoFocus);
    txtCopy_->hide();

    connect(lblLink_, &ClickableLabel::clicked, this, &frmAbout::lblLink_Click);
    cmdOK_->setFocus();
}

void frmAbout::showEvent(QShowEvent* event) {
    // Centred on the screen by its outer frame, whose size is known only once the window
    // exists; Qt would centre it over the main window instead.
    if (!event->spontaneous()) {
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(),
                                 screen()->availableGeometry())
                 .topLeft());
    }
    QDialog::showEvent(event);
}

void frmAbout::Form_Load() {
    if (mainWindow_ != nullptr) {
        setWindowIcon(mainWindow_->windowIcon());
    }
    picIcon_->setPixmap(windowIcon().pixmap(kIconImageSize));
    lblVersion_->setText(VersionText(services_.ProgramVersion()));
}

void frmAbout::lblLink_Click() {
    const QString address = HomePageAddress();
    // The shell's owner is the main window, as the box may be gone by the time a browser
    // asks anything.
    if (services_.OpenAddress(mainWindow_, address)) {
        return;
    }
    txtCopy_->setText(address);
    txtCopy_->setSelection(0, static_cast<int>(address.size()));
    services_.CopySelection(*txtCopy_);
    // A copy request reports nothing, so only the clipboard itself can tell whether the
    // address is there to be pasted; telling the user it is when it is not leaves them
    // with nothing.
    const QString followUp =
        services_.ClipboardText() == address
            ? about_texts::kAddressCopied
            : about_texts::kPleaseOpenBefore + address + about_texts::kPleaseOpenAfter;
    services_.ShowMessage(this, about_texts::kBrowserFailed + about_texts::kLineBreak + followUp,
                          platform::MessageIcon::Warning);
}

void frmAbout::cmdOK_Click() {
    accept();
}

}  // namespace ploxen

/*
 * Builds the Qt About box from the shared design. BuildDesign creates each control in reading
 * order at its twip rectangle converted to pixels. Form_Load then copies the main window's icon
 * and fills in the version text. The constructor must run them in that order, because Form_Load
 * writes into picIcon_ and lblVersion_, which BuildDesign creates. A click on the link calls
 * about_box::OpenHomePage with the box itself as AboutBoxControls. showEvent centres the finished
 * window, and OK or Esc accepts it.
 */
#include "ui/qt/about_box/frm_about.h"

#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>

#include "platform/qt/qt_text.h"
#include "ui/common/about_box/about_texts.h"
#include "ui/qt/about_box/clickable_label.h"
#include "ui/qt/about_box/design_fonts.h"
#include "ui/qt/twips.h"

namespace ploxen {

namespace {

namespace design = about_box_design;
namespace texts = about_texts;
using platform::ToQString;

QColor ToQColor(const design::Rgb& rgb) { return {rgb.red, rgb.green, rgb.blue}; }

// Only the WindowText role of this widget's own palette copy changes, so sibling controls keep
// their colours.
void SetTextColour(QWidget& widget, const design::Rgb& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    widget.setPalette(palette);
}

// Without autoFillBackground, Qt would not paint the Window colour behind the widget.
void FillWith(QWidget& widget, const design::Rgb& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// Returns the label so that creating and setting it up fit in one expression. The text is centred
// across the width and kept at the top.
QLabel* MakeLabel(QLabel* label, const char* name, const Twips& geometry,
                  const design::DesignFont& font) {
    label->setObjectName(QLatin1String(name));
    label->setGeometry(ToQRect(geometry));
    label->setFont(ToQFont(font));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// The link as wide as its address in the face that stands in for the design's, centred on
// the box's width.
void FitLinkToItsText(QLabel& link) {
    // These are the metrics of the face Qt actually chose. For example, with an inside width of
    // 209 pixels, a 120-pixel address and a 6-pixel average character, PlaceLink gives a width of
    // 132 and a left edge of 38.
    const QFontMetrics metrics = link.fontMetrics();
    const design::LinkSpan span =
        design::PlaceLink(ToQSize(design::kInsideSize).width(),
                          metrics.horizontalAdvance(link.text()), metrics.averageCharWidth());
    // The height comes from the font rather than from kLblLink, so a taller substitute face is not
    // clipped.
    link.setGeometry(span.left, ToQRect(design::kLblLink).top(), span.width, metrics.height());
}

QFrame* MakeLine(QWidget* parent, const char* name, const Twips& geometry,
                 const design::Rgb& colour) {
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(ToQRect(geometry));
    FillWith(*line, colour);
    return line;
}

}  // namespace

// CustomizeWindowHint drops the default title-bar buttons, so only the title, the system menu and
// Close are shown. The fixed-size hint keeps the frame from being resized.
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
    setWindowTitle(ToQString(texts::kCaption));
    setFixedSize(ToQSize(design::kInsideSize));
    setModal(true);

    // Created top to bottom, the order a screen reader reads them in.
    lblTitle_ = MakeLabel(new QLabel(ToQString(platform::kProgramName), this), "lblTitle",
                          design::kLblTitle, design::kTitleFont);
    // Lets a long program name break onto further lines inside the title's tall rectangle.
    lblTitle_->setWordWrap(true);
    SetTextColour(*lblTitle_, design::kBlack);

    lblVersion_ = MakeLabel(new QLabel(ToQString(texts::kVersionUntilLoaded), this),
                            "lblVersion", design::kLblVersion, design::kVersionFont);

    lblDescription_ = MakeLabel(new QLabel(ToQString(texts::kCredit), this), "lblDescription",
                                design::kLblDescription, design::kDescriptionFont);
    SetTextColour(*lblDescription_, design::kBlack);

    lblLink_ = new ClickableLabel(this);
    // The font and the text are both set before FitLinkToItsText, because the measurement depends
    // on both.
    MakeLabel(lblLink_, "lblLink", design::kLblLink, design::kLinkFont);
    lblLink_->setText(ToQString(texts::kHomePage));
    FitLinkToItsText(*lblLink_);
    SetTextColour(*lblLink_, design::kLinkBlue);
    // Browsers give links a pointing hand; here the pointer stays the arrow it is
    // everywhere else in the box.
    lblLink_->setCursor(Qt::ArrowCursor);
    lblLink_->setAccessibleDescription(ToQString(texts::kLinkDescription));

    // The grey line sits directly above the white one: grey ends at 2580 twips, where white
    // begins.
    Line1_1_ = MakeLine(this, "Line1(1)", design::kLine1_1, design::kEtchGrey);
    Line1_0_ = MakeLine(this, "Line1(0)", design::kLine1_0, design::kWhite);

    picIcon_ = new QLabel(this);
    picIcon_->setObjectName(QStringLiteral("picIcon"));
    picIcon_->setGeometry(ToQRect(design::kPicIcon));
    picIcon_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picIcon_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FillWith(*picIcon_, design::kWhite);
    picIcon_->setAccessibleName(ToQString(texts::kIconName));

    cmdOK_ = new QPushButton(ToQString(texts::kOk), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(ToQRect(design::kCmdOK));
    // Enter presses OK wherever the focus is in the box.
    cmdOK_->setDefault(true);
    cmdOK_->setAccessibleDescription(ToQString(texts::kOkDescription));
    connect(cmdOK_, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    // Esc presses OK, as Enter does: the box has one button and it is also the cancel one.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc goes through click(), so cmdOK_Click runs the same way as for a mouse press.
    connect(escape, &QShortcut::activated, cmdOK_, &QPushButton::click);

    txtCopy_ = new QLineEdit(this);
    txtCopy_->setObjectName(QStringLiteral("txtCopy"));
    txtCopy_->setGeometry(ToQRect(design::kTxtCopy));
    // txtCopy never takes the focus and is never shown. It exists only so OpenHomePage can select
    // and copy the address.
    txtCopy_->setFocusPolicy(Qt::NoFocus);
    txtCopy_->hide();
    // Wraps txtCopy_ as the platform::TextBox that the shared OpenHomePage works through. The box
    // owns the wrapper.
    txtCopyBox_ = std::make_unique<platform::LineEditBox>(*txtCopy_);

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
        // Without a main window, the box keeps whatever icon it already has.
        setWindowIcon(mainWindow_->windowIcon());
    }
    constexpr QSize kIconImageSize{design::kIconImageSide, design::kIconImageSide};
    // Shows the box's icon at the design's 32-by-32 image size.
    picIcon_->setPixmap(windowIcon().pixmap(kIconImageSize));
    // Version 2.7, for example, reads "Version 2.07".
    lblVersion_->setText(ToQString(about_box::VersionText(services_.ProgramVersion())));
}

// Passing the box as the controls means the browser-failure warning is owned by the box, while the
// shell request is owned by the main window.
void frmAbout::lblLink_Click() { about_box::OpenHomePage(*this, services_); }

void frmAbout::cmdOK_Click() {
    // accept() ends the exec() started by RunModal.
    accept();
}

}  // namespace ploxen

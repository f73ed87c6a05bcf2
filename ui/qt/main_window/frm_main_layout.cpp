/*
 * Creates frmMain's widgets at their design positions, converted from twips, inside a fixed-size
 * central widget. It then links the tab order and adds the Program and Edit menus. BuildControls
 * must run before SetUpMainWindow, which sizes the window from that central widget and the menu
 * bar and centres it on its screen. Every control gets a Qt parent, so the window owns and deletes
 * them; the returned frmMainControls holds only pointers.
 */
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <limits>

#include "ui/qt/main_window/frm_main_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"
#include "resources/program_icon.h"
#include "ui/common/main_window/frm_main_design.h"
#include "ui/common/main_window/frm_main_texts.h"
#include "ui/qt/twips.h"
#include "ui/qt/main_window/unit_list.h"

namespace ploxen {

namespace design = main_window_design;
namespace captions = main_window_texts;

namespace {

// Creates the control as a child of the container and names it for tests. The geometry is relative
// to the container, so a frame's controls count from the frame's corner.
template <typename Control>
Control* Place(QWidget* container, const char* name, const Twips& geometry) {
    auto* control = new Control(container);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(ToQRect(geometry));
    return control;
}

// Without a description, the control's accessible description is set to an empty text.
void Describe(QWidget* control, std::string_view name, std::string_view description = {}) {
    control->setAccessibleName(platform::ToQString(name));
    control->setAccessibleDescription(platform::ToQString(description));
}

QGroupBox* PlaceFrame(QWidget* window, const char* name, const Twips& geometry,
                      std::string_view caption) {
    auto* frame = Place<QGroupBox>(window, name, geometry);
    frame->setTitle(platform::ToQString(caption));
    return frame;
}

QPushButton* PlaceButton(QWidget* window, const char* name, const Twips& geometry,
                         std::string_view caption) {
    auto* button = Place<QPushButton>(window, name, geometry);
    button->setText(platform::ToQString(caption));
    // Enter pressed on a focused button presses that button, as on any Windows form.
    button->setAutoDefault(true);
    return button;
}

QLineEdit* PlaceInputBox(QWidget* frame) {
    auto* box = Place<QLineEdit>(frame, "txtInput", design::kTxtInput);
    // Pasted text stays whole, however long.
    box->setMaxLength(std::numeric_limits<int>::max());
    // Every character must come as a key press for the key filter to judge; an input
    // method would hand over composed text, and a drop would bypass the filter.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setAcceptDrops(false);
    Describe(box, captions::kTxtInputName, captions::kTxtInputDescription);
    return box;
}

QLabel* PlaceOutputLabel(QWidget* frame) {
    auto* label = Place<QLabel>(frame, "lblOutput", design::kLblOutput);
    // Sunken and on the text ground, so that the result reads as a field.
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setBackgroundRole(QPalette::Base);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(3);
    // Plain text keeps a result such as "<1" from being read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    // The result cannot be selected with the mouse; the Edit menu's Copy copies it instead.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    Describe(label, captions::kLblOutputName);
    return label;
}

// Does what Place does, but for a UnitList, and also sets the list's screen-reader name and
// description.
UnitList* PlaceUnitList(QWidget* frame, const char* name, const Twips& geometry,
                        std::string_view accessibleName, std::string_view description) {
    auto* list = new UnitList(frame);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(ToQRect(geometry));
    Describe(list, accessibleName, description);
    return list;
}

// This box is never shown and never takes the focus. It only holds the selection that Copy hands
// to the clipboard, and its unlimited length keeps a long result whole.
QLineEdit* PlaceCopyBox(QWidget* window) {
    auto* box = Place<QLineEdit>(window, "txtCopy", design::kTxtCopy);
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setFocusPolicy(Qt::NoFocus);
    box->hide();
    return box;
}

// An empty shortcut leaves the item without one.
QAction* AddItem(QMenu* menu, const char* name, std::string_view caption,
                 const QKeySequence& shortcut = {}) {
    QAction* item = menu->addAction(platform::ToQString(caption));
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    return item;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, std::string_view caption) {
    QMenu* menu = bar->addMenu(platform::ToQString(caption));
    menu->setObjectName(QLatin1String(name));
    return menu;
}

void BuildMenus(QMenuBar* bar, frmMainControls& c) {
    c.mnuProgram = AddMenu(bar, "mnuProgram", captions::kMnuProgram);
    c.mnuAbout = AddItem(c.mnuProgram, "mnuAbout", captions::kMnuAbout);
    // The separator is kept and named so that tests find it like the items.
    c.mnusep = c.mnuProgram->addSeparator();
    c.mnusep->setObjectName(QStringLiteral("mnusep"));
    c.mnuExit = AddItem(c.mnuProgram, "mnuExit", captions::kMnuExit);

    c.mnuEdit = AddMenu(bar, "mnuEdit", captions::kMnuEdit);
    // frmMain hands these two shortcuts to MenuShortcutsFirst along with the focusable controls.
    c.mnuCopy =
        AddItem(c.mnuEdit, "mnuCopy", captions::kMnuCopy, QKeySequence(Qt::CTRL | Qt::Key_C));
    c.mnuPaste =
        AddItem(c.mnuEdit, "mnuPaste", captions::kMnuPaste, QKeySequence(Qt::CTRL | Qt::Key_V));
}

// Maps each tab stop of the design to its control; a stop not listed here gives nullptr.
QWidget* TabStopControl(const frmMainControls& c, design::TabStop stop) {
    switch (stop) {
        case design::TabStop::txtInput: return c.txtInput;
        case design::TabStop::cmdClear: return c.cmdClear;
        case design::TabStop::cmdConvert: return c.cmdConvert;
        case design::TabStop::cmdExit: return c.cmdExit;
        case design::TabStop::lstUnits0: return c.lstUnits.front();
        case design::TabStop::lstUnits1: return c.lstUnits.back();
    }
    return nullptr;
}

}  // namespace

frmMainControls BuildControls(QMainWindow& window) {
    // All controls stand on this fixed-size widget, not on the window itself, so the menu bar
    // stays above them and their positions count from below it.
    auto* inside = new QWidget(&window);
    inside->setFixedSize(ToQSize(design::kInsideSize));
    window.setCentralWidget(inside);

    frmMainControls c;
    c.fraInput = PlaceFrame(inside, "fraInput", design::kFraInput, captions::kFraInput);
    c.txtInput = PlaceInputBox(c.fraInput);
    c.lstUnits[0] = PlaceUnitList(c.fraInput, "lstUnits0", design::kLstUnits0,
                                  captions::kLstUnits0Name, captions::kLstUnits0Description);
    c.fraOutput = PlaceFrame(inside, "fraOutput", design::kFraOutput, captions::kFraOutput);
    c.lblOutput = PlaceOutputLabel(c.fraOutput);
    c.lstUnits[1] = PlaceUnitList(c.fraOutput, "lstUnits1", design::kLstUnits1,
                                  captions::kLstUnits1Name, captions::kLstUnits1Description);
    c.cmdClear = PlaceButton(inside, "cmdClear", design::kCmdClear, captions::kCmdClear);
    Describe(c.cmdClear, captions::kCmdClearName, captions::kCmdClearDescription);
    c.cmdConvert = PlaceButton(inside, "cmdConvert", design::kCmdConvert, captions::kCmdConvert);
    // Drawn as the window's default button; DefaultButton gives it the Enter key.
    c.cmdConvert->setDefault(true);
    Describe(c.cmdConvert, captions::kCmdConvertName, captions::kCmdConvertDescription);
    c.cmdExit = PlaceButton(inside, "cmdExit", design::kCmdExit, captions::kCmdExit);
    Describe(c.cmdExit, captions::kCmdExitName, captions::kCmdExitDescription);
    // txtCopy is not in the tab order.
    c.txtCopy = PlaceCopyBox(inside);

    // Chains the stops pairwise in kTabOrder's order. For stops A, B and C the calls are
    // setTabOrder(A, B), then setTabOrder(B, C); the first stop has no predecessor, so nothing is
    // called for it.
    QWidget* previous = nullptr;
    for (const design::TabStop stop : design::kTabOrder) {
        QWidget* control = TabStopControl(c, stop);
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }

    // QMainWindow::menuBar creates the bar on first use. The menus come after the controls.
    BuildMenus(window.menuBar(), c);
    return c;
}

// Expects BuildControls to have run, so that the central widget and menu bar decide the size.
void SetUpMainWindow(QMainWindow& window) {
    window.setWindowTitle(platform::ToQString(platform::kProgramName));
    window.setWindowIcon(ProgramIcon());
    // A fixed single border: no maximise button, and the size cannot change.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    // With SetFixedSize, the layout fixes the window at its size hint: the fixed central widget
    // plus the menu bar.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The menu bar's height is final only once the style has polished it.
    window.ensurePolished();
    // Activating the layout now resizes the window before it is shown, so size() below is already
    // final.
    window.layout()->activate();

    // Centres the window on its screen's available geometry, which leaves out taskbars. For
    // example, a 400×300 window on a 1920×1040 area at the origin is centred on (959, 519) and
    // moved to (760, 370).
    QRect placed(QPoint(), window.size());
    placed.moveCenter(window.screen()->availableGeometry().center());
    window.move(placed.topLeft());
}

}  // namespace ploxen

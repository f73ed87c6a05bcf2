#pragma once

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;

namespace ploxen {

class UnitList;

// frmMain's controls and menu items under their design names; the window owns them all.
struct frmMainControls {
    QGroupBox* fraInput = nullptr;
    QLineEdit* txtInput = nullptr;
    QGroupBox* fraOutput = nullptr;
    QLabel* lblOutput = nullptr;
    std::array<UnitList*, 2> lstUnits{};  // 0 the input unit, 1 the output unit
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdConvert = nullptr;
    QPushButton* cmdExit = nullptr;
    QLineEdit* txtCopy = nullptr;

    QMenu* mnuProgram = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnusep = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
};

// Creates every control and menu of frmMain in its place and in its start state, with
// its object name, tab order and the names a screen reader reads.
frmMainControls BuildControls(QMainWindow& window);

// Gives the window with its controls built the program's caption and icon, a fixed single
// border at the size of its controls, and its place in the middle of its screen.
void SetUpMainWindow(QMainWindow& window);

}  // namespace ploxen

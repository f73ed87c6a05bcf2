#pragma once

#include <QDialog>

#include "platform/services.h"

namespace ploxen {

// The About box. Built afresh for every showing: the constructor is its load step
// (icon from the main window, version text from the program's version numbers).
class frmAbout final : public QDialog {
    Q_OBJECT

public:
    frmAbout(platform::Services& services, QWidget* mainWindow);

private:
    platform::Services& services_;
    QWidget* mainWindow_;
};

}  // namespace ploxen

#pragma once

#include <QDialog>

#include "platform/qt/line_edit_box.h"
#include "platform/services.h"
#include "ui/common/about_box/about_commands.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ploxen {

class ClickableLabel;

// The About box. Built afresh for every showing: the constructor is its load step
// (icon from the main window, version text from the program's version numbers).
class frmAbout final : public QDialog,
                       public platform::ModalWindow,
                       private about_box::AboutBoxControls {
    Q_OBJECT

public:
    frmAbout(platform::Services& services, QWidget* mainWindow);

    void RunModal() override { exec(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildDesign();
    void Form_Load();
    void lblLink_Click();
    void cmdOK_Click();

    platform::TextBox& txtCopy() override { return *txtCopyBox_; }
    platform::OwnerWindow Box() override { return {.handle = static_cast<QWidget*>(this)}; }
    platform::OwnerWindow MainWindow() override { return {.handle = mainWindow_}; }

    platform::Services& services_;
    QWidget* mainWindow_;

    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblDescription_ = nullptr;
    ClickableLabel* lblLink_ = nullptr;
    QFrame* Line1_1_ = nullptr;
    QFrame* Line1_0_ = nullptr;
    QLabel* picIcon_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QLineEdit* txtCopy_ = nullptr;
    std::unique_ptr<platform::LineEditBox> txtCopyBox_;
};

}  // namespace ploxen

#pragma once

#include <QObject>
#include <initializer_list>

class QPushButton;
class QWidget;

namespace ploxen {

// Gives the window's default button (drawn as one by the layout) the Enter key, which Qt
// does only in dialogs: Enter pressed in any of the watched controls clicks the button
// and never reaches the control. A button with the focus still takes Enter for itself
// (autoDefault).
class DefaultButton final : public QObject {
public:
    DefaultButton(QPushButton& button, std::initializer_list<QWidget*> watched);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton& button_;
};

}  // namespace ploxen

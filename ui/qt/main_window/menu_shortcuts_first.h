#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <initializer_list>

class QWidget;

namespace ploxen {

// Lets the window's menu shortcuts win over the watched controls' own use of the same
// keys. A text box claims Ctrl+C and Ctrl+V for its own copy and paste before any
// shortcut runs (ShortcutOverride); here the claim is refused, so the menu item runs.
class MenuShortcutsFirst final : public QObject {
public:
    MenuShortcutsFirst(QObject* parent, QList<QKeySequence> shortcuts,
                       std::initializer_list<QWidget*> watched);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QKeySequence> shortcuts_;
};

}  // namespace ploxen

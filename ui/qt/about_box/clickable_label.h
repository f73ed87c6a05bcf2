#pragma once

#include <QLabel>

namespace ploxen {

// A label with a Click: the left button pressed and released over it. It takes no focus,
// so only the mouse can click it.
class ClickableLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace ploxen

#pragma once
// The page button of the diagram page: shows the current page number over a picture with a
// normal, a hover and a pressed look. The left mouse button asks for the previous page, any
// other button for the next one.

#include <QString>
#include <QWidget>

namespace mako68 {

class PageButton : public QWidget {
    Q_OBJECT
public:
    explicit PageButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

    QSize sizeHint() const override;

signals:
    void previousRequested();
    void nextRequested();
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString caption_;
    bool pressed_ = false;
    bool hover_ = false;
};

}  // namespace mako68

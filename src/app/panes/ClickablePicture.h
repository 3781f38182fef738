#pragma once
// A picture or caption that acts as a button: the side pane's icons and their labels. It
// reports its command name, which several controls may share (ImgT2(0) and ImgT2(1) both run
// ImgT2).

#include <QLabel>

namespace mako68 {

class ClickablePicture : public QLabel {
    Q_OBJECT
public:
    ClickablePicture(const QString& objectName, const QString& commandName,
                     QWidget* parent = nullptr);
    const QString& CommandName() const { return commandName_; }

signals:
    void Clicked(const QString& commandName);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString commandName_;
};

}  // namespace mako68

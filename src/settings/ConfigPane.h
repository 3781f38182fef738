#pragma once
// One pane of the settings window: a title on top, its controls, and at the bottom the "确 定"
// button; some panes also have a close picture in the top right corner. Panes share the spot
// beside the menu and the one shown lies in front.

#include <QString>

#include "presentation/GradientPanel.h"

class QPushButton;
class QVBoxLayout;

namespace mako68 {

class ClickablePicture;

class ConfigPane : public GradientPanel {
    Q_OBJECT
public:
    // `index` is the pane's number, its object name PedP(index).
    ConfigPane(int index, const QString& title, QWidget* parent);

    int Index() const { return index_; }
    // Where the pane's own controls go, between title and button row.
    QVBoxLayout* Body() const { return body_; }

    // The "确 定" button, named `name`.
    QPushButton* AddOkButton(const QString& name);
    // The close picture (tooltip "关闭本窗口"), named `name`: it only hides the pane.
    ClickablePicture* AddCloseImage(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int index_;
    ClickablePicture* close_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    QVBoxLayout* outer_ = nullptr;
};

}  // namespace mako68

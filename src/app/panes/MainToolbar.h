#pragma once
// The toolbar `Tbar`: eight buttons with captions under their icons; four of them carry a
// button menu. A click on a button's own part runs its key, a menu entry runs the entry's key.

#include <QString>
#include <QToolBar>
#include <vector>

class QToolButton;

namespace mako68 {

struct ToolbarEntry {
    QString caption;
    QString key;
    bool checkable = false;  // a setting shown with a check mark
};

struct ToolbarButton {
    QString caption;
    QString key;
    QString tooltip;
    QString icon;  // resource name under :/icons
    std::vector<ToolbarEntry> menu;
};

// The eight buttons in their order.
const std::vector<ToolbarButton>& ToolbarButtons();

class MainToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit MainToolbar(QWidget* parent = nullptr);

    // The button of a key (its objectName is the key); nullptr when there is none.
    QToolButton* Button(const QString& key) const;
    // Shows a checkable menu entry's setting.
    void SetChecked(const QString& key, bool checked);

signals:
    // The key of the button or menu entry chosen.
    void KeyTriggered(const QString& key);
};

}  // namespace mako68

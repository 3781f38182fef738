#pragma once
// The about window "关于 ...": picture, title, version and six information lines on the banded
// background, closed by "确定".

#include <QWidget>

#include "platform/widgets/WinColor.h"

class QLabel;

namespace mako68 {

struct AboutVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

class frmAbout : public QWidget {
    Q_OBJECT
public:
    frmAbout(const QString& applicationTitle, AboutVersion version, WinColor colorA,
             WinColor colorB, QWidget* parent = nullptr);

    QString TitleText() const;
    QString VersionLabel() const;
    QStringList InformationLines() const;

private:
    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QList<QLabel*> lbls_;
};

}  // namespace mako68

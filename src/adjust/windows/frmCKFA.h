#pragma once
// The reference window: the pages of the plan as it stood when the adjustment opened, listed in
// the grid Gf with their pieces per part and drawn on PT; "确定" hands the selected page to the
// adjustment window, "放弃" closes. Modeless, fixed-size, centred over the adjustment window;
// deletes itself when closed.

#include <QWidget>
#include <vector>

#include "adjust/AdjustSession.h"
#include "adjust/ReferencePages.h"
#include "adjust/windows/AdjustHost.h"

class QLabel;
class QScrollBar;
class QTableWidget;

namespace mako68 {

class GradientPanel;
class PageCanvas;

class frmCKFA : public QWidget {
    Q_OBJECT
public:
    frmCKFA(const AdjustSession& session, const AdjustHost& host, QWidget* parent = nullptr);

    int currentPage() const { return page_; }  // DJY
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const ReferencePage& page(int r) const { return pages_[r - 1]; }
    PageCanvas* PT() const { return pt_; }
    QTableWidget* Gf() const { return gf_; }
    template <class T>
    T* control(const char* name) const {
        return findChild<T*>(QString::fromLatin1(name));
    }

    // DispCkFa: shows reference page r (outside 1..R nothing).
    void ShowPage(int r);
    void Choose();  // 确定

signals:
    void chosen(const ReferencePage& page);

private:
    void BuildLayout(const AdjustHost& host);

    const AdjustSheet sheet_;
    std::vector<ReferencePage> pages_;
    int page_ = 0;
    GradientPanel* pedCK_ = nullptr;
    PageCanvas* pt_ = nullptr;
    QTableWidget* gf_ = nullptr;
    QScrollBar* selDjy_ = nullptr;
};

}  // namespace mako68

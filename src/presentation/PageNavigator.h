#pragma once
// Page navigation of the diagram page. The current page is the number in the page button's
// caption and nothing else, as the page labels show it; a change wraps around at both ends.
// QtCore only, so it is tested without a window.

#include <QString>

namespace mako68 {

class PageNavigator {
public:
    explicit PageNavigator(int pageCount = 0);

    // The plan's page count (PageCount); the captions are left as they are.
    void setPageCount(int pageCount);
    int pageCount() const { return pageCount_; }

    // What a finished calculation does: the page button reads "1", the label "第 1 页".
    void reset();

    // The number in the page button's caption (a leading blank and any tail ignored).
    int currentPage() const;

    // Previous page: left mouse button on the page button, click on "前页".
    // Next page: any other mouse button, click on "后页".
    // Both write the new caption and return the page to draw, or 0 when the plan has no pages.
    int previous();
    int next();
    int press(bool leftButton) { return leftButton ? previous() : next(); }

    QString pageButtonCaption() const { return caption_; }  // Ppage
    QString pagesCaption() const { return pages_; }         // Pages: "第 2 页"

    // GjY: "共 5 页".
    static QString PageCountCaption(int pageCount);

private:
    int turnTo(int page);

    int pageCount_;
    QString caption_;
    QString pages_;
};

}  // namespace mako68

/*
 * Keeps the current page only as caption text. It turns pages by parsing that caption, stepping
 * with wrap-around, and rewriting both captions.
 */
#include "presentation/PageNavigator.h"

#include "core/NumberText.h"

namespace mako68 {

using namespace Qt::Literals::StringLiterals;

PageNavigator::PageNavigator(int pageCount) : pageCount_(pageCount) {
    reset();
}

void PageNavigator::setPageCount(int pageCount) {
    pageCount_ = pageCount;
}

void PageNavigator::reset() {
    caption_ = u"1"_s;
    pages_ = u"第 1 页"_s;
}

int PageNavigator::currentPage() const {
    return static_cast<int>(ParseLeadingNumber(caption_.toStdString()));
}

int PageNavigator::previous() {
    const int page = currentPage() - 1;
    // A caption left beyond a plan that has since shrunk also lands on the last page.
    return turnTo(page < 1 || page > pageCount_ ? pageCount_ : page);
}

int PageNavigator::next() {
    const int page = currentPage() + 1;
    return turnTo(page > pageCount_ || page < 1 ? 1 : page);
}

int PageNavigator::turnTo(int page) {
    // With no pages, the captions stay as they are and 0 means there is nothing to draw.
    if (pageCount_ < 1) return 0;
    caption_ = QString::fromStdString(NumberWithLeadingBlank(page));
    pages_ = u"第"_s + caption_ + u" 页"_s;
    return page;
}

QString PageNavigator::PageCountCaption(int pageCount) {
    return u"共"_s + QString::fromStdString(NumberWithLeadingBlank(pageCount)) + u" 页"_s;
}

}  // namespace mako68

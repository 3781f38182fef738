/*
 * Checks PageNavigator, which holds a page count and a current page. It turns pages forward and
 * back, wrapping at both ends, and builds the captions for the page button and the page labels.
 */
#include <gtest/gtest.h>

#include "presentation/PageNavigator.h"

namespace mako68 {
namespace {

// Previous and next, plus a press of the left button, which goes back, or the right button, which
// goes forward.
enum class Move { Previous, Next, LeftButton, RightButton };

struct WrapCase {
    int pageCount;
    int from;
    Move move;
    int expected;
};

const WrapCase kWrapCases[] = {
    {5, 5, Move::Next, 1},
    {5, 5, Move::RightButton, 1},
    {5, 1, Move::Previous, 5},
    {5, 1, Move::LeftButton, 5},
    {5, 3, Move::Next, 4},
    {5, 3, Move::Previous, 2},
    {1, 1, Move::Next, 1},
    {1, 1, Move::Previous, 1},
    // A caption left beyond a plan that has since shrunk to 3 pages.
    {3, 8, Move::Previous, 3},
    {3, 8, Move::Next, 1},
};

// Performs one move and returns the page it reports; -1 is not reached for the four values listed.
int Apply(PageNavigator& nav, Move move) {
    switch (move) {
        case Move::Previous:
            return nav.previous();
        case Move::Next:
            return nav.next();
        case Move::LeftButton:
            return nav.press(true);
        case Move::RightButton:
            return nav.press(false);
    }
    return -1;
}

TEST(PageNavigator, WrapsAtBothEnds) {
    for (const WrapCase& c : kWrapCases) {
        SCOPED_TRACE(testing::Message() << "N=" << c.pageCount << " from " << c.from << " move "
                                        << static_cast<int>(c.move));
        // The count is raised to 100 for the walk and then lowered, which leaves a current page
        // past the count, such as 8 of 3.
        PageNavigator nav(c.pageCount);
        nav.setPageCount(100);
        while (nav.currentPage() != c.from) nav.next();  // walk there as the user would
        nav.setPageCount(c.pageCount);
        // From 8 of 3, previous gives 3 and next gives 1, so a page past the end counts as past
        // the last page.
        EXPECT_EQ(Apply(nav, c.move), c.expected);
        EXPECT_EQ(nav.currentPage(), c.expected);
    }
}

// Page 1 has no leading blank in the button caption while page 2 shows " 2"; the 第 N 页 caption has
// a single blank on each side.
TEST(PageNavigator, CaptionsCarryTheLeadingBlank) {
    PageNavigator nav(5);
    EXPECT_EQ(nav.pageButtonCaption(), QStringLiteral("1"));
    EXPECT_EQ(nav.pagesCaption(), QStringLiteral("第 1 页"));
    EXPECT_EQ(nav.next(), 2);
    EXPECT_EQ(nav.pageButtonCaption(), QStringLiteral(" 2"));
    EXPECT_EQ(nav.pagesCaption(), QStringLiteral("第 2 页"));
    nav.reset();
    EXPECT_EQ(nav.pageButtonCaption(), QStringLiteral("1"));
    EXPECT_EQ(nav.pagesCaption(), QStringLiteral("第 1 页"));
    EXPECT_EQ(PageNavigator::PageCountCaption(5), QStringLiteral("共 5 页"));
    EXPECT_EQ(PageNavigator::PageCountCaption(12), QStringLiteral("共 12 页"));
}

// With zero pages both moves return 0, and the button still reads 1.
TEST(PageNavigator, NoPlanNoPage) {
    PageNavigator nav(0);
    EXPECT_EQ(nav.next(), 0);
    EXPECT_EQ(nav.previous(), 0);
    EXPECT_EQ(nav.pageButtonCaption(), QStringLiteral("1"));
}

}  // namespace
}  // namespace mako68

// A row of controls that goes on in a new line where the window is too narrow for it.
#include "ui/FlowLayout.h"

#include <algorithm>

#include <QWidget>

namespace gangflur {

// Places the items left to right at their hinted sizes and starts a new line when the next one
// would pass the right edge. Arrange does this walk both for heightForWidth, which only measures,
// and for setGeometry, which also moves the items, so the height reported and the lines placed
// follow one rule. The layout owns the items in fItems and deletes those still there when it is
// destroyed.
TFlowLayout::TFlowLayout(QWidget* parent, int spacing) : QLayout(parent), fSpacing(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

TFlowLayout::~TFlowLayout() {
    // takeAt unlinks the first item before it is deleted and returns null once the list is empty,
    // which ends the loop.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void TFlowLayout::addItem(QLayoutItem* item) {
    fItems.push_back(item);
}

QLayoutItem* TFlowLayout::itemAt(int index) const {
    return index >= 0 && index < fItems.size() ? fItems[index] : nullptr;
}

QLayoutItem* TFlowLayout::takeAt(int index) {
    return index >= 0 && index < fItems.size() ? fItems.takeAt(index) : nullptr;
}

int TFlowLayout::heightForWidth(int width) const {
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize TFlowLayout::minimumSize() const {
    QSize least;
    for (const QLayoutItem* item : fItems) {
        least = least.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize TFlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : fItems) {
        if (item->isEmpty()) {
            continue;
        }
        width += (width > 0 ? fSpacing : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    return QSize(width, height);
}

void TFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int TFlowLayout::Arrange(const QRect& rect, bool place) const {
    int x = rect.x();
    int y = rect.y();
    int lineHeight = 0;
    for (QLayoutItem* item : fItems) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        // An item wider than the rectangle stays at the start of its line, as wrapping there would
        // only add a gap. right() is x + width - 1, hence the + 1. In width 100 with spacing 6,
        // items 40 wide start at 0 and 46; the third would end at 92 + 40 = 132 and wraps.
        if (x > rect.x() && x + hint.width() > rect.right() + 1) {
            x = rect.x();
            y += lineHeight + fSpacing;
            lineHeight = 0;
        }
        if (place) {
            item->setGeometry(QRect(QPoint(x, y), hint));
        }
        x += hint.width() + fSpacing;
        lineHeight = std::max(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y();
}

} // namespace gangflur

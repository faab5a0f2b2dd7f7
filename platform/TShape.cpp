// A window-less control that draws a circle with a pen and a brush inside its box.
#include "platform/TShape.h"

#include <algorithm>

#include <QPainter>

namespace gangflur {

TShape::TShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(65, 65);
}

void TShape::SetBrushColor(const QColor& color) {
    fBrushColor = color;
    update();
}

void TShape::SetBox(int left, int top, int width, int height) {
    setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

QRect TShape::CircleRect() const {
    const int diameter = std::min(width(), height());
    return {(width() - diameter) / 2, 0, diameter, diameter};
}

void TShape::paintEvent(QPaintEvent* /*event*/) {
    const QRect circle = CircleRect();
    if (circle.width() <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(fPenColor, 1));
    painter.setBrush(fBrushColor);
    // The outline lies on the square's inner border, as with a 1-pixel pen on a bitmap.
    painter.drawEllipse(circle.adjusted(0, 0, -1, -1));
}

} // namespace gangflur

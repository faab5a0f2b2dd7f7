// A window-less control that draws a circle with a pen and a brush inside its box.
#pragma once

#include <QColor>
#include <QWidget>

namespace gangflur {

class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

    QColor PenColor() const { return fPenColor; }
    QColor BrushColor() const { return fBrushColor; }
    void SetBrushColor(const QColor& color);

    // The box; a negative height is taken as 0.
    void SetBox(int left, int top, int width, int height);

    // The circle's bounding square inside the box: diameter min(width, height), centred
    // horizontally, at the top.
    QRect CircleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fPenColor = Qt::black;
    QColor fBrushColor = Qt::white;
};

} // namespace gangflur

// A row of controls that goes on in a new line where the window is too narrow for it.
#pragma once

#include <QLayout>
#include <QList>

namespace gangflur {

class TFlowLayout : public QLayout {
public:
    explicit TFlowLayout(QWidget* parent = nullptr, int spacing = 6);
    ~TFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(fItems.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in the rectangle's width; only measures unless `place`.
    int Arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> fItems;
    int fSpacing;
};

} // namespace gangflur

// Modal message boxes with one "OK": the program's own messages and the error report.
#include "platform/MessageBox.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>

#include "platform/Guard.h"
#include "platform/Screen.h"

namespace gangflur {

namespace {

std::function<void(const TMessageBoxRequest&)> gResponder;

void RunBox(const TMessageBoxRequest& request) {
    if (gResponder) {
        gResponder(request);
        return;
    }
    if (ApplicationTerminated()) {
        return;
    }

    QDialog box;
    box.setWindowTitle(QApplication::applicationName());
    box.setModal(true);

    auto* row = new QHBoxLayout;
    if (request.kind == TMessageKind::Error) {
        auto* icon = new QLabel(&box);
        const int extent = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        icon->setPixmap(box.style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(extent));
        icon->setAlignment(Qt::AlignTop);
        row->addWidget(icon);
    }
    auto* label = new QLabel(&box);
    label->setTextFormat(Qt::PlainText);
    // Lines longer than half the screen's width wrap there; shorter ones stay whole.
    const int wrapWidth = std::max(PrimaryScreenWidth() / 2, 100);
    label->setText(WrappedForBox(request.text, label->font(), wrapWidth));
    row->addWidget(label, 1);

    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* column = new QVBoxLayout(&box);
    column->addLayout(row);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);

    box.adjustSize();
    PlaceWhenFirstShown(&box);
    box.exec();
}

} // namespace

QString WrappedForBox(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    QStringList shown;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (metrics.horizontalAdvance(line) <= width) {
            shown << line;
            continue;
        }
        QTextLayout layout(line, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
            part.setLineWidth(width);
            // The spaces a line was broken at end it unseen.
            QString piece = line.mid(part.textStart(), part.textLength());
            while (piece.size() > 1 && piece.back().isSpace()) {
                piece.chop(1);
            }
            shown << piece;
        }
        layout.endLayout();
    }
    return shown.join(QLatin1Char('\n'));
}

void ShowMessageBox(const QString& text) {
    RunBox({text, TMessageKind::Information});
}

void ShowErrorBox(const QString& text) {
    RunBox({text, TMessageKind::Error});
}

void SetMessageBoxResponder(std::function<void(const TMessageBoxRequest&)> responder) {
    gResponder = std::move(responder);
}

} // namespace gangflur

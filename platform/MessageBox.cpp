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

#include "platform/Screen.h"
#include "platform/Termination.h"

namespace gangflur {

namespace {

std::function<void(const TMessageBoxRequest&)> gResponder;

// What a window manager's title bar takes beside its title: the buttons and the icon.
constexpr int TitleBarButtonsRoom = 140;

// A modal box centred on its screen with the text and a row of buttons; the last one is the
// default, chosen also by Esc and the close button. Returns the index of the chosen button.
std::size_t RunBox(const TMessageBoxRequest& request, const QStringList& buttons,
                   QWidget* parent = nullptr) {
    QDialog box(parent);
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

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    std::size_t chosen = buttons.size() - 1;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        auto* button = new QPushButton(buttons[i], &box);
        const bool isDefault = i == buttons.size() - 1;
        // Enter presses the default button, even while another one has the focus.
        button->setAutoDefault(isDefault);
        button->setDefault(isDefault);
        // The guard shows its failures in this box, so the box's own handler does not go
        // through it; it cannot throw.
        QObject::connect(button, &QPushButton::clicked, &box, [&box, &chosen, i]() noexcept {
            chosen = static_cast<std::size_t>(i);
            box.accept();
        });
        buttonRow->addWidget(button);
        if (isDefault) {
            button->setFocus();
        }
    }
    buttonRow->addStretch();

    auto* column = new QVBoxLayout(&box);
    column->addLayout(row);
    column->addLayout(buttonRow);
    column->setSizeConstraint(QLayout::SetFixedSize);
    // At least as wide as its title and the frame's buttons beside it: the box of a short
    // message, "Ziel erreicht", showed its frame without a title.
    const QMargins margins = column->contentsMargins();
    label->setMinimumWidth(QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) +
                           TitleBarButtonsRoom - margins.left() - margins.right());

    box.adjustSize();
    PlaceWhenFirstShown(&box);
    if (box.exec() != QDialog::Accepted) {
        return buttons.size() - 1;
    }
    return chosen;
}

void RunMessageBox(const TMessageBoxRequest& request) {
    if (gResponder) {
        gResponder(request);
        return;
    }
    if (ApplicationTerminated()) {
        return;
    }
    RunBox(request, {QStringLiteral("OK")});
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
    RunMessageBox({text, TMessageKind::Information});
}

void ShowErrorBox(const QString& text) {
    RunMessageBox({text, TMessageKind::Error});
}

bool AskQuestion(const QString& text, const QString& yes, const QString& no, QWidget* parent) {
    if (ApplicationTerminated()) {
        return false;
    }
    return RunBox({text, TMessageKind::Information}, {yes, no}, parent) == 0;
}

void SetMessageBoxResponder(std::function<void(const TMessageBoxRequest&)> responder) {
    gResponder = std::move(responder);
}

} // namespace gangflur

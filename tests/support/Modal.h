// Answering the modal windows a command opens: a step run on the one in front once it is there.
#pragma once

#include <functional>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace gangflur::testing {

// Runs `step` on the modal window in front once it is there and `wanted` accepts it (any modal
// window without a test): a dialog opened by the command that runs next.
inline void WhenModal(std::function<void(QWidget&)> step,
                      std::function<bool(QWidget&)> wanted = {}) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, step, wanted] {
        QWidget* front = QApplication::activeModalWidget();
        if (front != nullptr && (!wanted || wanted(*front))) {
            timer->stop();
            timer->deleteLater();
            step(*front);
        }
    });
    timer->start(20);
}

// The window's button with this text (mnemonic included), or null.
inline QPushButton* ButtonNamed(QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

} // namespace gangflur::testing

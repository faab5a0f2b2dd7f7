// The settings dialog TForm3: cell size, board dimensions, delay and start percentage.
#pragma once

#include <QDialog>

#include "core/Host.h"
#include "platform/TSpinEdit.h"

class QLabel;
class QPushButton;

namespace gangflur {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(THost& host, QWidget* parent);

    // "Weitere Einstellungen ...": fills the fields from the settings, the start percentage
    // always with 50, and shows the dialog modally.
    void Open();
    // "Ok": applies the fields, repaints the board and closes the dialog.
    void Button1Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    TSpinEdit* SpinEdit1 = nullptr; // "Breite und Höhe der Felder"
    TSpinEdit* SpinEdit2 = nullptr; // "Anzahl der Reihen"
    TSpinEdit* SpinEdit3 = nullptr; // "Anzahl der Spalten"
    TSpinEdit* SpinEdit4 = nullptr; // "Verzögerung"
    TSpinEdit* SpinEdit6 = nullptr; // "Suche beginnen mit Prozent"
    QPushButton* Button1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    THost& fHost;
};

} // namespace gangflur

// The settings dialog TForm3: cell size, board dimensions, delay and start percentage.
#include "ui/Unit3.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/Commands.h"
#include "platform/Guard.h"
#include "platform/Screen.h"

namespace gangflur {

namespace {

// The settings dialog lays out five labelled number fields from one table and hands their values
// to the program in one go. Open copies the current settings into the fields and blocks until the
// dialog closes. Nothing is written back while the user types: Button1Click gathers all fields
// into a TSettings, and ApplySettings passes it on with the host before the dialog accepts.
struct TFieldLayout {
    const char* label;
    int y;
    std::int32_t minValue;
    std::int32_t maxValue;
    std::int32_t designValue;
};

// The constructor pairs these rows by position with its arrays of labels and fields, so all three
// must keep the same order and length. The fifth row belongs to SpinEdit6.
constexpr TFieldLayout FieldLayouts[] = {
    {"Breite und Höhe der Felder", 20, 1, 30, 16},   {"Anzahl der Reihen", 60, 1, 500, 40},
    {"Anzahl der Spalten", 100, 1, 500, 60},         {"Verzögerung", 140, -1, 500, 10},
    {"Suche beginnen mit Prozent", 180, 10, 80, 50},
};

} // namespace

TForm3::TForm3(THost& host, QWidget* parent) : QDialog(parent), fHost(host) {
    setWindowTitle(QStringLiteral("Einstellungen"));
    setModal(true);
    resize(369, 305);
    PlaceWhenFirstShown(this);

    QFont labelFont = font();
    labelFont.setPixelSize(13);
    QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    TSpinEdit** fields[] = {&SpinEdit1, &SpinEdit2, &SpinEdit3, &SpinEdit4, &SpinEdit6};
    for (std::size_t i = 0; i < std::size(FieldLayouts); ++i) {
        const TFieldLayout& place = FieldLayouts[i];
        QLabel* label = new QLabel(QString::fromUtf8(place.label), this);
        label->setFont(labelFont);
        label->move(10, place.y);
        label->adjustSize();
        *labels[i] = label;
        auto* field = new TSpinEdit(place.minValue, place.maxValue, this);
        field->setGeometry(216, place.y, 121, 22);
        field->SetValue(place.designValue);
        *fields[i] = field;
    }
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setGeometry(136, 224, 75, 25);
    Button1->setDefault(false);
    Button1->setAutoDefault(true); // Enter presses it while it has the focus
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));

    // The chain puts "Ok" before the start percentage, which creation order alone would not do.
    setTabOrder(SpinEdit1, SpinEdit2);
    setTabOrder(SpinEdit2, SpinEdit3);
    setTabOrder(SpinEdit3, SpinEdit4);
    setTabOrder(SpinEdit4, Button1);
    setTabOrder(Button1, SpinEdit6);
}

void TForm3::Open() {
    SpinEdit1->SetValue(FieldSize);
    SpinEdit2->SetValue(MaxRow);
    SpinEdit3->SetValue(MaxCol);
    SpinEdit4->SetValue(Delay);
    SpinEdit6->SetValue(50);
    SpinEdit1->setFocus();
    exec();
}

void TForm3::Button1Click() {
    TSettings settings;
    settings.fieldSize = SpinEdit1->Value();
    settings.maxRow = SpinEdit2->Value();
    settings.maxCol = SpinEdit3->Value();
    settings.delay = SpinEdit4->Value();
    settings.wallPercent = SpinEdit6->Value();
    // Applied before accept, so an exception here leaves the dialog open with its values.
    ApplySettings(fHost, settings);
    accept();
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    // "Ok" is neither a default nor a cancel button: Enter and Esc do not close the dialog.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // QDialog's own handler would reject on Esc, and on Enter press the autoDefault button
        // even from a number field.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace gangflur

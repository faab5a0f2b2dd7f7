// The projector palette: every mark stands out against white by at least 3:1 and the marks stay
// apart for readers with red-green colour blindness; the program's own palette is untouched.
#include <array>
#include <cmath>

#include <QtTest>

#include "platform/BoardPalette.h"

using namespace gangflur;

namespace {

using TVector = std::array<double, 3>;

// sRGB to linear light.
TVector Linear(const QColor& colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return {channel(colour.red()), channel(colour.green()), channel(colour.blue())};
}

double Luminance(const TVector& rgb) {
    return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

// WCAG's contrast ratio against white.
double ContrastToWhite(const QColor& colour) {
    return 1.05 / (Luminance(Linear(colour)) + 0.05);
}

// What a reader without red or without green cones sees, after Machado, Oliveira and Fernandes
// (2009), at full severity, in linear light.
using TMatrix = std::array<TVector, 3>;
const TMatrix Protanopia{{{0.152286, 1.052583, -0.204868},
                          {0.114503, 0.786281, 0.099216},
                          {-0.003882, -0.048116, 1.051998}}};
const TMatrix Deuteranopia{{{0.367322, 0.860646, -0.227968},
                            {0.280085, 0.672501, 0.047413},
                            {-0.011820, 0.042940, 0.968881}}};
const TMatrix Unchanged{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// CIE L*a*b* of linear sRGB under D65.
TVector Lab(const TVector& rgb) {
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The colour difference (CIE76) of two colours as the reader sees them.
double Difference(const QColor& a, const QColor& b, const TMatrix& vision) {
    const auto seen = [&](const QColor& colour) {
        const TVector rgb = Linear(colour);
        TVector out{};
        for (std::size_t i = 0; i < 3; ++i) {
            const double v = vision[i][0] * rgb[0] + vision[i][1] * rgb[1] + vision[i][2] * rgb[2];
            out[i] = std::clamp(v, 0.0, 1.0);
        }
        return Lab(out);
    };
    const TVector la = seen(a);
    const TVector lb = seen(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

} // namespace

class BoardPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void theProgramsOwnColoursStay() {
        const TBoardPalette& own = StandardPalette();
        QCOMPARE(own.Of(cellOpen), QColor(255, 255, 255));
        QCOMPARE(own.Of(cellWall), QColor(0, 0, 0));
        QCOMPARE(own.Of(cellVisited), QColor(0, 255, 255));
        QCOMPARE(own.Of(cellDeadEnd), QColor(255, 0, 0));
        QCOMPARE(own.ball, QColor(255, 0, 255));
        QCOMPARE(own.Of(cellWaiting), QColor(255, 255, 0));
    }

    void everyMarkStandsOutAgainstWhite() {
        const TBoardPalette& projector = ProjectorPalette();
        for (const QColor& mark :
             {projector.visited, projector.deadEnd, projector.ball, projector.waiting}) {
            QVERIFY2(ContrastToWhite(mark) >= 3.0, qPrintable(mark.name()));
        }
        // The program's own aqua is what fails on a projector.
        QVERIFY(ContrastToWhite(StandardPalette().visited) < 1.3);
        QCOMPARE(projector.Of(cellOpen), QColor(255, 255, 255));
        QCOMPARE(projector.Of(cellWall), QColor(0, 0, 0));
    }

    // The way, what was given up, and the ball on either: clearly apart (a difference of 30 is
    // far beyond the 2 or 3 that can just be told apart) for every reader.
    void theMarksStayApartForRedGreenColourBlindness() {
        const TBoardPalette& projector = ProjectorPalette();
        const std::pair<QColor, QColor> pairs[] = {
            {projector.visited, projector.deadEnd}, {projector.ball, projector.visited},
            {projector.ball, projector.deadEnd},    {projector.ball, projector.open},
            {projector.waiting, projector.visited}, {projector.waiting, projector.deadEnd},
            {projector.waiting, projector.open}};
        for (const TMatrix* vision : {&Unchanged, &Protanopia, &Deuteranopia}) {
            for (const auto& [a, b] : pairs) {
                QVERIFY2(Difference(a, b, *vision) >= 30, qPrintable(a.name() + " " + b.name()));
            }
        }
        // Every two states of a cell in the lab, and the ring where its search stands.
        const std::pair<const char*, QColor> states[] = {
            {"offen", projector.open},          {"Wand", projector.wall},
            {"auf dem Weg", projector.visited}, {"erledigt", projector.deadEnd},
            {"wartet", projector.waiting},      {"Ring", projector.ring}};
        for (const TMatrix* vision : {&Unchanged, &Protanopia, &Deuteranopia}) {
            for (std::size_t i = 0; i < std::size(states); ++i) {
                for (std::size_t k = i + 1; k < std::size(states); ++k) {
                    const double difference =
                        Difference(states[i].second, states[k].second, *vision);
                    QVERIFY2(difference >= 30, qPrintable(QStringLiteral("%1 and %2: %3")
                                                              .arg(states[i].first)
                                                              .arg(states[k].first)
                                                              .arg(difference)));
                }
            }
        }
        // The way and what waits differ in brightness too: 1.5 times in luminance at least.
        const double way = Luminance(Linear(projector.visited)) + 0.05;
        const double waiting = Luminance(Linear(projector.waiting)) + 0.05;
        QVERIFY2(std::max(way, waiting) / std::min(way, waiting) >= 1.5,
                 qPrintable(QString::number(std::max(way, waiting) / std::min(way, waiting))));
        // The program's own red and aqua come close for a reader without red cones.
        QVERIFY(Difference(StandardPalette().visited, StandardPalette().deadEnd, Protanopia) <
                Difference(projector.visited, projector.deadEnd, Protanopia));
    }
};

QTEST_GUILESS_MAIN(BoardPaletteTest)
#include "BoardPaletteTest.moc"

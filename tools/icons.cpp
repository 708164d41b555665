// Draws the programs' icons: a rounded square in the program's colour with a
// picture of what it solves and the number of its lab work, the number in
// its window title. Run by make_icons.sh; the images it writes are committed
// under packaging/icons/<size>x<size>/<program>.png and installed into the
// hicolor icon theme.

#include <cmath>
#include <cstdio>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const double kPi = 3.14159265358979323846;

// Everything is drawn in a 256 × 256 box; the painter scales it.
using Motif = std::function<void(QPainter&)>;

QPen stroke(const QColor& colour, double width = 12)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The polyline of y(x) for x from x0 to x1 in box coordinates.
QPainterPath graph(double x0, double x1, const std::function<double(double)>& y)
{
    QPainterPath path;
    const int steps = 96;
    for (int k = 0; k <= steps; ++k) {
        const double x = x0 + (x1 - x0) * k / steps;
        if (k == 0)
            path.moveTo(x, y(x));
        else
            path.lineTo(x, y(x));
    }
    return path;
}

void axes(QPainter& p)
{
    p.setPen(stroke(QColor(255, 255, 255, 150), 6));
    p.drawLine(QPointF(44, 36), QPointF(44, 204));
    p.drawLine(QPointF(44, 204), QPointF(220, 204));
}

// Nodes of a table and the polynomial through them.
void approximation(QPainter& p)
{
    axes(p);
    auto f = [](double x) { return 190 - 120 * std::sin(kPi * (x - 44) / 200); };
    p.setPen(stroke(Qt::white));
    p.drawPath(graph(54, 214, f));
    p.setPen(stroke(QColor(0, 77, 64), 6));
    p.setBrush(QColor(255, 213, 79));
    for (double x : {64.0, 112.0, 160.0, 204.0})
        p.drawEllipse(QPointF(x, f(x)), 15, 15);
}

// A damped oscillation from its initial value and slope.
void cauchy(QPainter& p)
{
    axes(p);
    auto y = [](double x) {
        const double t = (x - 44) / 176 * 4 * kPi;
        return 120 - 80 * std::exp(-0.25 * t) * std::cos(t);
    };
    p.setPen(stroke(Qt::white));
    p.drawPath(graph(48, 220, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 213, 79));
    p.drawEllipse(QPointF(48, y(48)), 16, 16);
}

// Temperature profiles that sink with time.
void heat(QPainter& p)
{
    axes(p);
    const QColor colours[] = {Qt::white, QColor(255, 224, 130), QColor(255, 183, 77)};
    const double heights[] = {150, 90, 42};
    for (int k = 2; k >= 0; --k) {
        p.setPen(stroke(colours[k], k == 0 ? 12 : 10));
        const double a = heights[k];
        p.drawPath(graph(44, 220, [a](double x) {
            return 204 - a * std::sin(kPi * (x - 44) / 176);
        }));
    }
}

// A standing wave at two moments.
void wave(QPainter& p)
{
    p.setPen(stroke(QColor(255, 255, 255, 150), 6));
    p.drawLine(QPointF(36, 100), QPointF(220, 100));
    p.setPen(stroke(QColor(144, 202, 249), 10));
    p.drawPath(graph(36, 220, [](double x) {
        return 100 + 32 * std::sin(2 * kPi * (x - 36) / 184);
    }));
    p.setPen(stroke(Qt::white));
    p.drawPath(graph(36, 220, [](double x) {
        return 100 - 64 * std::sin(2 * kPi * (x - 36) / 184);
    }));
}

void grid(QPainter& p, int lines)
{
    p.setPen(stroke(QColor(255, 255, 255, 140), 4));
    for (int k = 0; k < lines; ++k) {
        const double c = 44 + 168.0 * k / (lines - 1);
        p.drawLine(QPointF(c, 44), QPointF(c, 212));
        p.drawLine(QPointF(44, c), QPointF(212, c));
    }
}

// A grid over the rectangle and level lines of the solution.
void laplace(QPainter& p)
{
    grid(p, 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(Qt::white, 10));
    for (double r : {60.0, 110.0, 160.0})
        p.drawArc(QRectF(44 - r, 212 - r, 2 * r, 2 * r), 0, 90 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 213, 79));
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            p.drawEllipse(QPointF(44 + 42 * i, 44 + 42 * j), 7, 7);
}

// A hot spot on the plate, spreading over the grid.
void heat2d(QPainter& p)
{
    QRadialGradient spot(QPointF(128, 128), 96);
    spot.setColorAt(0, QColor(255, 241, 118));
    spot.setColorAt(0.45, QColor(255, 152, 0));
    spot.setColorAt(1, QColor(255, 152, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    p.drawRect(QRectF(44, 44, 168, 168));
    grid(p, 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(Qt::white, 8));
    p.drawRect(QRectF(44, 44, 168, 168));
}

struct Icon {
    const char* program;
    int number;
    QColor colour;
    Motif motif;
};

void draw(QPainter& p, const Icon& icon)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 256);
    fill.setColorAt(0, icon.colour.lighter(125));
    fill.setColorAt(1, icon.colour.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    icon.motif(p);
    // The lab number, as in the window title "Tarvolen N".
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(QPointF(204, 204), 40, 40);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(56);
    font.setBold(true);
    p.setFont(font);
    p.setPen(icon.colour.darker(140));
    p.drawText(QRectF(164, 164, 80, 80), Qt::AlignCenter, QString::number(icon.number));
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icons <packaging folder>\n");
        return 2;
    }
    const Icon icons[] = {
        {"approxbench", 3, QColor(0, 137, 123), approximation},
        {"odebench", 4, QColor(57, 73, 171), cauchy},
        {"heatbench", 5, QColor(216, 67, 21), heat},
        {"wavebench", 6, QColor(30, 136, 229), wave},
        {"laplacebench", 7, QColor(67, 160, 71), laplace},
        {"heat2dbench", 8, QColor(142, 36, 170), heat2d},
    };
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (int size : {32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("icons/%1x%1").arg(size);
        if (!root.mkpath(folder))
            return 1;
        for (const Icon& icon : icons) {
            QImage image(size, size, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.scale(size / 256.0, size / 256.0);
            draw(p, icon);
            p.end();
            const QString file =
                root.filePath(folder + QLatin1Char('/') + QLatin1String(icon.program) + ".png");
            if (!image.save(file, "PNG", 9)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}

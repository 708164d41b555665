// Shows heatbench's order study on a smooth problem with a mixed condition
// and a source varying in time, and saves its window as a PNG image:
//   heatbench_order_study_screenshot <folder>
// writes <folder>/heatbench-order-study.png. Run under a display
// (tools/make_screenshots.sh uses Xvfb); the study writes no file.

#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <QThread>
#include <qwt_plot.h>

#include "widget.h"
#include "window/plot_explorer.h"

namespace {

void settle()
{
    for (int k = 0; k < 10; ++k) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

template <class T>
T* child(QWidget& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: heatbench_order_study_screenshot <folder>\n");
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    Widget window(nullptr);
    window.show();
    settle();
    // U = sin(x)·e^(−t) + x²·t: u_t = u_xx + x² − 2t, u(0, t) = 0 and
    // u_x + u at x = 1, by the explicit scheme with the three-point condition.
    child<QLineEdit>(window, "eq_f")->setText(QStringLiteral("x^2-2*t"));
    child<QLineEdit>(window, "xi")->setText(QStringLiteral("sin(x)"));
    child<QDoubleSpinBox>(window, "beta")->setValue(1);
    child<QDoubleSpinBox>(window, "gamma")->setValue(1);
    child<QDoubleSpinBox>(window, "delta")->setValue(1);
    child<QLineEdit>(window, "phi_r")
        ->setText(QStringLiteral("cos(1)*exp(-t)+2*t+sin(1)*exp(-t)+t"));
    child<QSpinBox>(window, "grid_n")->setValue(40);
    child<QSpinBox>(window, "grid_k")->setValue(800);
    child<QDoubleSpinBox>(window, "grid_tau")->setValue(0.0002);
    child<QRadioButton>(window, "approx_32")->click();
    child<QLineEdit>(window, "solution")->setText(QStringLiteral("sin(x)*exp(-t)+x^2*t"));

    QMenu* menu = plotExplorer(child<QwtPlot>(window, "plot_graph"))->menu();
    menu->findChild<QAction*>(QStringLiteral("orderStudy"))->trigger();
    auto* study = window.findChild<QDialog*>(QStringLiteral("orderStudyWindow"));
    if (!study) {
        std::fprintf(stderr, "heatbench: the order study did not open\n");
        return 1;
    }
    settle();
    const QImage image = study->grab().toImage().convertToFormat(
        QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QString file = folder.filePath(QStringLiteral("heatbench-order-study.png"));
    if (!image.save(file, "PNG", 9)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    std::printf("%s\n", qPrintable(file));
    return 0;
}

#include "form.h"

#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QWidget>
#include <qwt_plot.h>

#include "window/frame.h"

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kRow = 27;  // height of a line of inputs

template <typename T>
T* named(T* widget, const char* name, int x, int y, int width, int height = kRow)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, width, height);
    return widget;
}

QLabel* heading(QWidget* page, const char* name, const char* caption, int x, int y,
                int width = 420)
{
    auto* label = named(new QLabel(text(caption), page), name, x, y, width);
    label->setFont(boldFont());
    return label;
}

// A label that ends at `right`, so that the input after it starts there.
QLabel* label(QWidget* page, const char* name, const char* caption, int right, int y,
              int width)
{
    auto* l = named(new QLabel(text(caption), page), name, right - width, y, width);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* symbolLabel(QWidget* page, const char* name, const char* caption, int right, int y,
                    int width)
{
    QLabel* l = label(page, name, caption, right, y, width);
    l->setFont(symbolFont());
    return l;
}

// Spin boxes show their numbers with "." whatever the user's locale, like
// every number the program writes.
QDoubleSpinBox* doubleSpin(QWidget* page, const char* name, double minimum, double maximum,
                           double step, int decimals, int x, int y, int width)
{
    auto* box = named(new QDoubleSpinBox(page), name, x, y, width);
    box->setLocale(QLocale::c());
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

QSpinBox* intSpin(QWidget* page, const char* name, int minimum, int maximum, int x, int y,
                  int width)
{
    auto* box = named(new QSpinBox(page), name, x, y, width);
    box->setLocale(QLocale::c());
    box->setRange(minimum, maximum);
    return box;
}

QLineEdit* formulaEdit(QWidget* page, const char* name, int x, int y, int width)
{
    return named(new QLineEdit(page), name, x, y, width);
}

QLCDNumber* lcd(QWidget* page, const char* name, int x, int y, int width)
{
    auto* display = named(new QLCDNumber(page), name, x, y, width);
    display->setDigitCount(9);
    display->setSegmentStyle(QLCDNumber::Flat);
    return display;
}

// The same tool tip on an input and on the label before it.
void toolTip(QWidget* label, QWidget* input, const char* tip)
{
    label->setToolTip(text(tip));
    input->setToolTip(text(tip));
}

QPushButton* button(QWidget* page, const char* name, const char* caption, int x, int y)
{
    auto* b = named(new QPushButton(text(caption), page), name, x, y, 105, 41);
    b->setFont(boldFont());
    return b;
}

QRadioButton* radio(QWidget* page, const char* name, const char* caption, int x, int y,
                    int width, int height = kRow)
{
    auto* r = named(new QRadioButton(text(caption), page), name, x, y, width, height);
    r->setFont(boldFont());
    return r;
}

}  // namespace

void Form::setupUi(QWidget* window)
{
    window->setObjectName(QStringLiteral("Widget"));
    window->setWindowTitle(QStringLiteral("Tarvolen 8"));
    fixWindowSize(window, 920, 610);

    tabWidget = new QTabWidget(window);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setGeometry(0, 0, 920, 610);
    QFont font = tabWidget->font();
    font.setPointSize(12);
    tabWidget->setFont(font);

    tab_input = new QWidget();
    tab_input->setObjectName(QStringLiteral("tab_input"));
    tabWidget->addTab(tab_input, text("Ввод данных"));
    tab_result = new QWidget();
    tab_result->setObjectName(QStringLiteral("tab_result"));
    tabWidget->addTab(tab_result, text("Результат"));

    QWidget* in = tab_input;

    // The equation, the initial condition and the grid on the left, the task
    // picture on the right.
    heading(in, "equationHeading", "Параметры уравнения", 10, 5);
    symbolLabel(in, "label_eq_a", "a =", 50, 35, 40);
    eq_a = doubleSpin(in, "eq_a", 0.01, 99.99, 0.01, 2, 55, 35, 85);
    symbolLabel(in, "label_eq_b", "b =", 200, 35, 40);
    eq_b = doubleSpin(in, "eq_b", 0.01, 99.99, 0.01, 2, 205, 35, 85);
    symbolLabel(in, "label_eq_f", "f(x,y,t) =", 105, 67, 95);
    eq_f = formulaEdit(in, "eq_f", 110, 67, 340);

    heading(in, "initialHeading", "Начальное условие", 10, 102);
    symbolLabel(in, "label_psi", "ψ(x,y) =", 105, 132, 95);
    psi = formulaEdit(in, "psi", 110, 132, 340);

    heading(in, "gridHeading", "Параметры сетки", 10, 167);
    QLabel* nxLabel = symbolLabel(in, "label_grid_nx", "nx =", 55, 197, 45);
    grid_nx = intSpin(in, "grid_nx", 2, 30, 60, 197, 55);
    QLabel* hxLabel = symbolLabel(in, "label_grid_hx", "hx =", 165, 197, 45);
    grid_hx = lcd(in, "grid_hx", 170, 197, 100);
    QLabel* nyLabel = symbolLabel(in, "label_grid_ny", "ny =", 55, 229, 45);
    grid_ny = intSpin(in, "grid_ny", 2, 30, 60, 229, 55);
    QLabel* hyLabel = symbolLabel(in, "label_grid_hy", "hy =", 165, 229, 45);
    grid_hy = lcd(in, "grid_hy", 170, 229, 100);
    QLabel* ntLabel = symbolLabel(in, "label_grid_K", "nt =", 325, 197, 45);
    grid_K = intSpin(in, "grid_K", 1, 2000, 330, 197, 75);
    QLabel* tauLabel = symbolLabel(in, "label_grid_tau", "τ =", 325, 229, 45);
    grid_tau = doubleSpin(in, "grid_tau", 0.001, 0.1, 0.001, 3, 330, 229, 75);
    toolTip(nxLabel, grid_nx, "Число шагов по x");
    toolTip(nyLabel, grid_ny, "Число шагов по y");
    toolTip(hxLabel, grid_hx, "Шаг по x");
    toolTip(hyLabel, grid_hy, "Шаг по y");
    toolTip(ntLabel, grid_K, "Число шагов по t");
    toolTip(tauLabel, grid_tau, "Шаг по t");

    taskLabel = heading(in, "taskLabel", "Общий вид решаемой задачи:", 464, 5, 440);
    taskView = named(new QGraphicsView(in), "taskView", 464, 32, 446, 226);

    // The boundary conditions: those in x on the left, those in y on the right.
    heading(in, "boundaryHeading", "Граничные условия", 10, 270);
    struct Condition {
        const char* alpha;
        const char* alphaLabel;
        const char* beta;
        const char* betaLabel;
        const char* phi;
        const char* phiLabel;
        QDoubleSpinBox** alphaBox;
        QDoubleSpinBox** betaBox;
        QLineEdit** phiEdit;
    };
    const Condition conditions[] = {
        {"alpha1", "α1 =", "beta1", "β1 =", "phi1", "φ1(y,t) =", &alpha1, &beta1, &phi1},
        {"alpha2", "α2 =", "beta2", "β2 =", "phi2", "φ2(y,t) =", &alpha2, &beta2, &phi2},
        {"alpha3", "α3 =", "beta3", "β3 =", "phi3", "φ3(x,t) =", &alpha3, &beta3, &phi3},
        {"alpha4", "α4 =", "beta4", "β4 =", "phi4", "φ4(x,t) =", &alpha4, &beta4, &phi4},
    };
    for (int c = 0; c < 4; ++c) {
        const Condition& k = conditions[c];
        const int x = c < 2 ? 10 : 464;
        const int y = 300 + (c % 2) * 64;
        const QByteArray alphaName = QByteArray("label_") + k.alpha;
        const QByteArray betaName = QByteArray("label_") + k.beta;
        const QByteArray phiName = QByteArray("label_") + k.phi;
        symbolLabel(in, alphaName.constData(), k.alphaLabel, x + 95, y, 95);
        *k.alphaBox = doubleSpin(in, k.alpha, -99.99, 99.99, 0.01, 2, x + 100, y, 90);
        symbolLabel(in, betaName.constData(), k.betaLabel, x + 255, y, 60);
        *k.betaBox = doubleSpin(in, k.beta, -99.99, 99.99, 0.01, 2, x + 260, y, 90);
        symbolLabel(in, phiName.constData(), k.phiLabel, x + 95, y + 32, 95);
        *k.phiEdit = formulaEdit(in, k.phi, x + 100, y + 32, 340);
    }
    symbolLabel(in, "label_rightX", "lx =", 105, 428, 95);
    rightX = doubleSpin(in, "rightX", 0.0001, 99.9999, 0.0001, 4, 110, 428, 100);
    symbolLabel(in, "label_rightY", "ly =", 559, 428, 95);
    rightY = doubleSpin(in, "rightY", 0.0001, 99.9999, 0.0001, 4, 564, 428, 100);

    heading(in, "methodHeading", "Метод решения", 10, 468);
    method_alternative_directions =
        radio(in, "method_alternative_directions", "Метод переменных \nнаправлений", 10, 495,
              210, 50);
    method_fractional_steps =
        radio(in, "method_fractional_steps", "Метод дробных \nшагов", 230, 495, 180, 50);

    calcButton = button(in, "calcButton", "Расчет", 464, 500);
    clearButton = button(in, "clearButton", "Очистить", 576, 500);
    helpButton = button(in, "helpButton", "Справка", 688, 500);
    closeButton = button(in, "closeButton", "Выход", 800, 500);

    // Result page: the analytic solution above, the section controls on the
    // left, the two plots on the right.
    QWidget* out = tab_result;
    heading(out, "solutionHeading", "Аналитическое решение", 10, 5);
    solutionLabel = symbolLabel(out, "solutionLabel", "U(x,y,t)  =", 115, 32, 105);
    solution = formulaEdit(out, "solution", 120, 32, 440);

    heading(out, "plotHeading", "Параметры графика", 10, 75, 280);
    plot_xy = radio(out, "plot_xy", "Срез по xy", 10, 105, 200);
    plot_xt = radio(out, "plot_xt", "Срез по xt", 10, 135, 200);
    plot_yt = radio(out, "plot_yt", "Срез по yt", 10, 165, 200);

    QSpinBox** indices[6] = {&plot_n11, &plot_n12, &plot_n13, &plot_n21, &plot_n22, &plot_n23};
    QLCDNumber** displays[6] = {&plot_t11, &plot_t12, &plot_t13, &plot_t21, &plot_t22, &plot_t23};
    for (int n = 0; n < 6; ++n) {
        const int section = n % 3 + 1;
        const int which = n / 3 + 1;  // first or second index
        const int y = 205 + (section - 1) * 75 + (which - 1) * 32;
        const QByteArray index = QByteArray::number(which * 10 + section);
        const QByteArray spinName = "plot_n" + index;
        const QByteArray lcdName = "plot_t" + index;
        const QByteArray kLabel = "k" + index + " =";
        symbolLabel(out, ("label_" + spinName).constData(), kLabel.constData(), 60, y, 55);
        *indices[n] = intSpin(out, spinName.constData(), 0, 0, 65, y, 65);
        coordinateLabels[n] =
            symbolLabel(out, ("label_" + lcdName).constData(), "", 185, y, 50);
        coordinateLabels[n]->setTextFormat(Qt::RichText);
        *displays[n] = lcd(out, lcdName.constData(), 190, y, 100);
    }

    plot_graph = named(new QwtPlot(out), "plot_graph", 300, 70, 610, 255);
    plot_error = named(new QwtPlot(out), "plot_error", 300, 330, 610, 240);

    tabWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(window);
}

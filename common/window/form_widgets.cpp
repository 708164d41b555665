#include "window/form_widgets.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QGraphicsView>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>
#include <qwt_plot.h>

#include "window/decimal_spin_box.h"
#include "window/frame.h"

namespace {
void name(QWidget* w, const char* objectName)
{
    w->setObjectName(QString::fromLatin1(objectName));
}

void tip(QWidget* w, const char* toolTip)
{
    if (toolTip)
        w->setToolTip(QString::fromUtf8(toolTip));
}

QLabel* addBoldLabel(QWidget* parent, const char* text, int x, int y, int width, int height)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setFont(boldFont());
    label->setGeometry(x, y, width, height);
    return label;
}
}  // namespace

QLabel* addHeading(QWidget* parent, const char* text, int x, int y, int width, int height)
{
    QLabel* label = addBoldLabel(parent, text, x, y, width, height);
    label->setWordWrap(true);
    return label;
}

QLabel* addNamedHeading(QWidget* parent, const char* objectName, const char* text, int x, int y,
                        int width, int height)
{
    QLabel* label = addBoldLabel(parent, text, x, y, width, height);
    name(label, objectName);
    return label;
}

QLabel* addSymbolLabel(QWidget* parent, const char* text, int x, int y, int width,
                       const char* toolTip)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setFont(symbolFont());
    label->setGeometry(x, y, width, kRowHeight);
    tip(label, toolTip);
    return label;
}

QLabel* addNamedSymbolLabel(QWidget* parent, const char* objectName, const char* text, int x,
                            int y, int width)
{
    QLabel* label = addSymbolLabel(parent, text, x, y, width);
    name(label, objectName);
    return label;
}

QLabel* alignRight(QLabel* label)
{
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void shareToolTip(QWidget* label, QWidget* input, const char* toolTip)
{
    tip(label, toolTip);
    tip(input, toolTip);
}

QDoubleSpinBox* addDoubleSpinBox(QWidget* parent, const char* objectName, double minimum,
                                 double maximum, double step, int decimals, int x, int y,
                                 int width, const char* toolTip)
{
    auto* box = new DecimalSpinBox(parent);
    name(box, objectName);
    box->setLocale(QLocale::c());
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setGeometry(x, y, width, kRowHeight);
    tip(box, toolTip);
    return box;
}

QSpinBox* addSpinBox(QWidget* parent, const char* objectName, int minimum, int maximum, int x,
                     int y, int width, const char* toolTip)
{
    auto* box = new QSpinBox(parent);
    name(box, objectName);
    box->setLocale(QLocale::c());
    box->setRange(minimum, maximum);
    box->setGeometry(x, y, width, kRowHeight);
    tip(box, toolTip);
    return box;
}

QLineEdit* addLineEdit(QWidget* parent, const char* objectName, int x, int y, int width)
{
    auto* edit = new QLineEdit(parent);
    name(edit, objectName);
    edit->setGeometry(x, y, width, kRowHeight);
    return edit;
}

QLCDNumber* addDisplay(QWidget* parent, const char* objectName, int x, int y, int width,
                       const char* toolTip, int digits, bool smallDecimalPoint)
{
    auto* display = new QLCDNumber(parent);
    name(display, objectName);
    display->setSmallDecimalPoint(smallDecimalPoint);
    display->setDigitCount(digits);
    display->setSegmentStyle(QLCDNumber::Flat);
    display->setGeometry(x, y, width, kRowHeight);
    tip(display, toolTip);
    return display;
}

QFrame* addGroupFrame(QWidget* parent, const char* objectName, int x, int y, int width,
                      int height)
{
    auto* frame = new QFrame(parent);
    name(frame, objectName);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(x, y, width, height);
    return frame;
}

QRadioButton* addRadioButton(QWidget* parent, const char* objectName, const char* text, int x,
                             int y, int width, int height)
{
    auto* button = new QRadioButton(QString::fromUtf8(text), parent);
    name(button, objectName);
    button->setFont(boldFont());
    button->setGeometry(x, y, width, height);
    return button;
}

QPushButton* addPushButton(QWidget* parent, const char* objectName, const char* text, int x, int y,
                           int width)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    name(button, objectName);
    button->setFont(boldFont());
    button->setGeometry(x, y, width, 41);
    return button;
}

QGraphicsView* addTaskView(QWidget* parent, int x, int y, int width, int height)
{
    auto* view = new QGraphicsView(parent);
    name(view, "taskView");
    view->setGeometry(x, y, width, height);
    return view;
}

QwtPlot* addPlot(QWidget* parent, const char* objectName, int x, int y, int width, int height)
{
    auto* plot = new QwtPlot(parent);
    name(plot, objectName);
    plot->setGeometry(x, y, width, height);
    return plot;
}

QToolButton* addToolButton(QWidget* parent, const char* objectName, const char* text,
                           const char* toolTip, int x, int y, int size)
{
    auto* button = new QToolButton(parent);
    name(button, objectName);
    button->setText(QString::fromUtf8(text));
    tip(button, toolTip);
    button->setGeometry(x, y, size, size);
    Q_ASSERT_X(!coveredSibling(button), "addToolButton", "the tool button covers a control");
    return button;
}

QWidget* coveredSibling(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return nullptr;
    for (QWidget* sibling : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (sibling != widget && !sibling->isWindow() &&
            sibling->geometry().intersects(widget->geometry()))
            return sibling;
    return nullptr;
}

void resetQuietly(QSpinBox* box, int maximum)
{
    const QSignalBlocker blocker(box);
    box->setMaximum(maximum);
    box->setValue(0);
}

void setTabChain(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

GridBlock addGridBlock(QWidget* parent, int x, int y, int columnWidth, int labelWidth,
                       int inputWidth)
{
    const int x1 = x + columnWidth, x2 = x + 2 * columnWidth;
    const int row1 = y + 27, row2 = y + 59;
    GridBlock g{};
    addHeading(parent, "Параметры сетки", x, y, 460);
    addSymbolLabel(parent, "K = ", x, row1, labelWidth, "Число шагов по t");
    g.grid_k = addSpinBox(parent, "grid_k", 1, 9999, x + labelWidth, row1, inputWidth,
                          "Число шагов по t");
    addSymbolLabel(parent, "τ =", x1, row1, labelWidth, "Шаг по t");
    g.grid_tau = addDoubleSpinBox(parent, "grid_tau", 0.0001, 0.1, 0.0001, 4, x1 + labelWidth,
                                  row1, inputWidth, "Шаг по t");
    addSymbolLabel(parent, "n = ", x2, row1, labelWidth, "Число шагов по x");
    g.grid_n = addSpinBox(parent, "grid_n", 2, 50, x2 + labelWidth, row1, inputWidth,
                          "Число шагов по x");
    addSymbolLabel(parent, "σ =", x, row2, labelWidth, "Число Куранта");
    g.sigma = addDisplay(parent, "sigma", x + labelWidth, row2, inputWidth, "Число Куранта");
    addSymbolLabel(parent, "T =", x1, row2, labelWidth);
    g.grid_T = addDisplay(parent, "grid_T", x1 + labelWidth, row2, inputWidth);
    addSymbolLabel(parent, "h =", x2, row2, labelWidth, "Шаг по x");
    g.grid_h = addDisplay(parent, "grid_h", x2 + labelWidth, row2, inputWidth, "Шаг по x");
    return g;
}

#include "window/form_widgets.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

#include "window/frame.h"

namespace {
constexpr int kRowHeight = 27;

void name(QWidget* w, const char* objectName)
{
    w->setObjectName(QString::fromLatin1(objectName));
}

void tip(QWidget* w, const char* toolTip)
{
    if (toolTip)
        w->setToolTip(QString::fromUtf8(toolTip));
}
}  // namespace

QLabel* addHeading(QWidget* parent, const char* text, int x, int y, int width, int height)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setFont(boldFont());
    label->setWordWrap(true);
    label->setGeometry(x, y, width, height);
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

QDoubleSpinBox* addDoubleSpinBox(QWidget* parent, const char* objectName, double minimum,
                                 double maximum, double step, int decimals, int x, int y,
                                 int width, const char* toolTip)
{
    auto* box = new QDoubleSpinBox(parent);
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
                       const char* toolTip)
{
    auto* display = new QLCDNumber(parent);
    name(display, objectName);
    display->setSmallDecimalPoint(false);
    display->setDigitCount(8);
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
                             int y, int width)
{
    auto* button = new QRadioButton(QString::fromUtf8(text), parent);
    name(button, objectName);
    button->setFont(boldFont());
    button->setGeometry(x, y, width, kRowHeight);
    return button;
}

QPushButton* addPushButton(QWidget* parent, const char* objectName, const char* text, int x, int y)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    name(button, objectName);
    button->setFont(boldFont());
    button->setGeometry(x, y, 131, 41);
    return button;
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

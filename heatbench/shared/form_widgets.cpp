#include "form_widgets.h"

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

#include "frame.h"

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

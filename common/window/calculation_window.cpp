#include "window/calculation_window.h"

#include <utility>

#include <QFont>
#include <QMetaObject>
#include <QTabWidget>

#include "window/calculation_keys.h"
#include "window/form_widgets.h"
#include "window/frame.h"

void CalculationForm::setupTabs(QWidget* window, const char* title, int width, int height,
                                const char* inputPageName, const char* resultPageName)
{
    window->setObjectName(QStringLiteral("Widget"));
    window->setWindowTitle(QString::fromUtf8(title));
    fixWindowSize(window, width, height);

    tabWidget = new QTabWidget(window);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setGeometry(0, 0, width, height);
    QFont font = tabWidget->font();
    font.setPointSize(12);
    tabWidget->setFont(font);

    tab_input = new QWidget();
    tab_input->setObjectName(QString::fromLatin1(inputPageName));
    tabWidget->addTab(tab_input, QString::fromUtf8("Ввод данных"));
    tab_result = new QWidget();
    tab_result->setObjectName(QString::fromLatin1(resultPageName));
    tabWidget->addTab(tab_result, QString::fromUtf8("Результат"));
}

void CalculationForm::addButtons(int x, int y, int dx, int dy, int width)
{
    calcButton = addPushButton(tab_input, "calcButton", "Расчет", x, y, width);
    clearButton = addPushButton(tab_input, "clearButton", "Очистить", x + dx, y + dy, width);
    helpButton = addPushButton(tab_input, "helpButton", "Справка", x + 2 * dx, y + 2 * dy, width);
    closeButton = addPushButton(tab_input, "closeButton", "Выход", x + 3 * dx, y + 3 * dy, width);
}

void CalculationForm::finishSetup(QWidget* window)
{
    tabWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(window);
}

bool runCalculation(const ReportingGuard& guard, const std::function<void()>& calculation)
{
    return guard([&calculation] {
        calculation();
        showSuccess();
    });
}

CalculationWindow::CalculationWindow(ReportingGuard guard, const char* logPrefix,
                                     QWidget* parent)
    : QWidget(parent), guard(std::move(guard))
{
    composeLogFileName(logFileName, logPrefix);
}

void CalculationWindow::on_calcButton_clicked()
{
    marks.clear();
    const bool done = runMarked(
        [this](const std::function<void()>& body) { return runCalculation(guard, body); },
        [this] {
            clearResults();
            setCLocale();
            calculate();
        },
        marks, [this](std::exception_ptr failure) { return locateFault(failure); });
    showCalculationOutcome(this, done);
}

bool CalculationWindow::redraw(const std::function<void()>& body)
{
    return runMarked(
        [this](const std::function<void()>& guarded) {
            return guard([&guarded] {
                setCLocale();
                guarded();
            });
        },
        body, marks, [this](std::exception_ptr failure) { return locateFault(failure); });
}

void CalculationWindow::on_clearButton_clicked()
{
    clearInputs();
    clearResults();
}

void CalculationWindow::on_helpButton_clicked() { showHelp(helpText()); }

void CalculationWindow::on_closeButton_clicked() { close(); }

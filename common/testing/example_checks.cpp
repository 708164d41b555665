#include "testing/example_checks.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "window/form_widgets.h"

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

QTabWidget* tabs(QWidget* window)
{
    return window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
}

std::string trimmed(std::string s)
{
    const char* space = " \t`";
    s.erase(0, s.find_first_not_of(space));
    const std::size_t last = s.find_last_not_of(space);
    s.erase(last == std::string::npos ? 0 : last + 1);
    return s;
}

}  // namespace

std::vector<BoxRecord> chooseExample(QWidget* window, int index)
{
    auto* action = window->findChild<QAction*>(QStringLiteral("example%1").arg(index));
    if (!action) {
        ADD_FAILURE() << "no example " << index;
        return {};
    }
    return collectBoxes([action] { action->trigger(); });
}

std::vector<BoxRecord> pressCalculate(QWidget* window)
{
    auto* button = window->findChild<QPushButton*>(QStringLiteral("calcButton"));
    return collectBoxes([button] { button->click(); });
}

int currentPage(QWidget* window) { return tabs(window)->currentIndex(); }
void showPage(QWidget* window, int page) { tabs(window)->setCurrentIndex(page); }
QWidget* currentPageWidget(QWidget* window, int page) { return tabs(window)->widget(page); }

std::vector<std::pair<std::string, std::string>> inputSnapshot(QWidget* window)
{
    std::vector<std::pair<std::string, std::string>> values;
    auto add = [&values](const QObject* o, const QString& v) {
        values.emplace_back(o->objectName().toStdString(), v.toStdString());
    };
    for (QAbstractSpinBox* box : window->findChildren<QAbstractSpinBox*>())
        add(box, box->text());
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            add(edit, edit->text());
    for (QRadioButton* button : window->findChildren<QRadioButton*>())
        add(button, button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    for (QTableWidget* table : window->findChildren<QTableWidget*>())
        for (int i = 0; i < table->rowCount(); ++i)
            for (int j = 0; j < table->columnCount(); ++j)
                add(table, table->item(i, j) ? table->item(i, j)->text() : QString());
    return values;
}

void expectMisfitsRefused(QWidget* window)
{
    const auto spin = window->findChild<QDoubleSpinBox*>();
    const auto radio = window->findChild<QRadioButton*>();
    ASSERT_NE(spin, nullptr);
    ASSERT_NE(radio, nullptr);
    const std::string name = spin->objectName().toStdString();
    const std::string radioName = radio->objectName().toStdString();
    const std::string tooLarge = QString::number(spin->maximum() + 1, 'f', 0).toStdString();
    const std::string tooFine =
        std::string("0.") + std::string(static_cast<std::size_t>(spin->decimals()), '0') + "1";
    const std::vector<std::vector<std::pair<std::string, std::string>>> misfits = {
        {{"noSuchInput", "1"}},
        {{name, tooLarge}},
        {{name, tooFine}},
        {{name, "1e-3"}},
        {{name, "x"}},
        {{radioName, "0"}},
    };
    for (const auto& values : misfits) {
        SCOPED_TRACE(values[0].first + " = " + values[0].second);
        std::vector<ExampleValue> typed;
        for (const auto& v : values)
            typed.push_back({v.first.c_str(), v.second.c_str()});
        const Example misfit{"misfit", typed, 0};
        const auto before = inputSnapshot(window);
        EXPECT_FALSE(checkExample(window, misfit).isEmpty());
        ExampleHooks hooks{[] { ADD_FAILURE() << "start values restored"; },
                           [] { ADD_FAILURE() << "results cleared"; }};
        bool typedIn = true;
        const std::vector<BoxRecord> boxes =
            collectBoxes([&] { typedIn = applyExample(window, misfit, hooks); });
        EXPECT_FALSE(typedIn);
        EXPECT_TRUE(onlyError(boxes));
        EXPECT_EQ(inputSnapshot(window), before);
    }
}

void expectFailureStaysOnInputPage(QWidget* window)
{
    showPage(window, 0);
    EXPECT_TRUE(onlyError(pressCalculate(window)));
    EXPECT_EQ(currentPage(window), 0);
}

void expectEnterInSolutionOnlyRedraws(QWidget* window)
{
    if (!window->findChild<QLineEdit*>(QStringLiteral("solution")))
        GTEST_SKIP() << "no analytic solution on the result page";
    EXPECT_TRUE(chooseExample(window, 0).empty());
    ASSERT_TRUE(onlySuccess(pressCalculate(window)));
    ASSERT_EQ(currentPage(window), 1);
    auto* solution = window->findChild<QLineEdit*>(QStringLiteral("solution"));
    ASSERT_NE(solution, nullptr);
    EXPECT_TRUE(collectBoxes([solution] { QTest::keyClick(solution, Qt::Key_Return); }).empty());
    EXPECT_EQ(currentPage(window), 1);
}

void expectClearRestoresStartValues(QWidget* window)
{
    // The choices are left out: "Очистить" of odebench keeps the method and
    // that of approxbench the task, as they always did.
    auto values = [window] {
        auto all = inputSnapshot(window);
        decltype(all) typed;
        for (const auto& v : all)
            if (!window->findChild<QRadioButton*>(QString::fromStdString(v.first)))
                typed.push_back(v);
        return typed;
    };
    const auto start = values();
    EXPECT_TRUE(chooseExample(window, 0).empty());
    EXPECT_NE(values(), start);
    window->findChild<QPushButton*>(QStringLiteral("clearButton"))->click();
    EXPECT_EQ(values(), start);
}

bool onlySuccess(const std::vector<BoxRecord>& boxes)
{
    return boxes.size() == 1 && boxes[0].title == utf8("Сообщение") &&
           boxes[0].text == utf8("Расчет завершен");
}

bool onlyError(const std::vector<BoxRecord>& boxes)
{
    return boxes.size() == 1 && boxes[0].title == utf8("Ошибка");
}

void expectHoldsExample(QWidget* window, const Example& example)
{
    for (const ExampleValue& v : example.values) {
        SCOPED_TRACE(v.name);
        const QString text = utf8(v.value);
        QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(v.name));
        ASSERT_NE(w, nullptr);
        if (auto* box = qobject_cast<QDoubleSpinBox*>(w))
            EXPECT_EQ(box->value(), text.toDouble());
        else if (auto* box = qobject_cast<QSpinBox*>(w))
            EXPECT_EQ(box->value(), text.toInt());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            EXPECT_EQ(edit->text(), text);
        else if (auto* button = qobject_cast<QRadioButton*>(w))
            EXPECT_TRUE(button->isChecked());
        else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            const QStringList rows = text.split(QLatin1Char(';'));
            ASSERT_EQ(table->rowCount(), rows.size());
            for (int i = 0; i < rows.size(); ++i) {
                const QStringList cells = rows[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
                ASSERT_EQ(table->columnCount(), cells.size());
                for (int j = 0; j < cells.size(); ++j)
                    EXPECT_EQ(table->item(i, j)->data(Qt::DisplayRole).toDouble(),
                              cells[j].toDouble());
            }
        } else
            ADD_FAILURE() << "not an input";
    }
}

double largestOrdinate(const QwtPlot* plot)
{
    double largest = 0;
    for (const QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        const auto* curve = static_cast<const QwtPlotCurve*>(item);
        for (std::size_t i = 0; i < curve->dataSize(); ++i)
            largest = std::max(largest, std::fabs(curve->sample(i).y()));
    }
    return largest;
}

void expectEveryExampleCalculates(QWidget* window, const std::vector<Example>& examples,
                                  const ErrorMeasure& error)
{
    ASSERT_GE(examples.size(), 5u);
    ASSERT_LE(examples.size(), 8u);
    for (std::size_t i = 0; i < examples.size(); ++i) {
        const Example& example = examples[i];
        SCOPED_TRACE(example.title);
        EXPECT_EQ(checkExample(window, example), QString());
        showPage(window, 0);
        EXPECT_TRUE(chooseExample(window, static_cast<int>(i)).empty());
        expectHoldsExample(window, example);
        // The result of the example before is gone, as before a calculation.
        for (const QwtPlot* plot : window->findChildren<QwtPlot*>())
            EXPECT_TRUE(plot->itemList(QwtPlotItem::Rtti_PlotCurve).empty())
                << plot->objectName().toStdString();
        EXPECT_EQ(currentPage(window), 0);
        const std::vector<BoxRecord> boxes = pressCalculate(window);
        ASSERT_TRUE(onlySuccess(boxes))
            << (boxes.empty() ? std::string("no box") : boxes[0].text.toStdString());
        EXPECT_EQ(currentPage(window), 1);
        const double e = error(window, example);
        EXPECT_LE(e, example.accuracy) << "largest error " << e;
        std::printf("  %-60s error %.3g (bound %g)\n", example.title, e, example.accuracy);
    }
}

void expectExamplesButtonFits(QWidget* window, const std::vector<Example>& examples)
{
    auto* button = window->findChild<QToolButton*>(QStringLiteral("examplesButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), utf8("Примеры"));
    EXPECT_EQ(button->toolTip(),
              utf8("Заполнить поля одной из классических задач с известным решением"));
    const QWidget* covered = coveredSibling(button);
    EXPECT_EQ(covered, nullptr) << (covered ? covered->objectName().toStdString() : "") << " "
                                << button->width() << "x" << button->height();
    // The pages get their size from the tab widget once the window is shown.
    window->show();
    QApplication::processEvents();
    // Wholly inside the frame or page it is on, and that on the input page.
    EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry()))
        << button->geometry().x() << "," << button->geometry().y() << " "
        << button->geometry().width() << "x" << button->geometry().height() << " in "
        << button->parentWidget()->width() << "x" << button->parentWidget()->height();
    EXPECT_TRUE(tabs(window)->widget(0)->isAncestorOf(button));
    const QList<QAction*> actions = button->menu()->actions();
    ASSERT_EQ(static_cast<std::size_t>(actions.size()), examples.size());
    for (std::size_t i = 0; i < examples.size(); ++i)
        EXPECT_EQ(actions[static_cast<int>(i)]->text(), utf8(examples[i].title));
    window->hide();
}

void expectEnterCalculatesEverywhere(QWidget* window, QWidget* inputPage)
{
    std::vector<QWidget*> inputs;
    for (QLineEdit* edit : inputPage->findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) && edit->isVisibleTo(window))
            inputs.push_back(edit);
    for (QAbstractSpinBox* box : inputPage->findChildren<QAbstractSpinBox*>())
        if (box->isVisibleTo(window))
            inputs.push_back(box);
    ASSERT_FALSE(inputs.empty());
    EXPECT_TRUE(chooseExample(window, 0).empty());
    for (QWidget* input : inputs) {
        SCOPED_TRACE(input->objectName().toStdString());
        showPage(window, 0);
        const std::vector<BoxRecord> boxes =
            collectBoxes([input] { QTest::keyClick(input, Qt::Key_Return); });
        EXPECT_TRUE(onlySuccess(boxes)) << boxes.size() << " boxes";
        EXPECT_EQ(currentPage(window), 1);
    }
}

std::vector<std::pair<std::string, std::string>> readmeWorkedExample(const char* program)
{
    std::ifstream in(TARVOLEN_README);
    std::string line;
    bool inSection = false, inProgram = false, inTable = false;
    std::vector<std::pair<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0)
            inSection = line == "## Working with the programs";
        if (!inSection)
            continue;
        if (line.rfind("### ", 0) == 0) {
            if (inProgram)
                break;
            inProgram = line.rfind(std::string("### ") + program, 0) == 0;
            continue;
        }
        if (!inProgram)
            continue;
        if (line.rfind("| Поле |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        if (line.rfind("|", 0) != 0)
            break;
        if (line.rfind("|---", 0) == 0)
            continue;
        std::vector<std::string> cells;
        std::stringstream row(line.substr(1));
        std::string cell;
        while (std::getline(row, cell, '|'))
            cells.push_back(trimmed(cell));
        if (cells.size() >= 3)
            rows.emplace_back(cells[1], cells[2]);
    }
    return rows;
}

void expectReadmeShowsFirstExample(const char* program, const Example& first)
{
    std::vector<std::pair<std::string, std::string>> expected;
    for (const ExampleValue& v : first.values)
        expected.emplace_back(v.name, v.value);
    EXPECT_EQ(readmeWorkedExample(program), expected) << "README.md, ### " << program;
}

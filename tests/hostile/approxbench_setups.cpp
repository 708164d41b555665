// approxbench in the hostile-input tables: each of the five tasks on a few
// nodes; the formula is read by interpolation and integration. Its own
// cases: every table cell at both ends of the delegate's range, and the log
// that cannot be opened.

#include "widget.h"

#include "hostile.h"

#include <cstdlib>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "testing/work_dir.h"
#include "window/older_log.h"

namespace {

void setCell(Widget& w, int row, int column, double v)
{
    if (QTableWidgetItem* item = child<QTableWidget>(w, "tableFunc")->item(row, column))
        item->setData(Qt::EditRole, v);
    else
        ADD_FAILURE() << "no cell " << row << ", " << column;
}

void setNodes(Widget& w, const std::vector<double>& x, const std::vector<double>& y)
{
    for (std::size_t i = 0; i < x.size(); ++i) {
        setCell(w, 0, static_cast<int>(i), x[i]);
        if (!y.empty())
            setCell(w, 1, static_cast<int>(i), y[i]);
    }
}

// The task's button resets every input and the table.
void applyInterpolation(Widget& w)
{
    choose(w, "checkInterpolation");
    setValue(w, "n", 3);
    setNodes(w, {1.5, 0, 1, 0.5}, {});
    setText(w, "exprFunc", "sin(x)+x");
    setValue(w, "x1", 0.7);
}

void applySpline(Widget& w)
{
    choose(w, "checkSpline");
    setNodes(w, {0, 1, 2, 3, 4}, {0, 1, 4, 9, 16});
    setValue(w, "x1", 2.5);
}

void applyLeastSquares(Widget& w)
{
    choose(w, "checkMNK");
    setNodes(w, {0, 1, 2, 3, 4, 5}, {1, 1.5, 4, 8.5, 16, 26});
}

void applyDifferentiation(Widget& w)
{
    choose(w, "checkDifferentiation");
    setNodes(w, {0, 0.5, 1, 1.5, 2}, {1, 1.6, 2.7, 4.5, 7.4});
    setValue(w, "x1", 1.2);
}

void applyIntegration(Widget& w)
{
    choose(w, "checkIntegration");
    setText(w, "exprFunc", "sin(x)+x");
    setValue(w, "x1", 0);
    setValue(w, "x2", 1);
    setValue(w, "h1", 0.5);
    setValue(w, "h2", 0.25);
    choose(w, "checkSimpsonMethod");
}

}  // namespace

const Profile& profile()
{
    static const Profile p{
        {
            {"interpolation", applyInterpolation, {{"exprFunc", "x"}}},
            {"integration", applyIntegration, {{"exprFunc", "x"}}},
            // The tabulated tasks read no formula.
            {"spline", applySpline, {}},
            {"least squares", applyLeastSquares, {}},
            {"differentiation", applyDifferentiation, {}},
        },
        {
            utf8("Неправильный формат ввода выражения"),
            utf8("Значение выражения для заданных аргументов не определено либо слишком велико"),
            utf8("Матрица системы является вырожденной"),
            utf8("Матрица системы не является трехдиагональной"),
            utf8("Все точки, в которых задана исходная функция, должны быть различными"),
        },
        {utf8("Неизвестная переменная: "), utf8("Значение сплайна в точке x = ")},
        {utf8("Значение выражения для заданных аргументов не определено либо слишком велико")},
        false,
        true,
        // The file that was put in the place of standard error.
        [](Widget&) { return traceLogName(); },
        // ε of two equal steps is Qt's text for NaN.
        [](Widget& w, const QString& name) {
            return name == QStringLiteral("eps1") &&
                   child<QRadioButton>(w, "checkIntegration")->isChecked() &&
                   child<QDoubleSpinBox>(w, "h1")->value() ==
                       child<QDoubleSpinBox>(w, "h2")->value();
        },
    };
    return p;
}

namespace {

// A cell edited through the table's own delegate: its spin box keeps the
// value within its range, Enter commits it.
void editCell(Widget& w, int row, int column, double v)
{
    auto* table = child<QTableWidget>(w, "tableFunc");
    QTableWidgetItem* item = table->item(row, column);
    ASSERT_NE(item, nullptr) << row << ", " << column;
    table->setCurrentItem(item);
    table->editItem(item);
    auto* editor = table->viewport()->findChild<QDoubleSpinBox*>();
    ASSERT_NE(editor, nullptr);
    editor->setValue(v);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits and closes the editor by a queued call.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST(ApproxbenchHostile, EveryTableCellAtBothEnds)
{
    Widget window;
    const std::vector<ValidProblem>& setups = profile().setups;
    for (std::size_t k = 0; k < setups.size(); ++k) {
        setups[k].apply(window);
        auto* table = child<QTableWidget>(window, "tableFunc");
        const int rows = table->rowCount();
        const int columns = table->columnCount();
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                for (double end : {-1e9, 1e9}) {
                    SCOPED_TRACE(std::string(setups[k].name) + ", cell " + std::to_string(row) +
                                 ", " + std::to_string(column) + (end < 0 ? " at -999.99999"
                                                                         : " at 999.99999"));
                    setups[k].apply(window);
                    editCell(window, row, column, end);
                    EXPECT_EQ(table->item(row, column)->data(Qt::DisplayRole).toDouble(),
                              end < 0 ? -999.99999 : 999.99999);
                    expectCase(window, calculate(window), Expect::Any);
                    expectRecovers(window, k);
                }
    }
}

// The log is opened once, at start: a working directory that becomes
// unwritable later changes nothing.
TEST(ApproxbenchHostile, WorkingDirectoryUnwritableAfterTheStart)
{
    Widget window;
    for (std::size_t k = 0; k < profile().setups.size(); ++k) {
        SCOPED_TRACE(profile().setups[k].name);
        UnwritableWorkingDirectory unwritable;
        expectRecovers(window, k);
    }
}

// At start, a log that cannot be opened ends the program after one box.
TEST(ApproxbenchHostileDeathTest, UnwritableWorkingDirectoryEndsAfterOneBox)
{
    EXPECT_EXIT(
        {
            reportBoxesAtExit();
            UnwritableWorkingDirectory unwritable;
            Widget window;
            std::exit(0);
        },
        ::testing::ExitedWithCode(1),
        "boxes 1: Ошибка\\|Не удалось открыть файл log-[^;]*\\.txt на запись\\.;\n");
}

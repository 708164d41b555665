// The newer reporting guard, the message boxes, the help text and the
// older programs' log failures, with the real modal boxes closed by the test.

#include <new>
#include <stdexcept>

#include <QApplication>
#include <gtest/gtest.h>

#include "errors/exception.h"
#include "errors/plot_errors.h"
#include "window/frame.h"
#include "testing/modal_boxes.h"
#include "window/reporting_guard.h"

namespace {

QString utf8(const char* s) { return QString::fromUtf8(s); }

void expectOneBox(const std::vector<BoxRecord>& boxes, const char* title, const QString& text)
{
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, utf8(title));
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_FALSE(boxes[0].hasParent);
    EXPECT_TRUE(boxes[0].applicationModal);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
}

TEST(Guard, SuccessShowsNothingAndTheSuccessBoxShowsItsText)
{
    bool ok = false;
    EXPECT_TRUE(collectBoxes([&] { ok = runGuarded([] {}); }).empty());
    EXPECT_TRUE(ok);
    expectOneBox(collectBoxes([] { showSuccess(); }), "Сообщение", utf8("Расчет завершен"));
}

TEST(Guard, AnExceptionShowsItsMessage)
{
    bool ok = true;
    expectOneBox(collectBoxes([&] { ok = runGuarded([] { throw IncorrectBoundaryConditions(); }); }),
                 "Ошибка", utf8("Некорректные граничные условия"));
    EXPECT_FALSE(ok);
    expectOneBox(collectBoxes([] { runGuarded([] { throw ExpressionUnknownVariable("q"); }); }),
                 "Ошибка", utf8("Неизвестная переменная: q"));
    expectOneBox(collectBoxes([] { runGuarded([] { throw MaxItersCountAchieved(3888); }); }),
                 "Ошибка", utf8("Превышено предельно допустимое число итераций: 3888"));
    expectOneBox(collectBoxes([] { runGuarded([] { throw CannotOpenFile("a.txt"); }); }), "Ошибка",
                 utf8("Не удалось открыть файл a.txt на запись"));
}

TEST(Guard, MemoryExhaustionAndAnythingElse)
{
    expectOneBox(collectBoxes([] { runGuarded([] { throw std::bad_alloc(); }); }), "Ошибка",
                 utf8("Недостаточно памяти"));
    expectOneBox(collectBoxes([] { runGuarded([] { throw std::runtime_error("x"); }); }),
                 "Ошибка", utf8("Неизвестная ошибка"));
    expectOneBox(collectBoxes([] { runGuarded([] { throw 42; }); }), "Ошибка",
                 utf8("Неизвестная ошибка"));
}

TEST(Guard, FixedTextsOfTheNewerErrors)
{
    EXPECT_STREQ(SolverBadResult().message(), "Результат расчетов не определен либо равен бесконечности");
    EXPECT_STREQ(ExpressionWrongFormat().message(), "Неправильный формат ввода выражения");
    EXPECT_STREQ(ExpressionBadResult().message(),
                 "Значение выражения для заданных аргументов не определено либо слишком велико");
    EXPECT_STREQ(MatrixIsNotTridiagonal().message(), "Матрица не является трехдиагональной");
    EXPECT_STREQ(LinearSystemWrongDimensions().message(),
                 "Неравные размерности матрицы и вектора правых частей");
    EXPECT_STREQ(TridiagonalMatrixIncorrectAssignment().message(),
                 "Некорректное присваивание в трехдиагональной матрице");
    // The layer programs choose a time, the section programs a coordinate.
    EXPECT_STREQ(IncorrectPlotTime(IncorrectPlotTime::Time).message(),
                 "Указанное время лежит за пределами рассчитанного диапазона");
    EXPECT_STREQ(IncorrectPlotTime(IncorrectPlotTime::Coordinate).message(),
                 "Указанная координата лежит за пределами рассчитанного диапазона");
}

TEST(Help, TextHasTheSharedLinesAroundTheProgramsOwn)
{
    const QString text = composeHelpText("Opening.", "vars", "Closing.", "Heading:", "example");
    const QStringList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 10);  // nine lines and the line break after the last
    EXPECT_TRUE(lines[0].startsWith(utf8("Opening. Вводимый текст должен являться")));
    EXPECT_TRUE(lines[0].endsWith(utf8("Используемые переменные должны быть известны (vars). Closing.")));
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Heading:");
    EXPECT_EQ(lines[3], utf8("sin(x)  cos(x)  tg(x)  ctg(x)  arcsin(x)  arccos(x)  arctg(x)  arcctg(x)  "
                             "exp(x)  ln(x)  log10(x)  log2(x)  abs(x)  sqrt(x)  sinh(x)  cosh(x)  pi"));
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], utf8("Примеры корректных выражений:"));
    EXPECT_EQ(lines[6], "example");
    EXPECT_EQ(lines[7], "0.5 * (1. + 0.2 - 1e-1)");
    EXPECT_EQ(lines[8], "log10(3) - ln(3) / ln(10)");
    EXPECT_EQ(lines[9], "");
    expectOneBox(collectBoxes([&] { showHelp(text); }), "Справка", text);
}

}  // namespace

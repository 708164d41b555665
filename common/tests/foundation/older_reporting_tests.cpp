// The older programs' per-type mapping: which handler catches what, with
// which text, and approxbench's English log line.

#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

#include "testing/modal_boxes.h"
#include "errors/older_errors.h"
#include "window/older_reporting.h"

namespace {

struct Mapping {
    const char* what;
    std::exception_ptr error;
    const char* ode;       // odebench calculation
    const char* replot;    // odebench replot
    const char* approx;    // approxbench calculation
    const char* logLine;   // approxbench
};

template <class E>
std::exception_ptr make(E e)
{
    return std::make_exception_ptr(e);
}

const char* kUnknown = "Неизвестная ошибка";
const char* kUnknownLine = "Error: undefined error.";

std::vector<Mapping> mappings()
{
    return {
        {"wrong format", make(ExpressionWrongFormat()), "Неправильный формат ввода выражения",
         "Неправильный формат ввода выражения", "Неправильный формат ввода выражения",
         "Error: expression has wrong format."},
        {"bad result", make(ExpressionBadResult()),
         "Значение выражения для заданных аргументов не определено либо слишком велико",
         "Значение выражения для заданных аргументов не определено либо слишком велико",
         "Значение выражения для заданных аргументов не определено либо слишком велико",
         "Error: result of expression evaluation is bad (equals to nan or inf)."},
        {"unknown variable", make(ExpressionUnknownVariable("q")), "Неизвестная переменная: q",
         "Неизвестная переменная: q", "Неизвестная переменная: q",
         "Error: expression has unknown variable: q"},
        {"iterations", make(MaxItersCountAchieved()),
         "Превышено предельно допустимое число итераций: 10000", kUnknown, kUnknown, kUnknownLine},
        {"singular", make(MatrixIsSingular()), "Матрица системы является вырожденной", kUnknown,
         "Матрица системы является вырожденной", "Error: matrix is singular."},
        {"not tridiagonal", make(MatrixIsNotTridiagonal()), kUnknown, kUnknown,
         "Матрица системы не является трехдиагональной", "Error: matrix is not tridiagonal."},
        {"large step", make(LargeStepException()), "Шаг сетки слишком большой для данного метода",
         kUnknown, kUnknown, kUnknownLine},
        {"borders", make(IncorrectBordersException()), "Некорректные границы области (a >= b)",
         kUnknown, kUnknown, kUnknownLine},
        {"boundary conditions", make(IncorrectBoundaryConditionsException()),
         "Некорректные граничные условия", kUnknown, kUnknown, kUnknownLine},
        {"equal points", make(EqualPointsException()), kUnknown, kUnknown,
         "Все точки, в которых задана исходная функция, должны быть различными",
         "Error: input table contains some equal X coordinates."},
        {"spline", make(SplineUndefinedException(2.5)), kUnknown, kUnknown,
         "Значение сплайна в точке x = 2.5 не определено", "Error: spline is undefined at x = 2.5"},
        {"spline, six digits", make(SplineUndefinedException(1.0 / 3)), kUnknown, kUnknown,
         "Значение сплайна в точке x = 0.333333 не определено",
         "Error: spline is undefined at x = 0.333333"},
        {"memory", make(std::bad_alloc()), kUnknown, kUnknown, kUnknown, kUnknownLine},
        {"other", make(std::runtime_error("x")), kUnknown, kUnknown, kUnknown, kUnknownLine},
        {"matrix index", make(MatrixIndexOutOfBound()), kUnknown, kUnknown, kUnknown, kUnknownLine},
    };
}

TEST(OlderMapping, EachHandlerGivesItsOwnTexts)
{
    for (const Mapping& m : mappings()) {
        SCOPED_TRACE(m.what);
        EXPECT_EQ(describeOlderError(OlderHandler::OdebenchCalculation, m.error).text,
                  QString::fromUtf8(m.ode));
        EXPECT_EQ(describeOlderError(OlderHandler::OdebenchReplot, m.error).text,
                  QString::fromUtf8(m.replot));
        const OlderReport approx = describeOlderError(OlderHandler::ApproxbenchCalculation, m.error);
        EXPECT_EQ(approx.text, QString::fromUtf8(m.approx));
        EXPECT_EQ(approx.logLine, m.logLine);
    }
}

void ignoreQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

TEST(OlderMapping, OneBoxAndApproxbenchsLineWithAnEmptyLineAfterIt)
{
    // The platform's own remarks on showing a box are not the handler's.
    const QtMessageHandler previous = qInstallMessageHandler(ignoreQtMessages);
    ::testing::internal::CaptureStderr();
    const auto boxes = collectBoxes([] {
        runOlderGuarded(OlderHandler::ApproxbenchCalculation,
                        [] { throw ExpressionUnknownVariable("q"); });
    });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Error: expression has unknown variable: q\n\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QString::fromUtf8("Ошибка"));
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("Неизвестная переменная: q"));

    ::testing::internal::CaptureStderr();
    const auto odeBoxes = collectBoxes(
        [] { runOlderGuarded(OlderHandler::OdebenchCalculation, [] { throw LargeStepException(); }); });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(odeBoxes.size(), 1u);
    EXPECT_EQ(odeBoxes[0].text, QString::fromUtf8("Шаг сетки слишком большой для данного метода"));

    EXPECT_TRUE(collectBoxes([] { runOlderGuarded(OlderHandler::OdebenchReplot, [] {}); }).empty());
    qInstallMessageHandler(previous);
}

}  // namespace

#include "window/older_reporting.h"

#include <iostream>

#include "window/frame.h"
#include "engine/number_format.h"
#include "errors/file_errors.h"
#include "errors/older_errors.h"
#include "window/older_log.h"

namespace {
QString text(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

OlderReport describeOlderError(OlderHandler handler, std::exception_ptr error)
{
    const bool ode = handler != OlderHandler::ApproxbenchCalculation;
    const bool replot = handler == OlderHandler::OdebenchReplot;
    const OlderReport unknown{text("Неизвестная ошибка"), "Error: undefined error."};
    try {
        std::rethrow_exception(error);
    } catch (const ExpressionWrongFormat&) {
        return {text("Неправильный формат ввода выражения"), "Error: expression has wrong format."};
    } catch (const ExpressionBadResult&) {
        return {text("Значение выражения для заданных аргументов не определено либо слишком велико"),
                "Error: result of expression evaluation is bad (equals to nan or inf)."};
    } catch (const ExpressionUnknownVariable& e) {
        return {text("Неизвестная переменная: ") + QString::fromLatin1(e.name.c_str()),
                "Error: expression has unknown variable: " + e.name};
    } catch (const MaxItersCountAchieved&) {
        // The limit in the text is fixed, whatever the solver used.
        if (ode && !replot)
            return {text("Превышено предельно допустимое число итераций: 10000"), {}};
        return unknown;
    } catch (const MatrixIsSingular&) {
        if (replot)
            return unknown;
        return {text("Матрица системы является вырожденной"), "Error: matrix is singular."};
    } catch (const MatrixIsNotTridiagonal&) {
        if (ode)
            return unknown;
        return {text("Матрица системы не является трехдиагональной"),
                "Error: matrix is not tridiagonal."};
    } catch (const LargeStepException&) {
        if (ode && !replot)
            return {text("Шаг сетки слишком большой для данного метода"), {}};
        return unknown;
    } catch (const IncorrectBordersException&) {
        if (ode && !replot)
            return {text("Некорректные границы области (a >= b)"), {}};
        return unknown;
    } catch (const IncorrectBoundaryConditionsException&) {
        if (ode && !replot)
            return {text("Некорректные граничные условия"), {}};
        return unknown;
    } catch (const EqualPointsException&) {
        if (ode)
            return unknown;
        return {text("Все точки, в которых задана исходная функция, должны быть различными"),
                "Error: input table contains some equal X coordinates."};
    } catch (const CannotWriteFile& e) {
        // approxbench's log is the file that failed: no line goes there.
        return {text("Не удалось записать файл ") + QString::fromLocal8Bit(e.path().c_str()) +
                    text(" полностью"),
                {}};
    } catch (const SplineUndefinedException& e) {
        if (ode)
            return unknown;
        return {text("Значение сплайна в точке x = ") + QString::number(e.x, 'g', 6) +
                    text(" не определено"),
                "Error: spline is undefined at x = " + formatLg(e.x)};
    } catch (...) {
        return unknown;
    }
}

bool runOlderGuarded(OlderHandler handler, const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (...) {
        const OlderReport report = describeOlderError(handler, std::current_exception());
        if (handler == OlderHandler::ApproxbenchCalculation) {
            if (!report.logLine.empty())
                std::cerr << report.logLine << std::endl << std::endl;
            // A trace that failed with the task is reported by the task's
            // own error; the next task starts clean.
            traceWritten();
        }
        showError(report.text);
    }
    return false;
}

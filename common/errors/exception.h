#pragma once

// Errors of the newer programs (heatbench, wavebench, laplacebench,
// heat2dbench). Every error a user can provoke derives from Exception and
// knows its own Russian text, so a window handler needs a single catch arm.
// Errors that only one program raises, or whose text differs between programs,
// live in that program's own errors.h.

#include <string>

#include "errors/exception_base.h"
#include "errors/file_errors.h"
#include "errors/formula_faults.h"

class SolverBadResult : public Exception {
public:
    const char* message() const override
    {
        return "Результат расчетов не определен либо равен бесконечности";
    }
};

class ExpressionWrongFormat : public Exception, public FormatFault {
public:
    using FormatFault::FormatFault;
    const char* message() const override { return "Неправильный формат ввода выражения"; }
};

class ExpressionBadResult : public Exception, public ArgumentsFault {
public:
    const char* message() const override
    {
        return "Значение выражения для заданных аргументов не определено либо слишком велико";
    }
};

class ExpressionUnknownVariable : public Exception {
public:
    explicit ExpressionUnknownVariable(const std::string& variable)
        : name(variable), text("Неизвестная переменная: " + variable) {}
    const char* message() const override { return text.c_str(); }

    std::string name;

private:
    std::string text;
};

class MatrixIsNotTridiagonal : public Exception {
public:
    const char* message() const override { return "Матрица не является трехдиагональной"; }
};

class LinearSystemWrongDimensions : public Exception {
public:
    const char* message() const override
    {
        return "Неравные размерности матрицы и вектора правых частей";
    }
};

class TridiagonalMatrixIncorrectAssignment : public Exception {
public:
    const char* message() const override
    {
        return "Некорректное присваивание в трехдиагональной матрице";
    }
};

class IncorrectBoundaryConditions : public Exception {
public:
    const char* message() const override { return "Некорректные граничные условия"; }
};

class MaxItersCountAchieved : public Exception {
public:
    explicit MaxItersCountAchieved(long long limit)
        : text("Превышено предельно допустимое число итераций: " + std::to_string(limit)) {}
    const char* message() const override { return text.c_str(); }

private:
    std::string text;
};

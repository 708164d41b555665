#include "window/help_text.h"

QString composeHelpText(const char* opening, const char* variables, const char* closing,
                        const char* listHeading, const char* example)
{
    QString text = QString::fromUtf8(opening);
    text += QString::fromUtf8(
        " Вводимый текст должен являться корректным математическим выражением и может "
        "содержать только латинские буквы, цифры, круглые скобки, знаки арифметических "
        "операций (+ - * / ^), десятичные разделители (.), знаки экспоненты (e E) и пробелы. "
        "Названия функций, переменных и констант должны начинаться с латинских букв, но "
        "могут содержать и цифры. При записи вещественных чисел обязательно указывать целую "
        "часть (0.1 - корректно, .1 - некорректно). Используемые переменные должны быть "
        "известны (");
    text += QString::fromUtf8(variables);
    text += QString::fromUtf8("). ");
    text += QString::fromUtf8(closing);
    text += '\n';
    text += '\n';
    text += QString::fromUtf8(listHeading);
    text += '\n';
    text += QString::fromUtf8(
        "sin(x)  cos(x)  tg(x)  ctg(x)  arcsin(x)  arccos(x)  arctg(x)  arcctg(x)  exp(x)  "
        "ln(x)  log10(x)  log2(x)  abs(x)  sqrt(x)  sinh(x)  cosh(x)  pi\n");
    text += '\n';
    text += QString::fromUtf8("Примеры корректных выражений:\n");
    text += QString::fromUtf8(example);
    text += '\n';
    text += QString::fromUtf8("0.5 * (1. + 0.2 - 1e-1)\n");
    text += QString::fromUtf8("log10(3) - ln(3) / ln(10)\n");
    return text;
}

#pragma once

// Test support that heatbench and wavebench share: the rows of a log, the
// boxes of a calculation, and the checks of the input form and focus chain.

#include <algorithm>
#include <string>
#include <vector>

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include "testing/modal_boxes.h"

inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        result.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return result;
}

// The numbers of a row: one more than its spaces.
inline std::size_t countValues(const std::string& row)
{
    return row.empty() ? 0 : 1 + static_cast<std::size_t>(std::count(row.begin(), row.end(), ' '));
}

// Each choice of the form gave its own last layer.
inline void expectAllDifferent(const std::vector<std::string>& lastRows)
{
    for (std::size_t i = 0; i < lastRows.size(); ++i)
        for (std::size_t j = i + 1; j < lastRows.size(); ++j)
            EXPECT_NE(lastRows[i], lastRows[j]) << "combinations " << i << " and " << j;
}

inline void expectSuccess(const std::vector<BoxRecord>& boxes)
{
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QString::fromUtf8("Сообщение"));
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("Расчет завершен"));
}

inline void expectOneError(const std::vector<BoxRecord>& boxes, const std::string& text)
{
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QString::fromUtf8("Ошибка"));
    EXPECT_EQ(boxes[0].text, QString::fromStdString(text));
}

// A spin box of the input form: its range, step, decimals (none for an
// integer box) and start value.
struct SpinBoxCase {
    const char* name;
    double minimum, maximum, step;
    int decimals;  // 0: an integer spin box
    double start;
};

inline void expectSpinBox(QWidget& window, const SpinBoxCase& c)
{
    const QString name = QString::fromLatin1(c.name);
    if (c.decimals > 0) {
        auto* box = window.findChild<QDoubleSpinBox*>(name);
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(box->minimum(), c.minimum) << c.name;
        EXPECT_EQ(box->maximum(), c.maximum) << c.name;
        EXPECT_EQ(box->singleStep(), c.step) << c.name;
        EXPECT_EQ(box->decimals(), c.decimals) << c.name;
        EXPECT_EQ(box->value(), c.start) << c.name;
    } else {
        auto* box = window.findChild<QSpinBox*>(name);
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(box->minimum(), c.minimum) << c.name;
        EXPECT_EQ(box->maximum(), c.maximum) << c.name;
        EXPECT_EQ(box->singleStep(), c.step) << c.name;
        EXPECT_EQ(box->value(), c.start) << c.name;
    }
}

// The focus chain once round from the first name, with the unnamed widgets
// between (labels, frames, the line edits inside spin boxes) left out.
inline void expectFocusChain(QWidget& window, const std::vector<const char*>& order)
{
    std::vector<QWidget*> named;
    std::vector<QString> expected;
    for (const char* name : order) {
        named.push_back(window.findChild<QWidget*>(QString::fromLatin1(name)));
        ASSERT_NE(named.back(), nullptr) << name;
        expected.push_back(QString::fromLatin1(name));
    }
    std::vector<QString> seen;
    QWidget* w = named[0];
    do {
        if (std::find(named.begin(), named.end(), w) != named.end() &&
            std::find(seen.begin(), seen.end(), w->objectName()) == seen.end())
            seen.push_back(w->objectName());
        w = w->nextInFocusChain();
    } while (w != named[0]);
    EXPECT_EQ(seen, expected);
}

#include "widget.h"

#include "hostile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

#include "testing/work_dir.h"

QString utf8(const char* text) { return QString::fromUtf8(text); }

namespace {

// A text as long as a megabyte of characters; the line edit keeps what it
// can hold of it.
constexpr int kMegabyte = 1 << 20;
constexpr int kDepth = 10000;

}  // namespace

std::vector<HostileText> hostileFormulas(const QString& v)
{
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    std::vector<HostileText> t = {
        // Valid, though unusual.
        {"empty (the field's default)", QString(), Expect::Success},
        {"intermediate infinity", s("1/(1/0)"), Expect::Success},
        {"0^0", s("0^0"), Expect::Success},
        {"unary minus in brackets", s("(-") + v + s(")"), Expect::Success},
        {"unary plus", s("+") + v, Expect::Success},
        {"tab, line feed, carriage return", s("\t") + v + s("\n+\r1"), Expect::Success},
        {"-2^2", s("-2^2"), Expect::Success},
        {"pi", s("pi"), Expect::Success},

        // Malformed.
        {"spaces only", s("   "), Expect::Malformed},
        {"white space only", s("\t\n\r "), Expect::Malformed},
        {"number then variable", s("2") + v, Expect::Malformed},
        {"two variables", v + s(" ") + v, Expect::Malformed},
        {"function without argument", s("sin"), Expect::Malformed},
        {"function without brackets", s("sin ") + v, Expect::Malformed},
        {"empty argument", s("sin()"), Expect::Malformed},
        {"empty brackets", s("()"), Expect::Malformed},
        {"open bracket", s("("), Expect::Malformed},
        {"close bracket", s(")"), Expect::Malformed},
        {"trailing operator", v + s("+"), Expect::Malformed},
        {"double minus", s("--") + v, Expect::Malformed},
        {"sign after operator", s("2*-3"), Expect::Malformed},
        {"negative exponent", v + s("^-1"), Expect::Malformed},
        {"exponent without digits", s("1e"), Expect::Malformed},
        {"exponent sign without digits", s("2E+"), Expect::Malformed},
        {"number beyond double", s("1e999"), Expect::Malformed},
        {"no integer part", s(".5"), Expect::Malformed},
        {"two points", s("1.5.2"), Expect::Malformed},
        {"underscore", v + s("_1"), Expect::Malformed},
        {"upper-case function", s("SIN(") + v + s(")"), Expect::Malformed},
        {"brackets side by side", s("(") + v + s(")(") + v + s(")"), Expect::Malformed},
        {"unclosed bracket", s("((") + v + s(")"), Expect::Malformed},
        {"extra close bracket", v + s("))"), Expect::Malformed},
        {"decimal comma", s("1,5"), Expect::Malformed},
        {"assignment", v + s("=1"), Expect::Malformed},
        {"unclosed call", s("sin(") + v, Expect::Malformed},
        {"factorial", v + s("!"), Expect::Malformed},
        {"modulo", v + s("%2"), Expect::Malformed},
        {"quotes", s("\"") + v + s("\""), Expect::Malformed},
        {"leading binary operator", s("*") + v, Expect::Malformed},
        {"binary operator after bracket", s("(/") + v + s(")"), Expect::Malformed},

        // Variables without a value.
        {"unknown variable", s("q"), Expect::UnknownVariable},
        {"Pi", s("Pi"), Expect::UnknownVariable},
        {"upper-case argument", v.toUpper() + s("+1"), Expect::UnknownVariable},

        // Values that are not numbers or are infinite.
        {"sqrt(-1)", s("sqrt(-1)"), Expect::BadValue},
        {"1/0", s("1/0"), Expect::BadValue},
        {"0/0", s("0/0"), Expect::BadValue},
        {"ln(0)", s("ln(0)"), Expect::BadValue},
        {"ln(v-100)", s("ln(") + v + s("-100)"), Expect::BadValue},
        {"sqrt(v-100)", s("sqrt(") + v + s("-100)"), Expect::BadValue},
        {"arcsin(2)", s("arcsin(2)"), Expect::BadValue},
        {"arccos(-2)", s("arccos(-2)"), Expect::BadValue},
        {"cube root of a negative", s("(-8)^(1/3)"), Expect::BadValue},
        {"10^400", s("10^400"), Expect::BadValue},
        {"1e308*10", s("1e308*10"), Expect::BadValue},
        {"1e200^2", s("1e200^2"), Expect::BadValue},
        {"exp(1000)", s("exp(1000)"), Expect::BadValue},
        {"cosh(1000)", s("cosh(1000)"), Expect::BadValue},
        {"-sinh(1000)", s("-sinh(1000)"), Expect::BadValue},
        {"log2(-1)", s("log2(-1)"), Expect::BadValue},
        {"ctg(0)", s("ctg(0)"), Expect::BadValue},
        {"1/(v-v)", s("1/(") + v + s("-") + v + s(")"), Expect::BadValue},
        {"0*(1/0)", s("0*(1/0)"), Expect::BadValue},
        {"exp(exp(exp(v+10)))", s("exp(exp(exp(") + v + s("+10)))"), Expect::BadValue},

        // Finite, but huge or tiny: whatever the problem makes of them.
        {"exp(exp(exp(v)))", s("exp(exp(exp(") + v + s(")))"), Expect::Any},
        {"1e300", s("1e300"), Expect::Any},
        {"1e308", s("1e308"), Expect::Any},
        {"-1.79769e308", s("-1.79769e308"), Expect::Any},
        {"exp(709)", s("exp(709)"), Expect::Any},
        {"1e300*v", s("1e300*") + v, Expect::Any},
        {"v*1e308*10", v + s("*1e308*10"), Expect::Any},
        {"1e154", s("1e154"), Expect::Any},
        {"subnormal", s("1e-320"), Expect::Any},
        {"tg(pi/2)", s("tg(pi/2)"), Expect::Any},

        // Deeply nested.
        {"10000 brackets", s("(").repeated(kDepth) + v + s(")").repeated(kDepth),
         Expect::Success},
        {"10000 signs", s("-(").repeated(kDepth) + v + s(")").repeated(kDepth), Expect::Success},
        {"5000 sines", s("sin(").repeated(5000) + v + s(")").repeated(5000), Expect::Success},
        {"5000 nested sums", (s("(") + v + s("+")).repeated(5000) + v + s(")").repeated(5000),
         Expect::Success},
        {"5000 exponentials", s("exp(").repeated(5000) + v + s(")").repeated(5000),
         Expect::BadValue},
        {"10000 unclosed brackets", s("(").repeated(kDepth) + v, Expect::Malformed},
        {"10000 unopened brackets", v + s(")").repeated(kDepth), Expect::Malformed},
        {"10000 empty brackets", s("(").repeated(kDepth) + s(")").repeated(kDepth),
         Expect::Malformed},

        // A megabyte pasted into the line edit, which keeps its first 32767
        // characters: a sum that stays whole, a number beyond double, a
        // variable with a name of 32767 letters, white space, Cyrillic.
        {"megabyte sum", (v + s("+")).repeated(kMegabyte / 2) + v, Expect::Success},
        {"megabyte number", s("1").repeated(kMegabyte), Expect::Malformed},
        {"megabyte name", v.repeated(kMegabyte), Expect::UnknownVariable, true},
        {"megabyte of spaces", s(" ").repeated(kMegabyte) + v, Expect::Malformed},
        {"megabyte of Cyrillic", s("х").repeated(kMegabyte), Expect::Malformed},
        {"megabyte of brackets", s("(").repeated(kMegabyte), Expect::Malformed},

        // Not ASCII: every such character ends up in a word, which is then
        // no identifier.
        {"Cyrillic look-alike", s("х"), Expect::Malformed},
        {"Cyrillic look-alike in a call", s("sin(х)"), Expect::Malformed},
        {"Cyrillic word", s("икс+1"), Expect::Malformed},
        {"superscript two", v + s("²"), Expect::Malformed},
        {"square root sign", s("√") + v, Expect::Malformed},
        {"middle dot", v + s("·2"), Expect::Malformed},
        {"multiplication sign", v + s("×2"), Expect::Malformed},
        {"minus sign", v + s("−1"), Expect::Malformed},
        {"full-width letter", s("ｘ"), Expect::Malformed},
        {"no-break space", v + s("\u00a0+1"), Expect::Malformed},
        // QString::fromUtf8 would drop a leading one.
        {"byte order mark", QString(QChar(0xfeff)) + v, Expect::Malformed},
        {"zero-width space", v + s("\u200b"), Expect::Malformed},
        {"emoji", s("😀"), Expect::Malformed},
        {"combining accent", v + s("\u0301"), Expect::Malformed},
        {"right-to-left override", s("\u202e") + v, Expect::Malformed},
        {"lone high surrogate", v + QString(QChar(0xd800)), Expect::Malformed},
        {"lone low surrogate", QString(QChar(0xdc00)) + v, Expect::Malformed},
        {"non-characters", QString(QChar(0xfffe)) + QString(QChar(0xffff)), Expect::Malformed},
        {"invalid UTF-8", QString::fromUtf8("\xff\xfe\xc0\x80"), Expect::Malformed},
        {"every Latin-1 byte above 127",
         [] {
             QByteArray bytes;
             for (int c = 128; c < 256; ++c)
                 bytes.append(static_cast<char>(c));
             return QString::fromLatin1(bytes);
         }(),
         Expect::Malformed},

        // Control characters other than tab, line feed and carriage return.
        {"vertical tab", s("\v") + v, Expect::Malformed},
        {"form feed", v + s("\f"), Expect::Malformed},
        {"start of heading", v + s("\x01"), Expect::Malformed},
        {"escape sequence", s("\x1b[31m") + v, Expect::Malformed},
        {"delete", v + s("\x7f"), Expect::Malformed},
        {"NUL alone", QString(QChar(0)), Expect::Malformed},
        {"NUL inside", v + QString(QChar(0)) + s("+1"), Expect::Malformed},
        {"every control character",
         [] {
             QString all;
             for (int c = 1; c < 32; ++c)
                 all.append(QChar(c));
             return all;
         }(),
         Expect::Malformed},
    };
    return t;
}

void setText(Widget& window, const char* edit, const QString& text)
{
    if (auto* e = child<QLineEdit>(window, edit))
        e->setText(text);
}

void setText(Widget& window, const char* edit, const char* utf8Text)
{
    setText(window, edit, QString::fromUtf8(utf8Text));
}

void setValue(Widget& window, const char* spinBox, double value)
{
    QWidget* box = child<QWidget>(window, spinBox);
    if (auto* d = qobject_cast<QDoubleSpinBox*>(box))
        d->setValue(value);
    else if (auto* i = qobject_cast<QSpinBox*>(box))
        i->setValue(static_cast<int>(value));
    else
        ADD_FAILURE() << spinBox << " is no spin box";
}

void choose(Widget& window, const char* button)
{
    if (auto* b = child<QAbstractButton>(window, button))
        b->click();
}

Outcome calculate(Widget& window)
{
    Outcome o;
    auto* button = child<QPushButton>(window, "calcButton");
    if (!button)
        return o;
    if (profile().traceOnStandardError) {
        std::cerr.flush();
        std::fflush(stderr);
        ::testing::internal::CaptureStderr();
        o.boxes = collectBoxes([button] { button->click(); });
        std::cerr.flush();
        std::fflush(stderr);
        o.log = ::testing::internal::GetCapturedStderr();
    } else {
        o.boxes = collectBoxes([button] { button->click(); });
        o.log = readFile(profile().logFile(window));
    }
    return o;
}

std::vector<BoxRecord> pressEnterInSolution(Widget& window)
{
    auto* edit = child<QLineEdit>(window, "solution");
    if (!edit)
        return {};
    return collectBoxes([edit] { QTest::keyClick(edit, Qt::Key_Return); });
}

namespace {

QWidget* page(Widget& window, int index)
{
    auto* tabs = child<QTabWidget>(window, "tabWidget");
    return tabs ? tabs->widget(index) : nullptr;
}

std::string nameOf(const QObject* o) { return o->objectName().toStdString(); }

}  // namespace

WindowState stateOf(Widget& window, const std::string& log)
{
    WindowState s;
    for (const QLineEdit* e : window.findChildren<QLineEdit*>())
        if (e->isReadOnly() && !e->objectName().isEmpty() &&
            !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            s.texts[nameOf(e)] = e->text().toStdString();
    for (const QLCDNumber* d : window.findChildren<QLCDNumber*>())
        s.displays[nameOf(d)] = d->value();
    if (QWidget* result = page(window, 1))
        for (const QSpinBox* b : result->findChildren<QSpinBox*>())
            s.selectors[nameOf(b)] = {b->value(), b->maximum()};
    for (const QwtPlot* plot : window.findChildren<QwtPlot*>())
        for (const QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
            const auto* curve = static_cast<const QwtPlotCurve*>(item);
            CurveState c{nameOf(plot), curve->title().text().toStdString(), {}};
            for (std::size_t i = 0; i < curve->dataSize(); ++i)
                c.samples.push_back(curve->sample(i));
            s.curves.push_back(std::move(c));
        }
    s.log = log;
    return s;
}

void expectSameState(const WindowState& actual, const WindowState& expected)
{
    EXPECT_EQ(actual.texts, expected.texts);
    EXPECT_EQ(actual.displays, expected.displays);
    EXPECT_EQ(actual.selectors, expected.selectors);
    EXPECT_EQ(actual.log, expected.log);
    ASSERT_EQ(actual.curves.size(), expected.curves.size());
    for (std::size_t k = 0; k < actual.curves.size(); ++k) {
        const CurveState& a = actual.curves[k];
        const CurveState& e = expected.curves[k];
        EXPECT_EQ(a.plot, e.plot) << "curve " << k;
        EXPECT_EQ(a.title, e.title) << "curve " << k;
        ASSERT_EQ(a.samples.size(), e.samples.size()) << a.plot << " " << a.title;
        for (std::size_t i = 0; i < a.samples.size(); ++i)
            // Exactly: QPointF's own comparison is fuzzy.
            if (a.samples[i].x() != e.samples[i].x() || a.samples[i].y() != e.samples[i].y()) {
                ADD_FAILURE() << a.plot << " " << a.title << " sample " << i << ": ("
                              << a.samples[i].x() << ", " << a.samples[i].y() << ") instead of ("
                              << e.samples[i].x() << ", " << e.samples[i].y() << ")";
                break;
            }
    }
}

bool isSuccess(const std::vector<BoxRecord>& boxes)
{
    return boxes.size() == 1 && boxes[0].title == utf8("Сообщение") &&
           boxes[0].text == utf8("Расчет завершен");
}

namespace {

bool isOwnError(const QString& text)
{
    const Profile& p = profile();
    for (const QString& e : p.errors)
        if (text == e)
            return true;
    for (const QString& prefix : p.errorPrefixes)
        if (text.startsWith(prefix) && text.size() > prefix.size())
            return true;
    return false;
}

std::string describe(const std::vector<BoxRecord>& boxes)
{
    std::string d = std::to_string(boxes.size()) + " box(es)";
    for (const BoxRecord& b : boxes)
        d += "; \"" + b.title.toStdString() + "\": \"" + b.text.left(200).toStdString() +
             (b.text.size() > 200 ? "…" : "") + "\"";
    return d;
}

}  // namespace

::testing::AssertionResult endsWith(Widget&, const std::vector<BoxRecord>& boxes, Expect expect)
{
    const auto fail = [&boxes](const char* wanted) {
        return ::testing::AssertionFailure() << "wanted " << wanted << ", got " << describe(boxes);
    };
    if (boxes.size() != 1)
        return fail("exactly one box");
    const BoxRecord& box = boxes[0];
    const bool success = isSuccess(boxes);
    const bool failure = box.title == utf8("Ошибка") && isOwnError(box.text);
    switch (expect) {
    case Expect::Success:
        return success ? ::testing::AssertionSuccess() : fail("success");
    case Expect::Malformed:
        return failure && box.text == utf8("Неправильный формат ввода выражения")
                   ? ::testing::AssertionSuccess()
                   : fail("a malformed formula");
    case Expect::BadValue: {
        const std::vector<QString>& bad = profile().badValues;
        return failure && std::find(bad.begin(), bad.end(), box.text) != bad.end()
                   ? ::testing::AssertionSuccess()
                   : fail("a value that is not finite");
    }
    case Expect::UnknownVariable:
        return failure && box.text.startsWith(utf8("Неизвестная переменная: "))
                   ? ::testing::AssertionSuccess()
                   : fail("an unknown variable");
    case Expect::Failure:
        return failure ? ::testing::AssertionSuccess() : fail("a failure of the program's own");
    case Expect::Any:
        return success || failure ? ::testing::AssertionSuccess()
                                  : fail("success or a failure of the program's own");
    }
    return fail("?");
}

std::vector<std::string> curvesWithNonFiniteSamples(Widget& window)
{
    std::vector<std::string> bad;
    for (const QwtPlot* plot : window.findChildren<QwtPlot*>())
        for (const QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
            const auto* curve = static_cast<const QwtPlotCurve*>(item);
            for (std::size_t i = 0; i < curve->dataSize(); ++i) {
                const QPointF p = curve->sample(i);
                if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
                    bad.push_back(nameOf(plot) + " " + curve->title().text().toStdString() +
                                  " sample " + std::to_string(i));
                    break;
                }
            }
        }
    return bad;
}

namespace {

// A word "nan", "inf" or "infinity" in any case, as printf and Qt write the
// values that are not finite.
bool holdsNonFinite(const std::string& text)
{
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isLetter(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        std::string word;
        while (j < text.size() && isLetter(text[j]))
            word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(text[j++]))));
        if (word == "nan" || word == "inf" || word == "infinity")
            return true;
        i = j;
    }
    return false;
}

}  // namespace

void expectOnlyFiniteResults(Widget& window, const std::string& log)
{
    EXPECT_FALSE(holdsNonFinite(log)) << "the log of a successful calculation holds a NaN or an "
                                         "infinity";
    const Profile& p = profile();
    for (const QLineEdit* e : window.findChildren<QLineEdit*>()) {
        if (!e->isReadOnly() || e->objectName().isEmpty())
            continue;
        if (p.mayShowNonFinite && p.mayShowNonFinite(window, e->objectName()))
            continue;
        const std::string text = e->text().toStdString();
        EXPECT_FALSE(holdsNonFinite(text))
            << nameOf(e) << " shows \"" << text << "\" after a successful calculation";
    }
    for (const QLCDNumber* d : window.findChildren<QLCDNumber*>())
        EXPECT_TRUE(std::isfinite(d->value())) << nameOf(d) << " shows " << d->value();
}

std::vector<std::string> spinBoxesOf(Widget& window, int index)
{
    std::vector<std::string> names;
    if (QWidget* p = page(window, index))
        for (const QAbstractSpinBox* b : p->findChildren<QAbstractSpinBox*>())
            if (!b->objectName().isEmpty())
                names.push_back(nameOf(b));
    return names;
}

std::vector<std::string> radioButtonsOf(Widget& window, int index)
{
    std::vector<std::string> names;
    if (QWidget* p = page(window, index))
        for (const QRadioButton* b : p->findChildren<QRadioButton*>())
            names.push_back(nameOf(b));
    return names;
}

namespace {

int reportChannel = -1;
ModalBoxWatcher* exitWatcher = nullptr;

void writeBoxReport()
{
    QByteArray line = "boxes " + QByteArray::number(static_cast<int>(exitWatcher->boxes().size())) +
                      ":";
    for (const BoxRecord& b : exitWatcher->boxes())
        line += " " + b.title.toUtf8() + "|" + b.text.toUtf8() + ";";
    line += "\n";
    if (write(reportChannel, line.constData(), static_cast<std::size_t>(line.size())) < 0)
        std::abort();
}

}  // namespace

void reportBoxesAtExit()
{
    reportChannel = dup(STDERR_FILENO);
    // Kept to the end of the process: the report reads it at exit.
    exitWatcher = new ModalBoxWatcher;
    std::atexit(writeBoxReport);
}

const WindowState& freshState(std::size_t setup)
{
    static std::map<std::size_t, WindowState> states;
    const auto found = states.find(setup);
    if (found != states.end())
        return found->second;
    Widget fresh;
    profile().setups[setup].apply(fresh);
    const Outcome o = calculate(fresh);
    EXPECT_TRUE(isSuccess(o.boxes)) << "the valid problem " << profile().setups[setup].name;
    return states[setup] = stateOf(fresh, o.log);
}

void expectCase(Widget& window, const Outcome& o, Expect expect)
{
    EXPECT_TRUE(endsWith(window, o.boxes, expect));
    const std::vector<std::string> bad = curvesWithNonFiniteSamples(window);
    EXPECT_TRUE(bad.empty()) << "a sample that is not finite: " << bad.front();
    if (isSuccess(o.boxes)) {
        expectOnlyFiniteResults(window, o.log);
        // The plots can draw whatever finite values they were given.
        if (QWidget* result = page(window, 1)) {
            EXPECT_FALSE(result->grab().isNull());
        }
    }
}

void expectRecovers(Widget& window, std::size_t setup)
{
    profile().setups[setup].apply(window);
    const Outcome o = calculate(window);
    ASSERT_TRUE(isSuccess(o.boxes)) << "the valid calculation after the case";
    expectSameState(stateOf(window, o.log), freshState(setup));
}

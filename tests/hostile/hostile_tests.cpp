// The hostile-input tables of one program's window (the program is the one
// whose window library the binary links; its setups file says what is
// particular to it). Every case runs on one long-lived window, so whatever a
// case leaves behind shows in the following valid calculation, which must
// give what a fresh window gives.

#include "widget.h"

#include "hostile.h"

#include <set>

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include "testing/work_dir.h"

namespace {

class HostileInput : public ::testing::Test {
protected:
    void expectCase(const Outcome& o, Expect expect) { ::expectCase(window, o, expect); }
    void expectRecovers(std::size_t setup) { ::expectRecovers(window, setup); }

    static bool hasSolutionField(Widget& w)
    {
        return w.findChild<QLineEdit*>(QStringLiteral("solution")) != nullptr;
    }

    static double end(Widget& w, const std::string& name, bool maximum)
    {
        auto* box = child<QAbstractSpinBox>(w, name.c_str());
        if (auto* d = qobject_cast<QDoubleSpinBox*>(box))
            return maximum ? d->maximum() : d->minimum();
        if (auto* i = qobject_cast<QSpinBox*>(box))
            return maximum ? i->maximum() : i->minimum();
        return 0;
    }

    Widget window;
};

// The first formula field of the table.
const FormulaField& firstField()
{
    for (const ValidProblem& p : profile().setups)
        if (!p.fields.empty())
            return p.fields.front();
    static const FormulaField none{"", ""};
    return none;
}

std::string caseName(const ValidProblem& s, const char* field, const std::string& name)
{
    return std::string(s.name) + ", " + field + ": " + name;
}

}  // namespace

TEST_F(HostileInput, EveryFormulaFieldIsInTheTable)
{
    std::set<std::string> editable;
    for (const QLineEdit* e : window.findChildren<QLineEdit*>())
        if (!e->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            editable.insert(e->objectName().toStdString());
    std::set<std::string> covered;
    for (const ValidProblem& s : profile().setups)
        for (const FormulaField& f : s.fields)
            covered.insert(f.name);
    EXPECT_EQ(covered, editable);
}

TEST_F(HostileInput, FormulaFields)
{
    const std::vector<ValidProblem>& setups = profile().setups;
    for (std::size_t k = 0; k < setups.size(); ++k)
        for (const FormulaField& field : setups[k].fields)
            for (const HostileText& t : hostileFormulas(QString::fromLatin1(field.argument))) {
                if (t.firstFieldOnly && &field != &firstField())
                    continue;
                SCOPED_TRACE(caseName(setups[k], field.name, t.name));
                setups[k].apply(window);
                setText(window, field.name, t.text);
                const Expect expect =
                    field.validMayFail && t.expect == Expect::Success ? Expect::Any : t.expect;
                expectCase(calculate(window), expect);
                expectRecovers(k);
            }
}

// Enter in the analytic solution's line edit after a calculation: a failure
// is one box, a valid text none.
TEST_F(HostileInput, SolutionOnEnter)
{
    if (!hasSolutionField(window))
        GTEST_SKIP() << "no analytic solution in this program";
    const ValidProblem& setup = profile().setups[0];
    setup.apply(window);
    const Outcome first = calculate(window);
    ASSERT_TRUE(isSuccess(first.boxes));
    const std::string log = first.log;
    for (const HostileText& t : hostileFormulas(QStringLiteral("x"))) {
        SCOPED_TRACE(std::string("solution on Enter: ") + t.name);
        setText(window, "solution", t.text);
        const std::vector<BoxRecord> boxes = pressEnterInSolution(window);
        if (t.expect == Expect::Success) {
            EXPECT_TRUE(boxes.empty()) << boxes.size() << " box(es)";
        } else if (t.expect != Expect::Any || !boxes.empty()) {
            EXPECT_TRUE(endsWith(window, boxes,
                                 t.expect == Expect::Any ? Expect::Failure : t.expect));
        }
        const std::vector<std::string> bad = curvesWithNonFiniteSamples(window);
        EXPECT_TRUE(bad.empty()) << "a sample that is not finite: " << bad.front();

        setup.apply(window);
        EXPECT_TRUE(pressEnterInSolution(window).empty());
        expectSameState(stateOf(window, log), freshState(0));
    }
}

// Enter in the analytic solution's line edit before any calculation: at
// most one box each time, and the first calculation is unaffected.
TEST_F(HostileInput, SolutionOnEnterBeforeAnyCalculation)
{
    if (!hasSolutionField(window))
        GTEST_SKIP() << "no analytic solution in this program";
    for (const HostileText& t : hostileFormulas(QStringLiteral("x"))) {
        SCOPED_TRACE(std::string("solution on Enter: ") + t.name);
        setText(window, "solution", t.text);
        const std::vector<BoxRecord> boxes = pressEnterInSolution(window);
        if (!boxes.empty()) {
            EXPECT_TRUE(endsWith(window, boxes, t.expect == Expect::Success ? Expect::Success
                                                                            : Expect::Failure));
        }
        const std::vector<std::string> bad = curvesWithNonFiniteSamples(window);
        EXPECT_TRUE(bad.empty()) << "a sample that is not finite: " << bad.front();
    }
    expectRecovers(0);
}

TEST_F(HostileInput, SpinBoxesAtBothEnds)
{
    const std::vector<ValidProblem>& setups = profile().setups;
    const std::vector<std::string> boxes = spinBoxesOf(window, 0);
    ASSERT_FALSE(boxes.empty());
    for (std::size_t k = 0; k < setups.size(); ++k)
        for (const std::string& box : boxes)
            for (bool maximum : {false, true}) {
                SCOPED_TRACE(caseName(setups[k], box.c_str(), maximum ? "maximum" : "minimum"));
                setups[k].apply(window);
                setValue(window, box.c_str(), end(window, box, maximum));
                expectCase(calculate(window), Expect::Any);
                expectRecovers(k);
            }
    // And all of them at once: the largest grids the window offers.
    for (bool maximum : {false, true}) {
        SCOPED_TRACE(caseName(setups[0], "every spin box", maximum ? "maximum" : "minimum"));
        setups[0].apply(window);
        for (const std::string& box : boxes)
            setValue(window, box.c_str(), end(window, box, maximum));
        expectCase(calculate(window), Expect::Any);
        expectRecovers(0);
    }
}

// The selectors and buttons of the result page at both ends after a
// calculation: no box, only finite samples.
TEST_F(HostileInput, ResultSelectorsAtBothEnds)
{
    profile().setups[0].apply(window);
    ASSERT_TRUE(isSuccess(calculate(window).boxes));
    std::vector<std::string> buttons = radioButtonsOf(window, 1);
    if (buttons.empty())
        buttons.push_back({});  // one kind of section only
    for (const std::string& button : buttons) {
        if (!button.empty())
            choose(window, button.c_str());
        for (const std::string& box : spinBoxesOf(window, 1))
            for (bool maximum : {true, false}) {
                SCOPED_TRACE(button + ", " + box + (maximum ? " at its maximum" : " at 0"));
                const std::vector<BoxRecord> boxes = collectBoxes(
                    [&] { setValue(window, box.c_str(), end(window, box, maximum)); });
                EXPECT_TRUE(boxes.empty()) << boxes.size() << " box(es)";
                const std::vector<std::string> bad = curvesWithNonFiniteSamples(window);
                EXPECT_TRUE(bad.empty()) << "a sample that is not finite: " << bad.front();
            }
    }
    for (const std::string& box : spinBoxesOf(window, 1))
        setValue(window, box.c_str(), end(window, box, true));
    expectRecovers(0);
}

// A malformed analytic solution once the user has moved the sections: each
// action that draws reports it once, however many selectors go back to 0.
TEST_F(HostileInput, MalformedSolutionAfterMovedSections)
{
    if (!hasSolutionField(window))
        GTEST_SKIP() << "no analytic solution in this program";
    const ValidProblem& setup = profile().setups[0];
    const auto moveEverySelector = [this] {
        for (const std::string& box : spinBoxesOf(window, 1))
            setValue(window, box.c_str(), end(window, box, true));
    };
    std::vector<std::pair<std::string, std::function<std::vector<BoxRecord>()>>> actions = {
        {"Enter in the solution", [this] { return pressEnterInSolution(window); }},
        {"Расчет", [this] { return calculate(window).boxes; }},
    };
    for (const std::string& button : radioButtonsOf(window, 1))
        actions.push_back({button, [this, button] {
                               return collectBoxes([&] { choose(window, button.c_str()); });
                           }});
    for (const std::string& box : spinBoxesOf(window, 1))
        actions.push_back({box + " back to 0", [this, box] {
                               return collectBoxes([&] { setValue(window, box.c_str(), 0); });
                           }});
    for (const auto& action : actions) {
        SCOPED_TRACE(action.first);
        setup.apply(window);
        ASSERT_TRUE(isSuccess(calculate(window).boxes));
        moveEverySelector();
        setText(window, "solution", "sin(");
        EXPECT_TRUE(endsWith(window, action.second(), Expect::Malformed));
        expectRecovers(0);
    }
}

TEST_F(HostileInput, RepeatedCalculations)
{
    const ValidProblem& setup = profile().setups[0];
    setup.apply(window);
    for (int run = 0; run < 300; ++run) {
        const Outcome o = calculate(window);
        ASSERT_TRUE(isSuccess(o.boxes)) << "run " << run;
        if (run == 299)
            expectSameState(stateOf(window, o.log), freshState(0));
    }
    setText(window, setup.fields.at(0).name, "sqrt(-1)");
    for (int run = 0; run < 100; ++run)
        ASSERT_TRUE(endsWith(window, calculate(window).boxes, Expect::BadValue)) << "run " << run;
    expectRecovers(0);
}

// The newer programs report the log that cannot be written and go on; the
// older ones end (their setups files test that).
TEST_F(HostileInput, UnwritableWorkingDirectory)
{
    if (!profile().newer)
        GTEST_SKIP() << "an older program: the process ends";
    const ValidProblem& setup = profile().setups[0];
    setup.apply(window);
    {
        UnwritableWorkingDirectory unwritable;
        for (int run = 0; run < 3; ++run) {
            const Outcome o = calculate(window);
            ASSERT_EQ(o.boxes.size(), 1u);
            EXPECT_EQ(o.boxes[0].title, utf8("Ошибка"));
            EXPECT_EQ(o.boxes[0].text, utf8("Не удалось открыть файл ") +
                                           utf8(profile().logFile(window)) + utf8(" на запись"));
            EXPECT_TRUE(curvesWithNonFiniteSamples(window).empty());
        }
    }
    expectRecovers(0);
}

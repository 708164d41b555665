// The window kit on its own widgets: the calculate and redraw handlers with
// the real boxes, the boundary-condition reader, the quiet reset of a spin
// box, the kept result, the finite-value check.

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QDoubleSpinBox>
#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QLocale>
#include <QSpinBox>
#include <QWidget>
#include <gtest/gtest.h>

#include "errors/exception.h"
#include "numerics/finite_values.h"
#include "testing/modal_boxes.h"
#include "window/boundary_condition.h"
#include "window/calculation_window.h"
#include "window/decimal_spin_box.h"
#include "window/form_widgets.h"
#include "window/kept_result.h"
#include "window/reporting_guard.h"

namespace {

QString utf8(const char* s) { return QString::fromUtf8(s); }

std::vector<QString> texts(const std::vector<BoxRecord>& boxes)
{
    std::vector<QString> t;
    for (const BoxRecord& b : boxes)
        t.push_back(b.title + QStringLiteral(" | ") + b.text);
    return t;
}

TEST(RunCalculation, SuccessEndsInTheOneSuccessBox)
{
    int runs = 0;
    bool ok = false;
    const auto boxes = collectBoxes([&] { ok = runCalculation(runGuarded, [&] { ++runs; }); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(texts(boxes), std::vector<QString>{utf8("Сообщение | Расчет завершен")});
}

TEST(RunCalculation, AFailureShowsItsErrorAndNoSuccess)
{
    bool ok = true;
    const auto boxes = collectBoxes(
        [&] { ok = runCalculation(runGuarded, [] { throw IncorrectBoundaryConditions(); }); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(texts(boxes), std::vector<QString>{utf8("Ошибка | Некорректные граничные условия")});
}

TEST(RunCalculation, TheGuardIsTheOneHandedIn)
{
    // An older program's guard: it decides alone what a failure shows.
    int guarded = 0;
    const ReportingGuard quiet = [&guarded](const std::function<void()>& body) {
        ++guarded;
        try {
            body();
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    std::vector<BoxRecord> boxes =
        collectBoxes([&] { runCalculation(quiet, [] { throw std::runtime_error("x"); }); });
    EXPECT_TRUE(boxes.empty());
    boxes = collectBoxes([&] { runCalculation(quiet, [] {}); });
    EXPECT_EQ(texts(boxes), std::vector<QString>{utf8("Сообщение | Расчет завершен")});
    EXPECT_EQ(guarded, 2);
}

TEST(RunRedraw, TheBodyRunsInTheCLocaleAndAFailureShowsOneBox)
{
    std::setlocale(LC_NUMERIC, "C.UTF-8");
    const char* seen = nullptr;
    EXPECT_TRUE(collectBoxes([&] {
                    runRedraw([&] { seen = std::setlocale(LC_NUMERIC, nullptr); });
                }).empty());
    ASSERT_NE(seen, nullptr);
    EXPECT_STREQ(seen, "C");
    EXPECT_EQ(texts(collectBoxes([] { runRedraw([] { throw SolverBadResult(); }); })),
              std::vector<QString>{
                  utf8("Ошибка | Результат расчетов не определен либо равен бесконечности")});
}

TEST(BoundaryCondition, BothCoefficientsNearlyZeroFixNothing)
{
    const struct {
        double alpha;
        double beta;
        bool accepted;
    } cases[] = {
        {0, 0, false},      {0.4e-5, -0.5e-5, false}, {1e-5, 0, true},
        {0, -1e-5, true},   {0, 1, true},              {-1, 0, true},
        {0.01, 0.01, true},
    };
    for (const auto& c : cases) {
        if (c.accepted)
            EXPECT_NO_THROW(checkBoundaryCondition(c.alpha, c.beta)) << c.alpha << " " << c.beta;
        else
            EXPECT_THROW(checkBoundaryCondition(c.alpha, c.beta), IncorrectBoundaryConditions)
                << c.alpha << " " << c.beta;
    }
}

TEST(BoundaryCondition, ReadFromTheBoxesAndStoredOnlyWhenAccepted)
{
    QWidget page;
    QDoubleSpinBox* alphaBox = addDoubleSpinBox(&page, "alpha", -99.99, 99.99, 0.01, 2, 0, 0, 80);
    QDoubleSpinBox* betaBox = addDoubleSpinBox(&page, "beta", -99.99, 99.99, 0.01, 2, 0, 30, 80);
    double alpha = 7, beta = 7;
    alphaBox->setValue(-0.5);
    betaBox->setValue(2);
    readBoundaryCondition(alphaBox, betaBox, alpha, beta);
    EXPECT_EQ(alpha, -0.5);
    EXPECT_EQ(beta, 2);
    alphaBox->setValue(0);
    betaBox->setValue(0);
    EXPECT_THROW(readBoundaryCondition(alphaBox, betaBox, alpha, beta),
                 IncorrectBoundaryConditions);
    EXPECT_EQ(alpha, -0.5);
    EXPECT_EQ(beta, 2);
}

TEST(FormWidgets, AQuietResetSendsNoValueChanged)
{
    QWidget page;
    QSpinBox* box = addSpinBox(&page, "plot_n1", 0, 20, 0, 0, 60);
    box->setValue(15);
    int changes = 0;
    QObject::connect(box, QOverload<int>::of(&QSpinBox::valueChanged), [&changes] { ++changes; });
    resetQuietly(box, 10);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(box->value(), 0);
    EXPECT_EQ(box->maximum(), 10);
    EXPECT_EQ(box->locale(), QLocale::c());
}

struct Counted {
    int value = 0;
};

TEST(KeptResult, KeepsTheSolvedProblemWhereItWasAndClearsToADefaultOne)
{
    KeptResult<Counted> kept;
    EXPECT_EQ(kept->value, 0);
    auto solved = std::make_unique<Counted>();
    solved->value = 5;
    const Counted* address = solved.get();
    kept.keep(std::move(solved));
    EXPECT_EQ(&*kept, address);
    EXPECT_EQ(kept->value, 5);
    kept.clear();
    EXPECT_EQ(kept->value, 0);
}

TEST(FiniteValues, NaNAndInfinitiesAreNotFiniteAndAnOverflowShowsAsTheLargest)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(allFinite(std::vector<double>{0, -DBL_MAX, DBL_MAX, DBL_MIN / 2}));
    EXPECT_TRUE(allFinite(std::vector<double>{}));
    for (double bad : {inf, -inf, nan})
        EXPECT_FALSE(allFinite(std::vector<double>{1, bad, 2})) << bad;
    EXPECT_EQ(finiteOrLargest(inf), DBL_MAX);
    EXPECT_EQ(finiteOrLargest(DBL_MAX), DBL_MAX);
    EXPECT_EQ(finiteOrLargest(0.25), 0.25);
}

}  // namespace

namespace {

// Types the text into the box as a student would, then Enter.
double typed(QDoubleSpinBox* box, const char* text)
{
    box->setValue(0);
    box->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(box, QString::fromLatin1(text));
    QTest::keyClick(box, Qt::Key_Return);
    return box->value();
}

}  // namespace

// The factory's boxes show "." and read "," too; a box in a comma locale
// shows "," and reads "." too. The widget tree still calls them QDoubleSpinBox.
TEST(DecimalSpinBox, EitherSeparatorInEitherLocale)
{
    QWidget page;
    QDoubleSpinBox* point = addDoubleSpinBox(&page, "point", -99.99, 99.99, 1, 2, 0, 0, 100);
    auto* comma = new DecimalSpinBox(&page);
    comma->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    comma->setDecimals(4);
    comma->setRange(-99.9999, 99.9999);
    page.show();
    EXPECT_STREQ(point->metaObject()->className(), "QDoubleSpinBox");
    for (const char* text : {"-6,5", "-6.5"}) {
        EXPECT_EQ(typed(point, text), -6.5) << text;
        EXPECT_EQ(point->text(), QStringLiteral("-6.50")) << text;
        EXPECT_EQ(typed(comma, text), -6.5) << text;
        EXPECT_EQ(comma->text(), QStringLiteral("-6,5000")) << text;
    }
    // A second separator is refused, as before.
    EXPECT_EQ(typed(point, "1.2,5"), 1.25);
}

// Qt's own texts are Russian from the start, with no file read for them: the
// context menu of a spin box and the buttons Qt's dialogs show.
TEST(QtTranslation, ContextMenusAndDialogButtonsSpeakRussian)
{
    QWidget page;
    QDoubleSpinBox* box = addDoubleSpinBox(&page, "box", 0, 1, 0.1, 2, 0, 0, 100);
    std::unique_ptr<QMenu> menu(box->findChild<QLineEdit*>()->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    EXPECT_EQ(texts, QStringList({utf8("&Отменить действие\tCtrl+Z"),
                                  utf8("&Повторить действие\tCtrl+Y"), utf8("&Вырезать\tCtrl+X"),
                                  utf8("&Копировать\tCtrl+C"), utf8("В&ставить\tCtrl+V"),
                                  utf8("Удалить"), utf8("Выделить всё\tCtrl+A")}));
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), utf8("Сохранить"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), utf8("Отмена"));
}

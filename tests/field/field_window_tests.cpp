// The field view on the real window: opened from the result plots' menus, it
// shows exactly the stored grid, follows every new result, shows only u
// without an analytic solution, saves the grid as a table that reads back
// exactly, and plays the layers. One source, built per program.

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_spectrogram.h>
#include <qwt_scale_widget.h>

#include "engine/function_of.h"
#include "testing/plot_driver.h"
#include "testing/file_size_limit.h"
#include "testing/modal_boxes.h"
#include "testing/widget_finder.h"
#include "testing/work_dir.h"
#include "typical_calculation.h"
#include "widget.h"
#include "window/field_window.h"

namespace {

QString utf8(const char* s) { return QString::fromUtf8(s); }

// What the program keeps, read straight from its stored result: the nodes of
// a layer (the only one but in heat2dbench) and U evaluated anew from the
// solution line with the calculation's coefficients.
struct Expected {
    int nx = 0;
    int ny = 0;
    double hx = 0;
    double hy = 0;
    std::function<double(int i, int j)> u;
    std::function<double(double x, double y)> U;
};

#if defined(TARVOLEN_HEATBENCH) || defined(TARVOLEN_WAVEBENCH)
constexpr FieldKind kKind = FieldKind::TimeLayers;
const char* const kSecondAxis = "t";
const char* const kNodeBox = "grid_n";

Expected expected(const Widget& w, const QString& solution, int)
{
    const auto& r = w.storedResult();
#if defined(TARVOLEN_HEATBENCH)
    const std::string constants = parabolicConstants(r.a, r.b, r.c);
#else
    const std::string constants = hyperbolicConstants(r.a, r.b, r.c, r.e);
#endif
    auto U = std::make_shared<FunctionOfXT>(solution.toStdString(), constants);
    return {r.nodeCount, r.layerCount, r.h, r.tau,
            [&r](int i, int j) { return r.u[j][i]; },
            [U](double x, double t) { return (*U)(x, t); }};
}
int layerCount(const Widget&) { return 1; }
#elif defined(TARVOLEN_LAPLACEBENCH)
constexpr FieldKind kKind = FieldKind::Plane;
const char* const kSecondAxis = "y";
const char* const kNodeBox = "grid_nx";

Expected expected(const Widget& w, const QString& solution, int)
{
    const EllipticProblem& p = w.result();
    auto U = std::make_shared<FunctionOfXY>(
        solution.toStdString(), bindingText({{"bx", p.bx}, {"by", p.by}, {"c", p.c}}));
    return {p.N1, p.N2, p.hx, p.hy, [&p](int i, int j) { return p.u[i][j]; },
            [U](double x, double y) { return (*U)(x, y); }};
}
int layerCount(const Widget&) { return 1; }
#elif defined(TARVOLEN_HEAT2DBENCH)
constexpr FieldKind kKind = FieldKind::PlaneLayers;
const char* const kSecondAxis = "y";
const char* const kNodeBox = "grid_nx";

Expected expected(const Widget& w, const QString& solution, int k)
{
    const ParabolicProblem2D& p = w.result();
    auto U = std::make_shared<FunctionOfXYT>(solution.toStdString(),
                                             bindingText({{"a", p.a}, {"b", p.b}}));
    const Layer& layer = p.u[static_cast<std::size_t>(k)];
    const double t = k * p.tau;
    return {layer.rows(), layer.columns(), p.hx, p.hy,
            [&layer](int i, int j) { return layer[i][j]; },
            [U, t](double x, double y) { return (*U)(x, y, t); }};
}

int layerCount(const Widget& w) { return static_cast<int>(w.result().u.size()); }
#endif

const char* const kQuantities[3] = {"u", "U", "u − U"};

class FieldWindowTest : public ::testing::Test {
protected:
    Widget window{nullptr};

    void SetUp() override
    {
        window.show();
        const QStringList missing = enterTypicalInputs(&window);
        ASSERT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
    }

    template <class T>
    T* child(QObject* parent, const char* name)
    {
        return ::child<T>(*parent, name);
    }

    std::vector<BoxRecord> calculate()
    {
        return collectBoxes([this] { child<QPushButton>(&window, "calcButton")->click(); });
    }

    void calculateTypical()
    {
        const std::vector<BoxRecord> boxes = calculate();
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_EQ(boxes[0].text, utf8("Расчет завершен"));
        window.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    }

    // "Поле решения…" from the context menu of the plot, as the student
    // opens it; the field window afterwards.
    FieldWindow* openField(const char* plotName = "plot_graph")
    {
        auto* plot = child<QwtPlot>(&window, plotName);
        QwtScaleWidget* axis = plot->axisWidget(QwtPlot::xBottom);
        QMenu* menu = requestContextMenu(plot, axis, axis->rect().center());
        if (!menu)
            return nullptr;
        auto* action = menu->findChild<QAction*>(QStringLiteral("fieldAction"));
        menu->hide();
        if (!action || action->text() != utf8("Поле решения…"))
            return nullptr;
        const std::vector<BoxRecord> boxes = collectBoxes([action] { action->trigger(); });
        EXPECT_TRUE(boxes.empty());
        return window.findChild<FieldWindow*>();
    }

    QString solution() { return child<QLineEdit>(&window, "solution")->text(); }

    const QwtRasterData* raster(FieldWindow* field)
    {
        const QwtPlotItemList items =
            child<QwtPlot>(field, "fieldMap")->itemList(QwtPlotItem::Rtti_PlotSpectrogram);
        return items.size() == 1 ? static_cast<const QwtPlotSpectrogram*>(items[0])->data()
                                 : nullptr;
    }

    void show(FieldWindow* field, int quantity)
    {
        child<QComboBox>(field, "fieldQuantity")->setCurrentIndex(quantity);
    }

    void chooseLayer(FieldWindow* field, int k)
    {
        collectBoxes([&] { child<QSlider>(field, "fieldLayer")->setValue(k); });
    }

    // The map at every node, for each of u, U and u − U, is the stored value
    // to the last bit; so is the grid the window keeps.
    void expectStoredGridShown(FieldWindow* field, const Expected& e)
    {
        const FieldGrid& g = field->grid();
        ASSERT_EQ(g.xAxis().count, e.nx);
        ASSERT_EQ(g.yAxis().count, e.ny);
        EXPECT_EQ(g.yAxis().name, QString::fromLatin1(kSecondAxis));
        ASSERT_TRUE(g.hasAnalytic());
        for (int q = 0; q < 3; ++q) {
            SCOPED_TRACE(kQuantities[q]);
            show(field, q);
            const QwtRasterData* data = raster(field);
            ASSERT_NE(data, nullptr);
            int differing = 0;
            for (int j = 0; j < e.ny; ++j)
                for (int i = 0; i < e.nx; ++i) {
                    const double x = i * e.hx, y = j * e.hy;
                    const double u = e.u(i, j), U = e.U(x, y);
                    const double want = q == 0 ? u : q == 1 ? U : u - U;
                    differing += !sameBits(data->value(x, y), want) ||
                                 !sameBits(g.value(static_cast<FieldQuantity>(q), i, j), want);
                }
            EXPECT_EQ(differing, 0);
            if (q == 2) {
                const QwtInterval z = data->interval(Qt::ZAxis);
                EXPECT_EQ(z.minValue(), -z.maxValue()) << "u − U not symmetric about 0";
            }
        }
    }
};

TEST_F(FieldWindowTest, OpensFromTheResultPlotsAndShowsTheStoredGridAtEveryNode)
{
    calculateTypical();
    FieldWindow* field = openField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->parentWidget(), &window);
    EXPECT_TRUE(field->isWindow());
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(field->windowTitle(), utf8("Поле решения"));
    EXPECT_TRUE(child<QLabel>(field, "fieldNote")->isHidden());
    auto* map = child<QwtPlot>(field, "fieldMap");
    EXPECT_TRUE(map->axisWidget(QwtPlot::yRight)->isColorBarEnabled());
    const auto* spectrogram =
        static_cast<const QwtPlotSpectrogram*>(map->itemList(QwtPlotItem::Rtti_PlotSpectrogram)[0]);
    EXPECT_TRUE(spectrogram->testDisplayMode(QwtPlotSpectrogram::ContourMode));
    EXPECT_FALSE(spectrogram->contourLevels().isEmpty());

    std::vector<int> layers = {0};
    if (kKind == FieldKind::PlaneLayers) {
        const int last = layerCount(window) - 1;
        EXPECT_EQ(child<QSlider>(field, "fieldLayer")->maximum(), last);
        layers = {37, last, 0};
    }
    for (int k : layers) {
        SCOPED_TRACE(k);
        if (kKind == FieldKind::PlaneLayers) {
            chooseLayer(field, k);
            EXPECT_EQ(field->grid().layer, k);
        }
        expectStoredGridShown(field, expected(window, solution(), k));
    }
    // The error plot's menu opens the same window.
    EXPECT_EQ(openField("plot_error"), field);
    EXPECT_EQ(window.findChildren<FieldWindow*>().size(), 1);
}

TEST_F(FieldWindowTest, ThePickerReadsTheNearestNode)
{
    calculateTypical();
    FieldWindow* field = openField();
    ASSERT_NE(field, nullptr);
    const auto* picker = field->findChild<FieldPicker*>();
    ASSERT_NE(picker, nullptr);
    const Expected e = expected(window, solution(), 0);
    auto number = [](double v) { return QString::number(v, 'g', 10); };
    struct Node {
        int i, j;
        double dx, dy;  // the cursor off the node, in steps
    };
    for (const Node n : {Node{0, 0, 0, 0}, Node{3, 2, 0.3, -0.4}, Node{e.nx - 1, e.ny - 1, 0.4, 0.2},
                         Node{e.nx / 2, e.ny / 3, -0.45, 0.45}}) {
        SCOPED_TRACE(std::to_string(n.i) + "," + std::to_string(n.j));
        const double x = n.i * e.hx, y = n.j * e.hy;
        const double u = e.u(n.i, n.j), U = e.U(x, y);
        const QString want = QStringLiteral("x = ") + number(x) + QStringLiteral(", ") +
                             QLatin1String(kSecondAxis) + QStringLiteral(" = ") + number(y) +
                             QStringLiteral("\nu = ") + number(u) + QStringLiteral(", U = ") +
                             number(U) + utf8(", u − U = ") + number(u - U);
        EXPECT_EQ(picker->readout(QPointF(x + n.dx * e.hx, y + n.dy * e.hy)), want);
    }
}

TEST_F(FieldWindowTest, FollowsEveryNewResultAndIsEmptiedByAFailedCalculationAndByClear)
{
    calculateTypical();
    FieldWindow* field = openField();
    ASSERT_NE(field, nullptr);
    auto* note = child<QLabel>(field, "fieldNote");

    child<QSpinBox>(&window, kNodeBox)->setValue(6);
    calculateTypical();
    EXPECT_EQ(field->grid().xAxis().count, 7);
    expectStoredGridShown(field, expected(window, solution(), 0));

    child<QLineEdit>(&window, "eq_f")->setText(QStringLiteral("sin("));
    const std::vector<BoxRecord> failed = calculate();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].title, utf8("Ошибка"));
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(field->grid().empty());
    EXPECT_EQ(raster(field), nullptr);
    EXPECT_EQ(note->text(), utf8("Нет результата расчета"));
    EXPECT_FALSE(note->isHidden());
    EXPECT_FALSE(child<QPushButton>(field, "fieldSaveCsv")->isEnabled());

    child<QLineEdit>(&window, "eq_f")->clear();
    calculateTypical();
    EXPECT_FALSE(field->grid().empty());
    EXPECT_TRUE(note->isHidden());
    expectStoredGridShown(field, expected(window, solution(), 0));

    collectBoxes([&] { child<QPushButton>(&window, "clearButton")->click(); });
    EXPECT_TRUE(field->grid().empty());
    EXPECT_EQ(raster(field), nullptr);
    EXPECT_EQ(note->text(), utf8("Нет результата расчета"));
}

TEST_F(FieldWindowTest, WithoutAnAnalyticSolutionOnlyUIsShownWithANote)
{
    calculateTypical();
    FieldWindow* field = openField();
    ASSERT_NE(field, nullptr);
    const QString typical = solution();
    show(field, 2);
    struct Case {
        const char* solution;
        const char* note;  // exactly, or where empty only its frame
    };
    const Case cases[] = {
        {"", "Аналитическое решение не задано: показано только u"},
        {"sin(", "Аналитическое решение не вычисляется (Неправильный формат ввода выражения): "
                 "показано только u"},
        {"zz*x", nullptr},
        {"1/x", nullptr},
        {"sqrt(x-1)", nullptr},
    };
    auto* line = child<QLineEdit>(&window, "solution");
    auto* note = child<QLabel>(field, "fieldNote");
    auto* items = static_cast<QStandardItemModel*>(
        child<QComboBox>(field, "fieldQuantity")->model());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solution);
        line->setText(utf8(c.solution));
        // The window's own plots may say what they think of it in a box.
        collectBoxes([&] { QTest::keyClick(line, Qt::Key_Return); });
        EXPECT_FALSE(field->grid().hasAnalytic());
        EXPECT_TRUE(field->grid().values(FieldQuantity::Analytic).empty());
        if (c.note) {
            EXPECT_EQ(note->text(), utf8(c.note));
        } else {
            EXPECT_TRUE(note->text().startsWith(utf8("Аналитическое решение не ")))
                << note->text().toStdString();
            EXPECT_TRUE(note->text().endsWith(utf8(": показано только u")));
        }
        EXPECT_FALSE(note->isHidden());
        EXPECT_EQ(field->shownQuantity(), FieldQuantity::Numeric);
        EXPECT_FALSE(items->item(1)->isEnabled());
        EXPECT_FALSE(items->item(2)->isEnabled());
        // u is still shown, exactly.
        const Expected e = expected(window, typical, 0);
        const QwtRasterData* data = raster(field);
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(sameBits(data->value(2 * e.hx, e.hy), e.u(2, 1)));
    }
    line->setText(typical);
    collectBoxes([&] { QTest::keyClick(line, Qt::Key_Return); });
    EXPECT_TRUE(field->grid().hasAnalytic());
    EXPECT_TRUE(items->item(2)->isEnabled());
    EXPECT_TRUE(note->isHidden());
}

TEST_F(FieldWindowTest, TheGridSavedAsATableReadsBackExactly)
{
    calculateTypical();
    FieldWindow* field = openField();
    ASSERT_NE(field, nullptr);
    const int layer = kKind == FieldKind::PlaneLayers ? 40 : 0;
    if (kKind == FieldKind::PlaneLayers)
        chooseLayer(field, layer);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("field"));
    SaveDialogDriver driver(file);
    const std::vector<BoxRecord> boxes =
        collectBoxes([&] { child<QPushButton>(field, "fieldSaveCsv")->click(); });
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(driver.dialogs().size(), 1u);
    EXPECT_EQ(driver.dialogs()[0].title, utf8("Сохранить данные"));

    const auto rows = readCsv(file + QStringLiteral(".csv"));
    const Expected e = expected(window, solution(), layer);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(e.nx * e.ny + 1));
    EXPECT_EQ(rows[0], (std::vector<std::string>{"x", kSecondAxis, "u", "U", "u − U"}));
    int differing = 0;
    for (int j = 0; j < e.ny; ++j)
        for (int i = 0; i < e.nx; ++i) {
            const std::vector<std::string>& row = rows[static_cast<std::size_t>(j * e.nx + i + 1)];
            const double x = i * e.hx, y = j * e.hy, u = e.u(i, j), U = e.U(x, y);
            const double want[5] = {x, y, u, U, u - U};
            bool same = row.size() == 5;
            for (std::size_t c = 0; same && c < 5; ++c)
                same = sameBits(csvValue(row[c]), want[c]);
            differing += !same;
        }
    EXPECT_EQ(differing, 0);

    // Without U: three columns.
    child<QLineEdit>(&window, "solution")->clear();
    collectBoxes([&] { QTest::keyClick(child<QLineEdit>(&window, "solution"), Qt::Key_Return); });
    ASSERT_TRUE(field->saveCsv(folder.filePath(QStringLiteral("u.csv"))));
    const auto onlyU = readCsv(folder.filePath(QStringLiteral("u.csv")));
    ASSERT_EQ(onlyU.size(), rows.size());
    EXPECT_EQ(onlyU[0], (std::vector<std::string>{"x", kSecondAxis, "u"}));
    EXPECT_EQ(onlyU[5], (std::vector<std::string>{rows[5][0], rows[5][1], rows[5][2]}));
}

TEST_F(FieldWindowTest, AFullDiskGivesABoxAndKeepsTheOldTable)
{
    calculateTypical();
    FieldWindow* field = openField();
    ASSERT_NE(field, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("field.csv"));
    const std::string old = "x,t,u\n0,0,1\n";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old.data(), static_cast<qint64>(old.size()));
    }
    SaveDialogDriver driver(file);
    std::vector<BoxRecord> boxes;
    {
        FileSizeLimit limit(2048);
        boxes = collectBoxes([&] { child<QPushButton>(field, "fieldSaveCsv")->click(); });
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, utf8("Ошибка"));
    EXPECT_EQ(boxes[0].text,
              utf8("Не удалось сохранить данные в файл ") + QDir::toNativeSeparators(file));
    EXPECT_EQ(readFile(file.toStdString()), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(FieldWindowTest, GoesWithTheMainWindowAndIsBuiltAnewWhenOpenedAgain)
{
    auto main = std::make_unique<Widget>(nullptr);
    main->show();
    ASSERT_TRUE(enterTypicalInputs(main.get()).isEmpty());
    collectBoxes([&] { main->findChild<QPushButton*>(QStringLiteral("calcButton"))->click(); });
    auto* plot = main->findChild<QwtPlot*>(QStringLiteral("plot_graph"));
    QwtScaleWidget* axis = plot->axisWidget(QwtPlot::xBottom);
    QMenu* menu = requestContextMenu(plot, axis, axis->rect().center());
    ASSERT_NE(menu, nullptr);
    menu->hide();
    menu->findChild<QAction*>(QStringLiteral("fieldAction"))->trigger();
    QPointer<FieldWindow> field = main->findChild<FieldWindow*>();
    ASSERT_FALSE(field.isNull());
    const int nodes = field->grid().xAxis().count;
    // Closed, it keeps nothing; opened again, the same window shows the grid.
    field->close();
    EXPECT_TRUE(field->grid().empty());
    menu->findChild<QAction*>(QStringLiteral("fieldAction"))->trigger();
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(field->grid().xAxis().count, nodes);
    main.reset();
    EXPECT_TRUE(field.isNull());
}

TEST_F(FieldWindowTest, TheLayersPlayBesideTheMapAndStopAtTheLastAndOnClose)
{
    calculateTypical();
    FieldWindow* field = openField();
    ASSERT_NE(field, nullptr);
    auto* play = field->findChild<QPushButton*>(QStringLiteral("fieldPlay"));
    if (kKind != FieldKind::TimeLayers) {
        EXPECT_EQ(play, nullptr);
        return;
    }
    ASSERT_NE(play, nullptr);
    const Expected e = expected(window, solution(), 0);
    const int last = e.ny - 1;
    auto* slider = child<QSlider>(field, "fieldLayer");
    EXPECT_EQ(slider->maximum(), last);

    // The curves beside the map are the layer's row of the grid.
    chooseLayer(field, 50);
    const QwtPlotItemList curves =
        child<QwtPlot>(field, "fieldLayerPlot")->itemList(QwtPlotItem::Rtti_PlotCurve);
    ASSERT_EQ(curves.size(), 2);
    for (const QwtPlotItem* item : curves) {
        const auto* c = static_cast<const QwtPlotCurve*>(item);
        const bool numeric = c->title().text() == utf8("u(числ.)");
        ASSERT_EQ(c->dataSize(), static_cast<std::size_t>(e.nx));
        for (int i = 0; i < e.nx; ++i)
            EXPECT_TRUE(sameBits(c->sample(i).y(), numeric ? e.u(i, 50) : e.U(i * e.hx, 50 * e.hy)));
    }

    child<QSpinBox>(field, "fieldSpeed")->setValue(1000);
    play->click();
    EXPECT_TRUE(field->playing());
    EXPECT_EQ(play->text(), utf8("Пауза"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !field->playing(); }, 10000));
    EXPECT_EQ(field->currentLayer(), last);
    EXPECT_EQ(slider->value(), last);
    EXPECT_EQ(play->text(), utf8("Пуск"));

    // Again from the first layer; paused by the same button.
    play->click();
    EXPECT_TRUE(field->playing());
    EXPECT_LT(field->currentLayer(), last);
    play->click();
    EXPECT_FALSE(field->playing());

    child<QSpinBox>(field, "fieldSpeed")->setValue(1);
    play->click();
    ASSERT_TRUE(field->playing());
    field->close();
    EXPECT_FALSE(field->playing());
}

}  // namespace

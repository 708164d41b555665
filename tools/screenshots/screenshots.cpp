// Shows one program's window with its typical calculation and saves the
// input page and the result page as PNG images:
//   <program>_screenshots <folder>
// writes <folder>/<program>-input.png and <folder>/<program>-result.png.
// Run under a display (tools/make_screenshots.sh uses Xvfb) in a scratch
// working directory: the calculation writes its log there.

#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QThread>

#include "testing/modal_boxes.h"
#include "typical_calculation.h"
#include "widget.h"

namespace {

void settle()
{
    for (int k = 0; k < 10; ++k) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

// Few colours in a screenshot of a form: an indexed image keeps it small.
bool save(QWidget* window, const QString& file)
{
    settle();
    const QImage image = window->grab().toImage().convertToFormat(
        QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (!image.save(file, "PNG", 9)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

int fail(const QString& what)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(programName()), qPrintable(what));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return fail(QStringLiteral("usage: <program>_screenshots <folder>"));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    Widget window(nullptr);
    window.show();
    settle();

    const QStringList missing = enterTypicalInputs(&window);
    if (!missing.isEmpty())
        return fail(QStringLiteral("no inputs named ") + missing.join(QStringLiteral(", ")));
    if (!save(&window, folder.filePath(programName() + QStringLiteral("-input.png"))))
        return 1;

    auto* calc = window.findChild<QPushButton*>(QStringLiteral("calcButton"));
    const std::vector<BoxRecord> boxes = collectBoxes([&] { calc->click(); });
    for (const BoxRecord& box : boxes)
        if (box.text != QString::fromUtf8("Расчет завершен"))
            return fail(QStringLiteral("the calculation says: ") + box.text);
    if (boxes.empty())
        return fail(QStringLiteral("the calculation did not finish"));

    window.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    settle();
    std::vector<BoxRecord> errors;
    QStringList absent;
    errors = collectBoxes([&] { absent = chooseTypicalResults(&window); });
    if (!absent.isEmpty())
        return fail(QStringLiteral("no result controls named ") + absent.join(QStringLiteral(", ")));
    if (!errors.empty())
        return fail(QStringLiteral("the result page says: ") + errors.front().text);
    if (!save(&window, folder.filePath(programName() + QStringLiteral("-result.png"))))
        return 1;

    // The field view, where the program has one, a quarter of the way.
    auto* field = window.findChild<QAction*>(QStringLiteral("fieldAction"));
    if (!field)
        return 0;
    errors = collectBoxes([field] { field->trigger(); });
    QWidget* fieldWindow = window.findChild<QWidget*>(QStringLiteral("fieldWindow"));
    if (!fieldWindow || !errors.empty())
        return fail(QStringLiteral("the field view did not open"));
    if (auto* layer = fieldWindow->findChild<QSlider*>(QStringLiteral("fieldLayer")))
        layer->setValue(layer->maximum() / 4);
    settle();
    const QString file = folder.filePath(programName() + QStringLiteral("-field.png"));
    // The colour map needs all its colours.
    if (!fieldWindow->grab().toImage().save(file, "PNG", 9))
        return fail(QStringLiteral("cannot write ") + file);
    std::printf("%s\n", qPrintable(file));
    return 0;
}

// Shows one program's window with the first entry of its examples menu (the
// README's worked example) and saves the menu, the input page and the result
// page as PNG images:
//   <program>_screenshots <folder>
// writes <folder>/<program>-examples.png, <folder>/<program>-input.png and
// <folder>/<program>-result.png, and where the program has one its field
// view as <folder>/<program>-field.png.
// Run under a display (tools/make_screenshots.sh uses Xvfb) in a scratch
// working directory: the calculation writes its log there.

#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QThread>
#include <QToolButton>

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
bool saveImage(const QImage& shot, const QString& file)
{
    const QImage image =
        shot.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (!image.save(file, "PNG", 9)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

bool save(QWidget* window, const QString& file)
{
    settle();
    return saveImage(window->grab().toImage(), file);
}

// The examples menu open under its button: a window of its own, so the shot
// is taken from the screen, of the window and the menu together.
bool saveExamplesMenu(QWidget* window, const QString& file)
{
    auto* button = window->findChild<QToolButton*>(QStringLiteral("examplesButton"));
    if (!button || !button->menu())
        return false;
    QMenu* menu = button->menu();
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    settle();
    const QRect area = window->frameGeometry().united(menu->geometry());
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                            .toImage();
    menu->hide();
    settle();
    return saveImage(shot, file);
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
    window.move(0, 0);
    window.show();
    settle();

    if (!saveExamplesMenu(&window, folder.filePath(programName() + QStringLiteral("-examples.png"))))
        return fail(QStringLiteral("no examples menu"));
    auto* example = window.findChild<QAction*>(QStringLiteral("example0"));
    if (!example)
        return fail(QStringLiteral("no first example"));
    if (!collectBoxes([example] { example->trigger(); }).empty())
        return fail(QStringLiteral("the first example does not fit the window"));
    if (!save(&window, folder.filePath(programName() + QStringLiteral("-input.png"))))
        return 1;

    auto* calc = window.findChild<QPushButton*>(QStringLiteral("calcButton"));
    const std::vector<BoxRecord> boxes = collectBoxes([&] { calc->click(); });
    for (const BoxRecord& box : boxes)
        if (box.text != QString::fromUtf8("Расчет завершен"))
            return fail(QStringLiteral("the calculation says: ") + box.text);
    if (boxes.empty())
        return fail(QStringLiteral("the calculation did not finish"));

    // The window has turned to its result page by itself.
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

// Runs one program's corpus of calculations on its real window and writes
// what each shows into a folder, so that two builds can be compared with
// diff -r:
//   corpus_<program> <folder>
// writes <folder>/<program>/tree.txt (the widget tree of a fresh window, its
// tab order and every page) and for each case <folder>/<program>/<nn>-<case>/
// with boxes.txt (every box opened, title and text), log.txt (the files the
// calculation wrote, byte for byte), state.txt (every named widget's value,
// text and visibility, the displays included), curves.txt (every plot item,
// every sample as %.17g), after.txt (boxes, state and curves after the
// case's moves once the calculation has ended, if it has any) and
// selectors.txt (the curves after each selector of the result pages was
// moved once).
//
// Each window lives in a fresh folder of a temporary working directory, so
// every file in it after the case is the case's own.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <qwt_text.h>

#if defined(__SANITIZE_ADDRESS__)
#define CORPUS_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORPUS_LEAK_CHECK 1
#endif
#endif
#ifdef CORPUS_LEAK_CHECK
#include <QScreen>
#include <sanitizer/lsan_interface.h>
#endif

#include "cases.h"
#include "testing/modal_boxes.h"
#include "widget.h"

namespace {

QString number(double v) { return QString::asprintf("%.17g", v); }

// One line of text: line feeds and carriage returns written out. Texts go
// into QString::arg only in its one-pass form, so a "%1" in them stays.
QString oneLine(QString s)
{
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    s.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return s;
}

QString nameOf(const QObject* o)
{
    if (!o->objectName().isEmpty())
        return o->objectName();
    return QStringLiteral("<%1>").arg(QLatin1String(o->metaObject()->className()));
}

// The path of object names from the window down; unnamed widgets by class.
QString pathOf(const QWidget* w, const QWidget* window)
{
    QStringList parts;
    for (const QWidget* p = w; p && p != window; p = p->parentWidget())
        parts.prepend(nameOf(p));
    return parts.join(QLatin1Char('/'));
}

QString rect(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString fontText(const QFont& f)
{
    return QStringLiteral("%1 %2pt %3px weight %4%5%6")
        .arg(f.family())
        .arg(f.pointSizeF())
        .arg(f.pixelSize())
        .arg(f.weight())
        .arg(f.italic() ? QStringLiteral(" italic") : QString())
        .arg(f.underline() ? QStringLiteral(" underline") : QString());
}

QString variantText(const QVariant& v)
{
    switch (static_cast<int>(v.type())) {
    case QMetaType::Double: return number(v.toDouble());
    case QMetaType::QSize: {
        const QSize s = v.toSize();
        return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
    }
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        if (v.canConvert<int>() && !v.canConvert<QString>())
            return QString::number(v.toInt());
        return oneLine(v.toString());
    }
}

// The properties a student sees or meets, where the widget has them.
const char* const kProperties[] = {
    "windowTitle", "text",      "title",       "toolTip",        "statusTip",  "whatsThis",
    "placeholderText", "prefix", "suffix",     "specialValueText", "minimum",  "maximum",
    "singleStep",  "decimals",  "value",       "checkable",      "checked",    "autoExclusive",
    "enabled",     "readOnly",  "currentIndex", "maxLength",     "alignment",  "wordWrap",
    "textFormat",  "digitCount", "segmentStyle", "mode",         "focusPolicy", "minimumSize",
    "maximumSize",
};

QStringList propertiesOf(const QWidget* w)
{
    QStringList out;
    const QMetaObject* meta = w->metaObject();
    for (const char* name : kProperties) {
        const int index = meta->indexOfProperty(name);
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        QVariant value = property.read(w);
        QString text;
        if (property.isEnumType() || property.isFlagType())
            text = QString::number(value.toInt());
        else
            text = variantText(value);
        const QString line = QStringLiteral("%1=%2").arg(QLatin1String(name), text);
        // What every widget has unless it is set.
        static const QStringList kDefaults = {
            QStringLiteral("enabled=true"), QStringLiteral("minimumSize=0x0"),
            QStringLiteral("maximumSize=16777215x16777215")};
        if (!text.isEmpty() && !kDefaults.contains(line))
            out << line;
    }
    return out;
}

// What a widget of its kind holds beyond its properties.
QStringList contentsOf(const QWidget* w)
{
    QStringList out;
    if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            out << QStringLiteral("tab %1 \"%2\" enabled=%3 toolTip=\"%4\" page=%5")
                       .arg(QString::number(i), oneLine(tabs->tabText(i)),
                            QString::number(tabs->isTabEnabled(i)),
                            oneLine(tabs->tabToolTip(i)), nameOf(tabs->widget(i)));
    }
    if (auto* table = qobject_cast<const QTableWidget*>(w)) {
        out << QStringLiteral("table %1x%2").arg(table->rowCount()).arg(table->columnCount());
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem* h = table->verticalHeaderItem(r);
            out << QStringLiteral("row %1 \"%2\" height %3")
                       .arg(QString::number(r), h ? oneLine(h->text()) : QString(),
                            QString::number(table->rowHeight(r)));
        }
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* h = table->horizontalHeaderItem(c);
            out << QStringLiteral("column %1 \"%2\" width %3")
                       .arg(QString::number(c), h ? oneLine(h->text()) : QString(),
                            QString::number(table->columnWidth(c)));
        }
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem* item = table->item(r, c);
                out << QStringLiteral("cell %1,%2 %3")
                           .arg(r)
                           .arg(c)
                           .arg(item ? oneLine(item->data(Qt::DisplayRole).toString())
                                     : QStringLiteral("(none)"));
            }
    }
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
        if (!pixmap.isNull()) {
            const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
            const QByteArray bits(reinterpret_cast<const char*>(image.constBits()),
                                  static_cast<int>(image.sizeInBytes()));
            out << QStringLiteral("pixmap %1x%2 checksum %3")
                       .arg(image.width())
                       .arg(image.height())
                       .arg(qChecksum(bits.constData(), static_cast<uint>(bits.size())));
        }
    }
    // Menu entries and a widget's own actions (a plot's context menu).
    for (const QAction* action : w->actions())
        out << QStringLiteral("action \"%1\" \"%2\" toolTip \"%3\" shortcut \"%4\"%5%6%7")
                   .arg(action->objectName(), oneLine(action->text()), oneLine(action->toolTip()),
                        action->shortcut().toString(),
                        action->isEnabled() ? QString() : QStringLiteral(" disabled"),
                        action->isVisible() ? QString() : QStringLiteral(" hidden"),
                        action->isSeparator() ? QStringLiteral(" separator") : QString());
    if (auto* plot = qobject_cast<const QwtPlot*>(w)) {
        out << QStringLiteral("plot title \"%1\"").arg(oneLine(plot->title().text()));
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
            out << QStringLiteral("axis %1 enabled=%2 title \"%3\"")
                       .arg(axis)
                       .arg(plot->axisEnabled(axis))
                       .arg(oneLine(plot->axisTitle(axis).text()));
    }
    return out;
}

// Siblings by place, so that the order in which a form creates them does not
// matter; the tab order is dumped on its own.
std::vector<const QWidget*> childrenOf(const QWidget* w)
{
    std::vector<const QWidget*> kids;
    for (const QObject* o : w->children())
        if (o->isWidgetType())
            kids.push_back(static_cast<const QWidget*>(o));
    std::stable_sort(kids.begin(), kids.end(), [](const QWidget* a, const QWidget* b) {
        const QRect ra = a->geometry(), rb = b->geometry();
        if (ra.y() != rb.y())
            return ra.y() < rb.y();
        if (ra.x() != rb.x())
            return ra.x() < rb.x();
        const int byClass = qstrcmp(a->metaObject()->className(), b->metaObject()->className());
        if (byClass != 0)
            return byClass < 0;
        return a->objectName() < b->objectName();
    });
    return kids;
}

void dumpTree(QTextStream& out, const QWidget* w, const QWidget* window, int depth)
{
    const QString indent(2 * depth, QLatin1Char(' '));
    QString line = indent + QLatin1String(w->metaObject()->className()) + QStringLiteral(" \"") +
                   w->objectName() + QStringLiteral("\" ") + rect(w->geometry());
    line += w->isVisibleTo(window) ? QStringLiteral(" shown") : QStringLiteral(" hidden");
    if (!w->parentWidget() || w->font() != w->parentWidget()->font())
        line += QStringLiteral(" font ") + fontText(w->font());
    out << line << '\n';
    for (const QString& p : propertiesOf(w))
        out << indent << "  . " << p << '\n';
    for (const QString& c : contentsOf(w))
        out << indent << "  : " << c << '\n';
    for (const QWidget* child : childrenOf(w))
        dumpTree(out, child, window, depth + 1);
}

// The focus chain, as Tab walks it: a form that reparents its pages may
// leave it in more than one cycle, so every cycle is listed, each from its
// first widget by path, those that Tab stops at only.
void dumpTabOrder(QTextStream& out, QWidget* window)
{
    out << "tab order\n";
    std::set<QWidget*> seen;
    std::vector<std::vector<QString>> cycles;
    std::vector<QWidget*> all{window};
    for (QWidget* w : window->findChildren<QWidget*>())
        all.push_back(w);
    for (QWidget* start : all) {
        if (seen.count(start))
            continue;
        std::vector<QWidget*> cycle;
        for (QWidget* w = start; w && !seen.count(w); w = w->nextInFocusChain()) {
            seen.insert(w);
            cycle.push_back(w);
        }
        std::vector<QString> stops;
        for (QWidget* w : cycle)
            if (w->focusPolicy() & Qt::TabFocus)
                stops.push_back(pathOf(w, window) + (w->isVisibleTo(window) ? "" : " (hidden)") +
                                (w->isEnabled() ? "" : " (disabled)"));
        if (stops.empty())
            continue;
        std::rotate(stops.begin(), std::min_element(stops.begin(), stops.end()), stops.end());
        cycles.push_back(stops);
    }
    std::sort(cycles.begin(), cycles.end());
    for (const std::vector<QString>& cycle : cycles) {
        out << "  cycle\n";
        for (const QString& stop : cycle)
            out << "    " << stop << '\n';
    }
}

void settle()
{
    for (int k = 0; k < 3; ++k)
        QApplication::processEvents();
}

bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return true;
}

QString boxesText(const std::vector<BoxRecord>& boxes)
{
    QString text;
    for (const BoxRecord& b : boxes)
        text += QStringLiteral("[%1] %2 (buttons %3, icon %4)\n")
                    .arg(oneLine(b.title), oneLine(b.text),
                         QString::number(static_cast<int>(b.buttons)),
                         QString::number(static_cast<int>(b.icon)));
    return text;
}

template <class T>
std::vector<T*> named(QWidget& window)
{
    std::vector<T*> found;
    for (T* w : window.findChildren<T*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
            found.push_back(w);
    std::sort(found.begin(), found.end(), [&window](const T* a, const T* b) {
        return pathOf(a, &window) < pathOf(b, &window);
    });
    return found;
}

// Every named widget's value, text and visibility: the displays (LCD
// numbers, read-only line edits, result labels) and the inputs as the window
// holds them after the case.
QString stateText(QWidget& window)
{
    QString text;
    QTextStream out(&text);
    for (QWidget* w : named<QWidget>(window)) {
        QStringList parts;
        parts << (w->isVisibleTo(&window) ? QStringLiteral("shown") : QStringLiteral("hidden"));
        if (!w->isEnabled())
            parts << QStringLiteral("disabled");
        if (auto* lcd = qobject_cast<QLCDNumber*>(w))
            parts << QStringLiteral("lcd ") + number(lcd->value());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            parts << QStringLiteral("text \"%1\"%2")
                         .arg(oneLine(edit->text()),
                              edit->isReadOnly() ? QStringLiteral(" read-only") : QString());
        else if (auto* real = qobject_cast<QDoubleSpinBox*>(w))
            parts << QStringLiteral("value %1 [%2, %3] \"%4\"")
                         .arg(number(real->value()), number(real->minimum()),
                              number(real->maximum()), oneLine(real->text()));
        else if (auto* integer = qobject_cast<QSpinBox*>(w))
            parts << QStringLiteral("value %1 [%2, %3]")
                         .arg(integer->value())
                         .arg(integer->minimum())
                         .arg(integer->maximum());
        else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->isCheckable())
                parts << (button->isChecked() ? QStringLiteral("checked")
                                              : QStringLiteral("unchecked"));
            parts << QStringLiteral("\"%1\"").arg(oneLine(button->text()));
        } else if (auto* label = qobject_cast<QLabel*>(w))
            parts << QStringLiteral("label \"%1\" toolTip \"%2\"")
                         .arg(oneLine(label->text()), oneLine(label->toolTip()));
        else if (auto* tabs = qobject_cast<QTabWidget*>(w))
            parts << QStringLiteral("page %1").arg(tabs->currentIndex());
        for (const QString& c : contentsOf(w))
            if (c.startsWith(QStringLiteral("cell")) || c.startsWith(QStringLiteral("table")) ||
                c.startsWith(QStringLiteral("axis")) || c.startsWith(QStringLiteral("plot")))
                parts << c;
        out << pathOf(w, &window) << ": " << parts.join(QStringLiteral("; ")) << '\n';
    }
    return text;
}

QString curvesText(QWidget& window)
{
    QString text;
    QTextStream out(&text);
    for (QwtPlot* plot : named<QwtPlot>(window)) {
        out << "plot " << pathOf(plot, &window) << " \"" << oneLine(plot->title().text())
            << "\"\n";
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
            if (!plot->axisEnabled(axis))
                continue;
            const QwtScaleDiv& div = plot->axisScaleDiv(axis);
            out << "  axis " << axis << " \"" << oneLine(plot->axisTitle(axis).text()) << "\" "
                << number(div.lowerBound()) << ' ' << number(div.upperBound()) << '\n';
        }
        for (const QwtPlotItem* item : plot->itemList()) {
            out << "  item " << item->rtti() << " \"" << oneLine(item->title().text()) << "\""
                << (item->isVisible() ? "" : " hidden") << " z " << number(item->z()) << '\n';
            if (item->rtti() != QwtPlotItem::Rtti_PlotCurve)
                continue;
            const auto* curve = static_cast<const QwtPlotCurve*>(item);
            const QPen pen = curve->pen();
            out << "    pen " << pen.color().name(QColor::HexArgb) << ' ' << number(pen.widthF())
                << ' ' << static_cast<int>(pen.style()) << " style " << curve->style()
                << " samples " << curve->dataSize() << '\n';
            for (std::size_t i = 0; i < curve->dataSize(); ++i) {
                const QPointF p = curve->sample(i);
                out << "    " << number(p.x()) << ' ' << number(p.y()) << '\n';
            }
        }
    }
    return text;
}

// The selectors of the result pages: every page of tabWidget but the first.
void selectorsOf(QWidget& window, std::vector<QRadioButton*>& radios,
                 std::vector<QSpinBox*>& boxes)
{
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    if (!tabs)
        return;
    for (int page = 1; page < tabs->count(); ++page) {
        for (QRadioButton* r : tabs->widget(page)->findChildren<QRadioButton*>())
            if (!r->objectName().isEmpty())
                radios.push_back(r);
        for (QSpinBox* b : tabs->widget(page)->findChildren<QSpinBox*>())
            if (!b->objectName().isEmpty())
                boxes.push_back(b);
    }
    const auto byName = [](const QObject* a, const QObject* b) {
        return a->objectName() < b->objectName();
    };
    std::sort(radios.begin(), radios.end(), byName);
    std::sort(boxes.begin(), boxes.end(), byName);
}

// Each selector moved once (a spin box to its maximum, or to its minimum if
// it is there), under each choice of the radio buttons in turn.
QString selectorsText(QWidget& window)
{
    std::vector<QRadioButton*> radios;
    std::vector<QSpinBox*> boxes;
    selectorsOf(window, radios, boxes);
    QString text;
    const auto record = [&](const QString& move, const std::function<void()>& action) {
        const std::vector<BoxRecord> opened = collectBoxes(action);
        settle();
        text += QStringLiteral("== ") + move + QLatin1Char('\n') + boxesText(opened);
        for (QSpinBox* b : boxes)
            text += QStringLiteral("%1 = %2 [%3, %4]\n")
                        .arg(b->objectName())
                        .arg(b->value())
                        .arg(b->minimum())
                        .arg(b->maximum());
        for (QLCDNumber* d : named<QLCDNumber>(window))
            text += QStringLiteral("%1 lcd %2\n").arg(d->objectName(), number(d->value()));
        text += curvesText(window);
    };
    std::vector<QRadioButton*> choices(radios);
    if (choices.empty())
        choices.push_back(nullptr);
    for (QRadioButton* r : choices) {
        if (r)
            record(QStringLiteral("click ") + r->objectName(), [r] { r->click(); });
        for (QSpinBox* b : boxes) {
            const int target = b->value() != b->maximum() ? b->maximum() : b->minimum();
            record(QStringLiteral("%1 to %2").arg(b->objectName()).arg(target),
                   [b, target] { b->setValue(target); });
        }
    }
    return text;
}

// Every file the case left in its folder, oldest first, byte for byte.
int copyLogs(const QDir& from, const QDir& to)
{
    std::fflush(nullptr);
    std::cerr.flush();
    QFileInfoList files = from.entryInfoList(QDir::Files);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ta = a.lastModified(), tb = b.lastModified();
        return ta != tb ? ta < tb : a.fileName() < b.fileName();
    });
    int k = 0;
    for (const QFileInfo& f : files) {
        ++k;
        const QString target =
            to.filePath(k == 1 ? QStringLiteral("log.txt") : QStringLiteral("log.%1.txt").arg(k));
        if (!QFile::copy(f.filePath(), target))
            return -1;
    }
    return k;
}

void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The offscreen platform's remarks on what it cannot do.
    if (type != QtFatalMsg && message.contains(QStringLiteral("This plugin does not support")))
        return;
    std::fprintf(stdout, "qt: %s\n", qPrintable(message));
}

// The offscreen platform never deletes its screens; in a sanitized build the
// leak checker is told so, by address, as the test main does.
void keepPlatformScreens()
{
#ifdef CORPUS_LEAK_CHECK
    for (QScreen* screen : QGuiApplication::screens())
        __lsan_ignore_object(screen);
#endif
}

int fail(const QString& what)
{
    std::fprintf(stdout, "corpus %s: %s\n", programName(), qPrintable(what));
    return 1;
}

QString caseFolderName(int index, const std::string& name)
{
    return QStringLiteral("%1-%2").arg(index, 2, 10, QLatin1Char('0')).arg(QString::fromStdString(name));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    keepPlatformScreens();
    if (argc != 2)
        return fail(QStringLiteral("usage: corpus_<program> <folder>"));
    const QString program = QString::fromLatin1(programName());
    QDir out(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    if (!out.mkpath(program) || !out.cd(program))
        return fail(QStringLiteral("cannot make ") + out.filePath(program));

    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/tarvolen-corpus-XXXXXX"));
    if (!work.isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QDir root(work.path());
    const auto enterFolder = [&root](const QString& name) {
        return root.mkpath(name) && QDir::setCurrent(root.filePath(name));
    };

    // The fresh window: its tree with each page of tabWidget current.
    {
        if (!enterFolder(QStringLiteral("tree")))
            return fail(QStringLiteral("no working folder"));
        Widget window;
        window.show();
        settle();
        QString text;
        QTextStream stream(&text);
        dumpTree(stream, &window, &window, 0);
        dumpTabOrder(stream, &window);
        if (auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidget")))
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                settle();
                stream << "== page " << page << " current\n";
                dumpTree(stream, tabs->widget(page), &window, 0);
            }
        stream.flush();
        if (!writeFile(out.filePath(QStringLiteral("tree.txt")), text))
            return fail(QStringLiteral("cannot write tree.txt"));
    }

    const std::vector<Case> cases = corpusCases();
    int index = 0;
    int failures = 0;
    for (const Case& c : cases) {
        const QString folder = caseFolderName(++index, c.name);
        if (!enterFolder(folder) || !out.mkpath(folder))
            return fail(QStringLiteral("no folder for ") + folder);
        const QDir caseOut(out.filePath(folder));
        // The window goes before its files are read: a log may be complete
        // only once it is closed.
        auto window = std::make_unique<Widget>();
        window->show();
        settle();

        QStringList missing;
        const std::vector<BoxRecord> entering = collectBoxes([&] {
            for (const Input& input : c.inputs)
                if (!enterInput(*window, input))
                    missing << QString::fromLatin1(input.name);
        });
        auto* calc = window->findChild<QPushButton*>(QStringLiteral("calcButton"));
        std::vector<BoxRecord> calculating;
        if (calc)
            calculating = collectBoxes([calc] { calc->click(); });
        settle();

        QString boxes;
        if (!missing.isEmpty())
            boxes += QStringLiteral("no inputs named ") + missing.join(QStringLiteral(", ")) +
                     QLatin1Char('\n');
        if (!calc)
            boxes += QStringLiteral("no calcButton\n");
        if (!entering.empty())
            boxes += QStringLiteral("while entering:\n") + boxesText(entering);
        boxes += boxesText(calculating);
        if (!missing.isEmpty() || !calc) {
            ++failures;
            std::fprintf(stdout, "corpus %s: %s: %s", programName(), qPrintable(folder),
                         qPrintable(boxes));
        }

        const QString state = stateText(*window);
        const QString curves = curvesText(*window);
        // The student's moves after the calculation: their boxes, and what
        // the window shows then.
        QString after;
        if (!c.after.empty()) {
            QStringList missingAfter;
            const std::vector<BoxRecord> opened = collectBoxes([&] {
                for (const Input& input : c.after)
                    if (!enterInput(*window, input))
                        missingAfter << QString::fromLatin1(input.name);
            });
            settle();
            if (!missingAfter.isEmpty()) {
                ++failures;
                std::fprintf(stdout, "corpus %s: %s: no inputs named %s\n", programName(),
                             qPrintable(folder), qPrintable(missingAfter.join(QStringLiteral(", "))));
                after += QStringLiteral("no inputs named ") +
                         missingAfter.join(QStringLiteral(", ")) + QLatin1Char('\n');
            }
            after += boxesText(opened) + QStringLiteral("== state\n") + stateText(*window) +
                     QStringLiteral("== curves\n") + curvesText(*window);
        }

        const bool written = writeFile(caseOut.filePath(QStringLiteral("boxes.txt")), boxes) &&
                             writeFile(caseOut.filePath(QStringLiteral("state.txt")), state) &&
                             writeFile(caseOut.filePath(QStringLiteral("curves.txt")), curves) &&
                             (after.isEmpty() ||
                              writeFile(caseOut.filePath(QStringLiteral("after.txt")), after)) &&
                             writeFile(caseOut.filePath(QStringLiteral("selectors.txt")),
                                       selectorsText(*window));
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!written || copyLogs(QDir(root.filePath(folder)), caseOut) < 0)
            return fail(QStringLiteral("cannot write ") + caseOut.path());
    }
    QDir::setCurrent(QDir::tempPath());
    std::fprintf(stdout, "corpus %s: %d cases\n", programName(), index);
    return failures == 0 ? 0 : 1;
}

#pragma once

// Drives a plot as a student does: mouse gestures on the canvas, the context
// menu, and the save dialog that its action opens.

#include <string>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <qwt_interval.h>

class QMenu;
class QWidget;
class QwtPlot;

void drag(QWidget* canvas, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
          QPoint from, QPoint to);
void click(QWidget* canvas, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
           QPoint at);
// Draws a zoom rectangle over the middle half of the canvas.
void zoomIntoMiddle(QwtPlot* plot);

// Asks for the context menu over `target` (the canvas or another part of the
// plot) as the right button does; returns the menu it opened, or nullptr.
QMenu* requestContextMenu(QwtPlot* plot, QWidget* target, QPoint at);

// The plot's scales, bottom and left.
struct Scales {
    QwtInterval x;
    QwtInterval y;
};
Scales scalesOf(const QwtPlot* plot);
bool autoScaled(const QwtPlot* plot);

struct SaveDialogRecord {
    QString title;
    bool saving = false;
    QStringList filters;
    QString selectedFile;  // what it offered
};

// While it lives, every file dialog that opens is recorded, gets the name
// filter (when one is given) and the file path, and is accepted; with an
// empty path it is cancelled. A question whether to replace a file is
// answered yes.
class SaveDialogDriver : public QObject {
    Q_OBJECT
public:
    SaveDialogDriver(const QString& path, const QString& filter = QString());
    const std::vector<SaveDialogRecord>& dialogs() const { return seen; }
    // The texts of the questions whether to replace a file, each answered yes.
    const QStringList& replaced() const { return replaceQuestions; }

private slots:
    void poll();

private:
    QString path;
    QString filter;
    QTimer timer;
    std::vector<SaveDialogRecord> seen;
    QStringList replaceQuestions;
};

// The rows of a CSV file, each split into its fields (quoted fields
// unquoted); no rows when the file cannot be read.
std::vector<std::vector<std::string>> readCsv(const QString& path);
// The field as the double it stands for, every bit of it; NaN when it is not
// a whole number text.
double csvValue(const std::string& field);
// Both the same double, bit for bit.
bool sameBits(double a, double b);

// Opens the plot's context menu over its title and triggers
// "Сохранить изображение…" with a driver for the dialog. False when there is
// no such menu or action.
bool saveThroughMenu(QwtPlot* plot, SaveDialogDriver& driver);
// The same with "Сохранить данные…".
bool saveDataThroughMenu(QwtPlot* plot, SaveDialogDriver& driver);

#include "window/csv_file.h"

#include <charconv>
#include <cmath>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include "window/frame.h"

namespace {

// The folder of the last table saved: a student usually saves several into
// one place.
QString& lastCsvFolder()
{
    static QString folder;
    return folder;
}

}  // namespace

std::string csvNumber(double value)
{
    if (std::isnan(value))
        return "nan";
    char text[32];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, value);
    return std::string(text, r.ptr);
}

std::string csvField(const QString& text)
{
    const std::string bytes = text.toUtf8().toStdString();
    if (bytes.find_first_of(",\"\r\n") == std::string::npos)
        return bytes;
    std::string quoted = "\"";
    for (char c : bytes) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

QString askCsvFileName(QWidget* parent, const QString& suggestedName)
{
    QFileDialog dialog(parent, QString::fromUtf8("Сохранить данные"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QString::fromUtf8("Таблица CSV (*.csv)")});
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (!lastCsvFolder().isEmpty())
        dialog.setDirectory(lastCsvFolder());
    dialog.selectFile(suggestedName + QStringLiteral(".csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString fileName = dialog.selectedFiles().constFirst();
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".csv");
    lastCsvFolder() = QFileInfo(fileName).absolutePath();
    return fileName;
}

bool writeCsvFile(const QString& fileName, const std::string& text)
{
    QSaveFile file(fileName);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        const qint64 size = static_cast<qint64>(text.size());
        // The last buffered bytes are flushed here: a failure to write them
        // inside commit() would go unreported.
        written = file.write(text.data(), size) == size && file.flush() &&
                  file.error() == QFileDevice::NoError;
        if (written)
            written = file.commit();
        else
            file.cancelWriting();
    }
    if (!written)
        showError(QString::fromUtf8("Не удалось сохранить данные в файл ") +
                  QDir::toNativeSeparators(fileName));
    return written;
}

#include "window/qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

// A resource compiled into a static library is registered by hand.
static void registerTranslationResource() { Q_INIT_RESOURCE(qt_translation); }

void installQtTranslation()
{
    registerTranslationResource();
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/translations/qtbase_ru.qm")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

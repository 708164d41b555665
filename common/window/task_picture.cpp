#include "window/task_picture.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>

#include "window/c_locale.h"

void showTaskPicture(QGraphicsView* view, const QString& resource)
{
    QGraphicsScene* previous = view->scene();
    // Each picture gets a new scene; the view owns it, and the one it
    // replaces is not kept.
    auto* scene = new QGraphicsScene(view);
    view->setScene(scene);
    delete previous;
    scene->addPixmap(QPixmap(resource));
    view->show();
    setCLocale();
}

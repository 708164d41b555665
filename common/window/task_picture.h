#pragma once

#include <QString>

class QGraphicsView;

// Shows a resource picture in the view on a new scene.
void showTaskPicture(QGraphicsView* view, const QString& resource);

// The task picture's scenes: one per picture, none outliving the window.

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <gtest/gtest.h>

#include "window/frame.h"

namespace {

TEST(TaskPicture, AReplacedSceneGoesAtOnceAndTheLastDiesWithTheView)
{
    QPointer<QGraphicsScene> first;
    QPointer<QGraphicsScene> second;
    {
        QGraphicsView view;
        showTaskPicture(&view, QStringLiteral(":/res/none.png"));
        first = view.scene();
        ASSERT_FALSE(first.isNull());
        showTaskPicture(&view, QStringLiteral(":/res/none.png"));
        second = view.scene();
        EXPECT_TRUE(first.isNull());
        ASSERT_FALSE(second.isNull());
        EXPECT_EQ(second->items().size(), 1);
    }
    EXPECT_TRUE(second.isNull());
}

}  // namespace

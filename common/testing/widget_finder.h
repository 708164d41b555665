#pragma once

// The real widgets of a window, found by object name. A widget that is not
// there fails the test that asked for it, which then stops at the null it
// gets rather than at a later, unrelated check.

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

template <class T>
T* child(const QObject& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        ADD_FAILURE() << "no widget " << name;
    return found;
}

#include "window/reporting_guard.h"

#include <new>

#include <QString>

#include "errors/exception.h"
#include "window/frame.h"

bool runGuarded(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const Exception& e) {
        showError(QString::fromUtf8(e.message()));
    } catch (const std::bad_alloc&) {
        showError(QString::fromUtf8("Недостаточно памяти"));
    } catch (...) {
        showError(QString::fromUtf8("Неизвестная ошибка"));
    }
    return false;
}

bool runRedraw(const std::function<void()>& body)
{
    return runGuarded([&body] {
        setCLocale();
        body();
    });
}

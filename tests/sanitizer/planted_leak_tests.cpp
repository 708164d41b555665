// A leak of ours from a slot that Qt calls, planted on request, for the leak
// checker to find: TARVOLEN_PLANTED_LEAK=click leaks from a button's clicked
// handler, =timer from a single-shot timer's slot; without it both free what
// they allocate. Debian's Qt has no frame pointers, so the report of such a
// leak ends in the Qt frames that called the slot: exactly where a
// suppression of Qt's own leaks would hide it.

#include <QByteArray>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The two plants differ in size, so that each report is recognisable
// without a symbolizer too.
constexpr int kClickInts = 37;  // 148 bytes
constexpr int kTimerInts = 41;  // 164 bytes

// Volatile, so that the compiler can elide none of the allocations.
int* volatile lastAllocation = nullptr;
int clicks = 0;
int timeouts = 0;

bool planted(const char* where) { return qgetenv("TARVOLEN_PLANTED_LEAK") == where; }

void allocate(int count, bool leak)
{
    lastAllocation = new int[count];
    if (!leak)
        delete[] lastAllocation;
    lastAllocation = nullptr;
}

__attribute__((noinline)) void plantedInClickHandler()
{
    ++clicks;
    allocate(kClickInts, planted("click"));
}

__attribute__((noinline)) void plantedInTimerSlot()
{
    ++timeouts;
    allocate(kTimerInts, planted("timer"));
}

}  // namespace

TEST(PlantedLeak, SlotsThatQtCalls)
{
    QPushButton button(QStringLiteral("Расчет"));
    QObject::connect(&button, &QPushButton::clicked, &plantedInClickHandler);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    QTimer::singleShot(0, &button, &plantedInTimerSlot);
    EXPECT_TRUE(QTest::qWaitFor([] { return timeouts == 1; }, 5000));
    // More events over the stack that the slots used, so that no stale copy
    // of a leaked pointer is left there for the leak checker to find.
    QTest::qWait(20);
}

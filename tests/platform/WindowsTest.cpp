#include "platform/ChildWindow.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "tests/platform/MdiFrame.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <memory>

namespace {

// A child window that counts how often it is constructed (that is, loaded).
class CountedWindow : public QWidget {
    Q_OBJECT
public:
    explicit CountedWindow(QWidget* parent = nullptr)
        : QWidget(parent) {
        ++constructed;
        setWindowTitle(QStringLiteral("Users"));
    }
    static inline int constructed = 0;
};

// A window that will not close.
class StubbornWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// A window that places and sizes itself while loading, as the record windows do.
class PlacedWindow : public QWidget {
public:
    explicit PlacedWindow(bool fixed, QRectF twips = {100, 100, 5700, 4545}) {
        setClientSizeTwips(this, twips.width(), twips.height());
        placeChild(this, twips.left(), twips.top());
        if (fixed)
            fixSize(this);
    }
};

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showCreatesOnceAndBringsBack();
    void closedWindowIsCreatedAfresh();
    void closeWhereClosesOnlyMatching();
    void refusedCloseKeepsWindow();
    void placeAndSizeCarryIntoSubWindow_data();
    void placeAndSizeCarryIntoSubWindow();
    void placeChildMovesOpenWindow();
    void placedWindowStaysInsideTheWorkspace_data();
    void placedWindowStaysInsideTheWorkspace();
    void windowSizeIncludesTheFrame();

    void twipsToPixels_data();
    void twipsToPixels();
    void twipsToRect();

private:
    QWidget* showCounted(const QString& name) {
        return m_registry->show(name, [] { return new CountedWindow; });
    }

    std::unique_ptr<MdiFrame> m_frame;
    QMdiArea* m_area = nullptr;
    WindowRegistry* m_registry = nullptr;
};

void WindowsTest::init() {
    CountedWindow::constructed = 0;
    m_frame = std::make_unique<MdiFrame>();
    m_area = m_frame->area;
    m_registry = m_frame->registry;
}

void WindowsTest::cleanup() {
    m_frame.reset();
}

void WindowsTest::showCreatesOnceAndBringsBack() {
    QWidget* users = showCounted(QStringLiteral("frmSecurity"));
    QMdiSubWindow* sub = subWindowOf(users);
    QVERIFY(sub);
    QCOMPARE(sub->mdiArea(), m_area);
    QVERIFY(sub->isVisible());
    QCOMPARE(sub->windowTitle(), QStringLiteral("Users"));
    QCOMPARE(users->objectName(), QStringLiteral("frmSecurity"));

    showCounted(QStringLiteral("frmIndustry"));
    sub->showMinimized();
    QCOMPARE(showCounted(QStringLiteral("frmSecurity")), users);
    QCOMPARE(CountedWindow::constructed, 2);
    QCOMPARE(m_area->currentSubWindow(), sub);
    QVERIFY(!sub->isMinimized());
    QCOMPARE(m_registry->find(QStringLiteral("frmSecurity")), users);
    QCOMPARE(m_registry->instance<CountedWindow>(QStringLiteral("frmSecurity")), users);
    QVERIFY(!m_registry->find(QStringLiteral("frmLogin")));
}

void WindowsTest::closedWindowIsCreatedAfresh() {
    QWidget* first = showCounted(QStringLiteral("frmSecurity"));
    QPointer<QMdiSubWindow> sub = subWindowOf(first);
    QVERIFY(closeChild(first));
    QVERIFY(!m_registry->find(QStringLiteral("frmSecurity")));

    QWidget* second = showCounted(QStringLiteral("frmSecurity"));
    QCOMPARE(CountedWindow::constructed, 2);
    QVERIFY(second != first);
    QCOMPARE(m_registry->find(QStringLiteral("frmSecurity")), second);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sub.isNull());
    QCOMPARE(m_area->subWindowList().size(), 1);
}

void WindowsTest::closeWhereClosesOnlyMatching() {
    const QStringList names{QStringLiteral("FrmMSMed"), QStringLiteral("FrmMSCust"),
                            QStringLiteral("frmLogin")};
    for (const QString& name : names)
        showCounted(name);

    m_registry->closeWhere([](const QString& name) { return name.startsWith("FrmMS"); });
    QVERIFY(!m_registry->find(names[0]));
    QVERIFY(!m_registry->find(names[1]));
    QVERIFY(m_registry->find(names[2]));
    QVERIFY(m_registry->find(names[2])->isVisible());

    m_registry->closeAll();
    QVERIFY(!m_registry->find(names[2]));
}

void WindowsTest::refusedCloseKeepsWindow() {
    QWidget* window =
        m_registry->show(QStringLiteral("frmStubborn"), [] { return new StubbornWindow; });
    m_registry->closeAll();
    QCOMPARE(m_registry->find(QStringLiteral("frmStubborn")), window);
    QVERIFY(subWindowOf(window)->isVisible());
}

void WindowsTest::placeAndSizeCarryIntoSubWindow_data() {
    QTest::addColumn<bool>("fixed");
    QTest::newRow("resizable") << false;
    QTest::newRow("fixed size") << true;
}

void WindowsTest::placeAndSizeCarryIntoSubWindow() {
    QFETCH(bool, fixed);
    QWidget* window = m_registry->show(QStringLiteral("frmSecurity"),
                                       [fixed] { return new PlacedWindow(fixed); });
    QMdiSubWindow* sub = subWindowOf(window);
    QCOMPARE(sub->pos(), QPoint(7, 7));
    QCOMPARE(window->size(), QSize(380, 303));
    QCOMPARE(sub->minimumSize() == sub->maximumSize(), fixed);
    // A sub-window given no button hints shows every button.
    const Qt::WindowFlags flags = sub->windowFlags();
    QCOMPARE(!flags.testFlag(Qt::WindowTitleHint) || flags.testFlag(Qt::WindowMaximizeButtonHint),
             !fixed);

    setClientSizeTwips(window, 6000, 4500);
    QCOMPARE(window->size(), QSize(400, 300));
    QCOMPARE(sub->minimumSize() == sub->maximumSize(), fixed);
}

void WindowsTest::placeChildMovesOpenWindow() {
    QWidget* window = showCounted(QStringLiteral("FrmTblIssue"));
    placeChild(window, 4500, 850);
    QCOMPARE(subWindowOf(window)->pos(), QPoint(300, 57));
}

void WindowsTest::placedWindowStaysInsideTheWorkspace_data() {
    QTest::addColumn<QRectF>("twips"); // place and client size
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<bool>("placedOpen"); // placed once open, else while loading
    QTest::addColumn<QPoint>("expected");
    const QRectF section(9000, 4000, 5175, 1800);
    const QRectF picker(8000, 850, 7000, 4800);
    QTest::newRow("section, wide frame") << section << 1200 << false << QPoint(600, 267);
    QTest::newRow("section, narrow frame") << section << 800 << false << QPoint(-1, 267);
    QTest::newRow("picker, narrow frame") << picker << 800 << false << QPoint(-1, 57);
    QTest::newRow("picker, narrow frame, placed open") << picker << 800 << true << QPoint(-1, 57);
    QTest::newRow("wider than the frame")
        << QRectF(8000, 850, 15000, 4800) << 800 << false << QPoint(0, 57);
}

// Its right edge comes back inside the workspace (-1: up to it), its top stays.
void WindowsTest::placedWindowStaysInsideTheWorkspace() {
    QFETCH(QRectF, twips);
    QFETCH(int, frameWidth);
    QFETCH(bool, placedOpen);
    QFETCH(QPoint, expected);
    m_frame->window.resize(frameWidth, 900);
    QWidget* window = m_registry->show(QStringLiteral("frmSubMedSection"), [&] {
        return new PlacedWindow(true, placedOpen ? QRectF(QPointF(), twips.size()) : twips);
    });
    if (placedOpen)
        placeChild(window, twips.left(), twips.top());
    QMdiSubWindow* sub = subWindowOf(window);
    const int room = m_area->viewport()->width();
    QCOMPARE(sub->x(), expected.x() < 0 ? room - sub->width() : expected.x());
    QCOMPARE(sub->y(), expected.y());
    if (sub->width() <= room)
        QVERIFY(m_area->viewport()->rect().contains(sub->geometry()));
}

// A window given its outer size in its constructor has that size once it is in its sub-window.
void WindowsTest::windowSizeIncludesTheFrame() {
    QWidget* window = m_registry->show(QStringLiteral("frmSecurity"), [] {
        auto* sized = new QWidget;
        setWindowSizeTwips(sized, 5700, 4545);
        fixSize(sized);
        return sized;
    });
    QCOMPARE(subWindowOf(window)->size(), QSize(380, 303));
    QVERIFY(window->height() < 303);
}

void WindowsTest::twipsToPixels_data() {
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("one pixel") << 15.0 << 1;
    QTest::newRow("rounds down") << 7.0 << 0;
    QTest::newRow("rounds up") << 8.0 << 1;
    QTest::newRow("half rounds up") << 22.5 << 2;
    QTest::newRow("window place") << 100.0 << 7;
    QTest::newRow("fractional width") << 989.8583 << 66;
    QTest::newRow("wide column") << 3495.118 << 233;
    QTest::newRow("negative") << -100.0 << -7;
}

void WindowsTest::twipsToPixels() {
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(::twipsToPixels(twips), pixels);
}

void WindowsTest::twipsToRect() {
    QCOMPARE(::twipsToRect(4275, 3075, 5700, 4545), QRect(285, 205, 380, 303));
    QCOMPARE(twipsToSize(1335, 315), QSize(89, 21));
}

QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"

/*
 * Qt Test cases for the MDI window helpers. WindowRegistry shows each named window once inside a
 * sub-window of a QMdiArea, links dialogs to the windows that opened them, and closes windows by
 * name, while free functions such as placeChild, setClientSizeTwips and twipsToPixels convert
 * twips to pixels. init builds a fresh MdiFrame before every test, takes its area and registry,
 * and resets CountedWindow's counter; cleanup releases that frame. The small classes in the
 * anonymous namespace stand in for real windows: one counts its constructions, one refuses to
 * close, one places itself in twips, and an opener shows an entry dialog through the registry.
 */
#include "platform/ChildWindow.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "tests/platform/MdiFrame.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// A child window that counts how often it is constructed (that is, loaded).
class CountedWindow : public QWidget {
    Q_OBJECT
public:
    // Each construction bumps the shared counter, so a test can tell a reused window from a new
    // one.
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
    // Ignoring the close event makes closing fail for this window, which refusedCloseKeepsWindow
    // relies on.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// A window that places and sizes itself while loading, as the record windows do.
class PlacedWindow : public QWidget {
public:
    // Sizes its client area and places itself in twips while it is being built. The defaults, 5700
    // by 4545 twips at 100,100, come out as 380 by 303 pixels at 7,7. fixed then locks that size.
    explicit PlacedWindow(bool fixed, QRectF twips = {100, 100, 5700, 4545}) {
        setClientSizeTwips(this, twips.width(), twips.height());
        placeChild(this, twips.left(), twips.top());
        if (fixed)
            fixSize(this);
    }
};

// A dialog with a box and a Cancel button that closes it.
class EntryDialog : public QWidget {
public:
    EntryDialog() {
        auto* layout = new QVBoxLayout(this);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("TxtName"));
        layout->addWidget(box);
        cancel = new QToolButton(this);
        cancel->setObjectName(QStringLiteral("CmdCancel"));
        // Unlike the opener's button, Cancel can take the focus.
        cancel->setFocusPolicy(Qt::StrongFocus);
        connect(cancel, &QToolButton::clicked, this, [this] { closeChild(this); });
        layout->addWidget(cancel);
        box->setFocus();
    }
    QToolButton* cancel;
};

// A window with two boxes and a toolbar-like button (it takes no focus) that opens a dialog.
class OpenerWindow : public QWidget {
public:
    OpenerWindow(WindowRegistry& registry, const QString& dialogName) {
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"TxtFirst", "TxtSecond"}) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QLatin1String(name));
            layout->addWidget(box);
            boxes << box;
        }
        open = new QToolButton(this);
        // Because this button takes no focus, clicking it leaves the focus in the box that had it.
        // That is the box closedDialogBringsItsOpenerBack expects to have the focus again.
        open->setFocusPolicy(Qt::NoFocus);
        // registry is captured by reference, so it must outlive this window, while dialogName is
        // copied. showFrom ties the new dialog to this window as its opener.
        connect(open, &QToolButton::clicked, this, [this, &registry, dialogName] {
            registry.showFrom(this, dialogName, [] { return new EntryDialog; });
        });
        layout->addWidget(open);
        resize(300, 200);
    }
    QList<QLineEdit*> boxes;
    QToolButton* open;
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
    void closedDialogBringsItsOpenerBack_data();
    void closedDialogBringsItsOpenerBack();
    void dialogOfAClosedOpenerClosesAlone();
    void closeWhereTakesTheDialogsAlong();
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
    // The factory runs only when the name has no live window, which the constructed counter shows.
    QWidget* showCounted(const QString& name) {
        return m_registry->show(name, [] { return new CountedWindow; });
    }
    // The static_cast holds only if the name was first shown through this helper, because show
    // returns an existing window without calling the factory.
    OpenerWindow* showOpener(const QString& name, const QString& dialogName) {
        return static_cast<OpenerWindow*>(m_registry->show(
            name, [this, dialogName] { return new OpenerWindow(*m_registry, dialogName); }));
    }
    // Opens the opener's dialog with a click while the focus is in its second box.
    EntryDialog* openDialog(OpenerWindow* opener, const QString& dialogName) {
        WindowDriver::click(opener->boxes[1]);
        QTest::mouseClick(opener->open, Qt::LeftButton);
        // find returns null if the click opened no dialog under that name.
        return static_cast<EntryDialog*>(m_registry->find(dialogName));
    }
    QWidget* activeWindow() const {
        QMdiSubWindow* active = m_area->activeSubWindow();
        // Null when no sub-window is active; otherwise the widget held by the active one.
        return active ? active->widget() : nullptr;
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
    // Releases the frame built in init before the next test builds its own.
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
    // With the first window minimized and another shown after it, showing the first name again
    // must restore it and make it current without a new construction, leaving two constructions
    // for the two names.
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
    // QPointer watches the sub-window, which goes away only once the posted deferred deletes are
    // sent further down.
    QPointer<QMdiSubWindow> sub = subWindowOf(first);
    QVERIFY(closeChild(first));
    QVERIFY(!m_registry->find(QStringLiteral("frmSecurity")));

    // The name is free again as soon as the window closes, so a new window is built before the old
    // sub-window is even deleted.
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

    // closeWhere takes a predicate on window names. Only the two FrmMS names match, so frmLogin
    // stays open and visible until closeAll.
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
    // closeAll leaves a window that refuses to close registered and shown.
    m_registry->closeAll();
    QCOMPARE(m_registry->find(QStringLiteral("frmStubborn")), window);
    QVERIFY(subWindowOf(window)->isVisible());
}

void WindowsTest::closedDialogBringsItsOpenerBack_data() {
    QTest::addColumn<bool>("titleBar");   // else its Cancel button
    QTest::addColumn<bool>("disableBox"); // the box that had the focus, while the dialog is open
    QTest::addColumn<QString>("focused");
    QTest::newRow("Cancel") << false << false << "TxtSecond";
    QTest::newRow("title bar") << true << false << "TxtSecond";
    // With the focused box disabled, the focus is expected to fall back to the opener's first box.
    QTest::newRow("box disabled meanwhile") << false << true << "TxtFirst";
}

// Windows made before and after the opener, one of them the last active: the workspace alone
// would bring either to the front.
void WindowsTest::closedDialogBringsItsOpenerBack() {
    QFETCH(bool, titleBar);
    QFETCH(bool, disableBox);
    QFETCH(QString, focused);
    // The main window is made active first so that sub-window activation and focus can be checked.
    m_frame->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_frame->window));
    OpenerWindow* earlier = showOpener(QStringLiteral("FrmMSMed"), {});
    OpenerWindow* opener = showOpener(QStringLiteral("frmMediaJournalist"), "FrmTblJour1");
    OpenerWindow* later = showOpener(QStringLiteral("FrmMSPerson"), {});
    EntryDialog* dialog = openDialog(opener, QStringLiteral("FrmTblJour1"));
    QVERIFY(dialog);
    QCOMPARE(activeWindow(), dialog);
    // Clicking into the later window and then the earlier one makes the earlier one the last
    // active, so only the dialog's link to its opener can bring the opener back.
    WindowDriver::click(later->boxes[0]);
    WindowDriver::click(earlier->boxes[0]);
    opener->boxes[1]->setEnabled(!disableBox);

    if (titleBar)
        QVERIFY(WindowDriver::closeByTitleBar(dialog));
    else
        QTest::mouseClick(dialog->cancel, Qt::LeftButton);
    QVERIFY(!m_registry->find(QStringLiteral("FrmTblJour1")));
    // Closing the dialog either way activates the opener and returns the focus to the expected
    // box.
    QCOMPARE(activeWindow(), opener);
    QCOMPARE(QApplication::focusWidget(), opener->findChild<QLineEdit*>(focused));
    // The opener must still be active after the dialog's sub-window is actually deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(activeWindow(), opener);
}

void WindowsTest::dialogOfAClosedOpenerClosesAlone() {
    OpenerWindow* opener = showOpener(QStringLiteral("frmMediaJournalist"), "FrmTblJour1");
    QPointer<EntryDialog> dialog = openDialog(opener, QStringLiteral("FrmTblJour1"));
    QVERIFY(dialog);
    // The opener closes first. Its dialog stays open and then closes alone through Cancel, leaving
    // no sub-window once the deferred deletes run.
    QVERIFY(closeChild(opener));
    QTest::mouseClick(dialog->cancel, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog.isNull());
    QVERIFY(m_area->subWindowList().isEmpty());
}

// Also a dialog whose opener is closed already, and one opened by a dialog.
void WindowsTest::closeWhereTakesTheDialogsAlong() {
    OpenerWindow* company = showOpener(QStringLiteral("FrmMSCust"), "FrmSubCustDiv");
    QVERIFY(openDialog(company, QStringLiteral("FrmSubCustDiv")));
    OpenerWindow* focus = showOpener(QStringLiteral("FrmMSFocus"), "frmEntry");
    // entry is itself a dialog of focus, and it opens frmPicker, so frmPicker is a dialog opened
    // by a dialog.
    auto* entry =
        static_cast<OpenerWindow*>(m_registry->showFrom(focus, QStringLiteral("frmEntry"), [this] {
            return new OpenerWindow(*m_registry, QStringLiteral("frmPicker"));
        }));
    QVERIFY(openDialog(entry, QStringLiteral("frmPicker")));
    // Both windows above frmPicker close, leaving it open with no live opener.
    QVERIFY(closeChild(entry));
    QVERIFY(closeChild(focus));
    OpenerWindow* person = showOpener(QStringLiteral("FrmMSPerson"), "frmPersonDialog");
    QVERIFY(openDialog(person, QStringLiteral("frmPersonDialog")));

    // Closing FrmMSCust takes FrmSubCustDiv along, and closing by the FrmMSFocus prefix still
    // takes frmPicker after its openers are gone. The person window and its dialog match neither
    // prefix and stay open.
    m_registry->closeWhere([](const QString& name) {
        return name.startsWith("FrmMSCust") || name.startsWith("FrmMSFocus");
    });
    for (const char* closed : {"FrmMSCust", "FrmSubCustDiv", "frmPicker"})
        QVERIFY2(!m_registry->find(QLatin1String(closed)), closed);
    for (const char* open : {"FrmMSPerson", "frmPersonDialog"})
        QVERIFY2(m_registry->find(QLatin1String(open)), open);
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
    // 100 twips round to 7 pixels and 5700 by 4545 twips to 380 by 303, so the place and client
    // size set while loading survive the move into the sub-window.
    QCOMPARE(sub->pos(), QPoint(7, 7));
    QCOMPARE(window->size(), QSize(380, 303));
    // A fixed window's sub-window has equal minimum and maximum sizes.
    QCOMPARE(sub->minimumSize() == sub->maximumSize(), fixed);
    // A sub-window given no button hints shows every button.
    const Qt::WindowFlags flags = sub->windowFlags();
    QCOMPARE(!flags.testFlag(Qt::WindowTitleHint) || flags.testFlag(Qt::WindowMaximizeButtonHint),
             !fixed);

    // Resizing once the window is shown: 6000 by 4500 twips is 400 by 300 pixels, and a fixed
    // window stays fixed at the new size.
    setClientSizeTwips(window, 6000, 4500);
    QCOMPARE(window->size(), QSize(400, 300));
    QCOMPARE(sub->minimumSize() == sub->maximumSize(), fixed);
}

void WindowsTest::placeChildMovesOpenWindow() {
    QWidget* window = showCounted(QStringLiteral("FrmTblIssue"));
    // 4500 twips is 300 pixels, and 850 twips is 56.67 pixels, rounded to 57.
    placeChild(window, 4500, 850);
    QCOMPARE(subWindowOf(window)->pos(), QPoint(300, 57));
}

void WindowsTest::placedWindowStaysInsideTheWorkspace_data() {
    QTest::addColumn<QRectF>("twips"); // place and client size
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<bool>("placedOpen"); // placed once open, else while loading
    QTest::addColumn<QPoint>("expected");
    // At 15 twips a pixel, section is 345 by 120 pixels at 600,267, and picker is 467 by 320 at
    // 533,57.
    const QRectF section(9000, 4000, 5175, 1800);
    const QRectF picker(8000, 850, 7000, 4800);
    // At a width of 1200 the section fits at x 600. At 800, its right edge at 945 would pass the
    // viewport, so it moves left until that edge meets the viewport, written -1. The picker's x of
    // 533 moves the same way.
    QTest::newRow("section, wide frame") << section << 1200 << false << QPoint(600, 267);
    QTest::newRow("section, narrow frame") << section << 800 << false << QPoint(-1, 267);
    QTest::newRow("picker, narrow frame") << picker << 800 << false << QPoint(-1, 57);
    QTest::newRow("picker, narrow frame, placed open") << picker << 800 << true << QPoint(-1, 57);
    // 15000 twips is 1000 pixels, wider than the viewport, so the window goes to x 0 instead of a
    // negative x.
    QTest::newRow("wider than the frame")
        << QRectF(8000, 850, 15000, 4800) << 800 << false << QPoint(0, 57);
}

// Its right edge comes back inside the workspace (-1: up to it), its top stays.
void WindowsTest::placedWindowStaysInsideTheWorkspace() {
    QFETCH(QRectF, twips);
    QFETCH(int, frameWidth);
    QFETCH(bool, placedOpen);
    QFETCH(QPoint, expected);
    // The frame's width sets the viewport width, which is the room the placement must fit into.
    m_frame->window.resize(frameWidth, 900);
    QWidget* window = m_registry->show(QStringLiteral("frmSubMedSection"), [&] {
        // When placed open, the window is built at 0,0 with only its size and then moved by
        // placeChild once it is shown.
        return new PlacedWindow(true, placedOpen ? QRectF(QPointF(), twips.size()) : twips);
    });
    if (placedOpen)
        placeChild(window, twips.left(), twips.top());
    QMdiSubWindow* sub = subWindowOf(window);
    const int room = m_area->viewport()->width();
    // A -1 in the data stands for the right-aligned x, which is the room minus the sub-window's
    // width.
    QCOMPARE(sub->x(), expected.x() < 0 ? room - sub->width() : expected.x());
    QCOMPARE(sub->y(), expected.y());
    // Containment is checked only when the sub-window fits the viewport's width at all.
    if (sub->width() <= room)
        QVERIFY(m_area->viewport()->rect().contains(sub->geometry()));
}

// A window given its outer size in its constructor has that size once it is in its sub-window.
void WindowsTest::windowSizeIncludesTheFrame() {
    QWidget* window = m_registry->show(QStringLiteral("frmSecurity"), [] {
        auto* sized = new QWidget;
        // setWindowSizeTwips sets the outer size, 380 by 303 pixels, which the sub-window takes
        // on, so the widget inside is left with less than 303 in height.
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
    // Twips convert at 15 a pixel and round to nearest, halves up: 7 is 0.47 giving 0, 8 is 0.53
    // giving 1, 22.5 is 1.5 giving 2, 989.8583 is 65.99 giving 66, and -100 is -6.67 giving -7.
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
    // twipsToRect takes left, top, width and height in twips: 4275 and 3075 give 285 and 205, and
    // 5700 by 4545 gives 380 by 303. twipsToSize turns 1335 by 315 into 89 by 21.
    QCOMPARE(::twipsToRect(4275, 3075, 5700, 4545), QRect(285, 205, 380, 303));
    QCOMPARE(twipsToSize(1335, 315), QSize(89, 21));
}

QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"

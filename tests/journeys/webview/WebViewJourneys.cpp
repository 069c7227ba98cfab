// PayPal in the real web engine, on the sandbox's pages.
#include "support/Paying.h"
#include "support/RealWebView.h"

#include "languages/Messages.h"

#include <QDirIterator>

namespace {

// Serves both to break the page's request and to read its headers afterwards.
const sandbox::Match PAY_PAGE{"GET", "/paypal_payments/pay$"};
const QString PAGE_TITLE = "PayPal test page";

// Each test starts on the payment screen of an unpaid trip, goes to the page with openPage() and
// leaves through expectToArriveAt(), which also checks that the web view is gone and what state
// the trip is in.
class RealPayPal : public Journey
{
protected:
    RealPayPal() : Journey({750, 1332})
    {
        // Comes first, because signing in and opening the screen belong to the restarted app.
        restart(web::useRealWebView);
        app->signInAs(demo::TRAVELLER);
        app->open("payment", paying::unpaidTrip(backend));
    }

    void openPage()
    {
        app->tapTo("PayPal", "paypal");
        // The page loads in the engine's own time, so its title is the sign that it is there.
        ASSERT_TRUE(web::awaitTitle(PAGE_TITLE));
        ASSERT_TRUE(waitUntil([] { return !App::spinner(); }));
    }
    void expectToArriveAt(const QString& screen, const QString& tripState)
    {
        EXPECT_TRUE(waitUntil([] { return App::screen() != u"paypal"; }));
        app->arriveAt(screen);
        EXPECT_FALSE(web::view());
        EXPECT_EQ(paying::unpaidTrip(backend).name, tripState);
    }
};

TEST_F(RealPayPal, PaysAndTakesNeitherAReloadNorAFrameForSuccess)
{
    openPage();
    // The view begins 225 below the top and fills the rest: 225 + 1107 = 1332.
    EXPECT_EQ(web::view()->mapRectToScene(web::view()->boundingRect()).toRect(), QRect(0, 225, 750, 1107));

    web::run("document.title = innerWidth + ' wide'");
    // 750 stage units show 500 page pixels, a scale of 1.5.
    ASSERT_TRUE(web::awaitTitle("500 wide"));
    web::run("location.reload()");
    ASSERT_TRUE(web::awaitTitle(PAGE_TITLE));
    // The title changes only once the frame has loaded, so the app has had its chance to mistake
    // it for the end of the payment.
    web::run("const frame = document.createElement('iframe'); frame.src = '1';"
             "frame.onload = () => document.title = 'framed'; document.body.append(frame)");
    ASSERT_TRUE(web::awaitTitle("framed"));

    backend.clearRequests();
    web::run("document.getElementById('pay').click()");
    expectToArriveAt("confirmation", "new");
    EXPECT_TRUE(backend.requests("GET", "/paypal_payments/").isEmpty());
}

TEST_F(RealPayPal, IsCancelledOrLeftByBackAndKeepsNothing)
{
    openPage();
    // Leaves a cookie and a stored value behind, which the next visit must not send and the disk
    // must not hold.
    web::run("document.cookie = 'payer=tom; max-age=9999'; localStorage.payer = 'tom';"
             "document.getElementById('cancel').click()");
    expectToArriveAt("payment", "unfinished");

    openPage();
    EXPECT_EQ(backend.requests(PAY_PAGE.method, PAY_PAGE.path).last().header("Cookie"), "");
    // With the focus in the page, the Back key reaches the web view first.
    web::view()->forceActiveFocus();
    app->key(Qt::Key_Back);
    expectToArriveAt("payment", "unfinished");

    openPage();
    app->tap("Back");
    expectToArriveAt("payment", "unfinished");
    EXPECT_EQ(app->takeAlert(), "");

    QDirIterator files(qEnvironmentVariable("XDG_DATA_HOME"), {"Cookies*", "*.ldb", "*.log"}, QDir::Files,
                       QDirIterator::Subdirectories);
    EXPECT_FALSE(files.hasNext()) << qPrintable(files.next());
}

TEST_F(RealPayPal, ThePageTakesTheKeysThatScrollIt)
{
    openPage();
    // At 5000 pixels the page can scroll beyond 2000, so the title tells a page's step, "near",
    // from a jump to the end, "far".
    web::run("document.body.style.height = '5000px';"
             "addEventListener('scroll', () => document.title = scrollY > 2000 ? 'far' : 'near');"
             "const focused = () => document.title = 'focused';"
             "document.hasFocus() ? focused() : addEventListener('focus', focused)");
    web::view()->forceActiveFocus();
    // The page's own process hears of the focus a while later, and takes no key before.
    ASSERT_TRUE(web::awaitTitle("focused"));
    app->key(Qt::Key_PageDown);
    EXPECT_TRUE(web::awaitTitle("near"));
    app->key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(web::awaitTitle("far"));
    app->key(Qt::Key_Back);
    expectToArriveAt("payment", "unfinished");
}

TEST_F(RealPayPal, ReportsAPageThatFailsToLoad)
{
    const std::function<void()> faults[] = {[this] { backend.drop(PAY_PAGE); },
                                            [this] { backend.fail(PAY_PAGE, 500, "Out of order"); }};
    for (const auto& arrange : faults) {
        arrange();
        app->tapTo("PayPal", "paypal");
        expectToArriveAt("payment", "unfinished");
        EXPECT_EQ(app->takeAlert(), Messages::ConnectionError);
    }
}

} // namespace

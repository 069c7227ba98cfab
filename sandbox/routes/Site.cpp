/*
 * Fills one HTML template for the pages of the web site, with content from fixed text, a resource
 * or the payment handlers.
 */
#include "sandbox/routes/Handlers.h"
#include "sandbox/store/Files.h"

namespace sandbox {

Response page(const QString& title, const QString& content)
{
    QString html = readFile(":/sandbox/site/page.html");
    // Neither value is escaped, so callers must escape user text themselves. The title goes in
    // first, so a "{title}" within the content stays as it is.
    html.replace("{title}", title).replace("{content}", content);
    return {status::OK, html.toUtf8(), {{"Content-Type", "text/html; charset=utf-8"}}};
}

Response termsPage(Call&)
{
    return page("Terms and conditions", readFile(":/sandbox/site/terms.html"));
}

Response passwordPage(Call&)
{
    // The same for every address, so that it tells nobody who has an account.
    return page("Reset your password",
                "<p>The real site would now send you instructions. The sandbox sends no mail.</p>");
}

Response payPalReturnPage(Call&)
{
    return page("Thank you", "<p>You can return to the app.</p>");
}

Response payPalCancelPage(Call&)
{
    return page("Payment cancelled", "<p>Nothing was paid. Go back to choose another way to pay.</p>");
}

} // namespace sandbox

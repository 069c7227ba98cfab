// One page of the embedded web view. It undoes the stage's stretch and zooms the page instead, so that the
// engine draws every pixel of the window.
import QtQuick
import QtWebEngine
import Solk.Kit

WebPageBase {
    id: page

    property url address
    property int band

    width: Window.width
    height: Window.height
    transform: Scale {
        xScale: Stage.width / page.width
        yScale: Stage.height / page.height
    }

    WebEngineView {
        y: Math.round(page.band * page.height / Stage.height)
        width: page.width
        height: page.height - y
        profile: privateProfile
        url: page.address
        zoomFactor: Stage.scale
        settings.errorPageEnabled: false
        settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
        Accessible.name: "Web page"

        onNavigationRequested: request => {
            const isOurs = request.navigationType === WebEngineNavigationRequest.TypedNavigation
            if (request.isMainFrame && !isOurs && !page.allows(request.url))
                request.reject()
        }
        onLoadingChanged: load => {
            if (load.status === WebEngineView.LoadSucceededStatus)
                page.loaded()
            else if (load.status === WebEngineView.LoadFailedStatus)
                page.failed()
        }
        onRenderProcessTerminated: page.failed()
        onContextMenuRequested: request => request.accepted = true
    }
    // A page's cookies never reach the disk, nor the next page. After the view, which has to go first.
    WebEngineProfile {
        id: privateProfile

        offTheRecord: true
    }
}

import QtQuick
import QtTest
import VistrelTest
import Vistrel
import Vistrel.Style
import OstraPackage

// The direct-search tile on a simulated Ostra monitor; web addresses are recorded by the
// fixture instead of being opened.
Item {
    id: scene
    width: 480
    height: 320

    Component {
        id: spyComponent
        SignalSpy {}
    }

    WidgetTestCase {
        name: "DirectSearchWidget"
        packageName: "OstraPackage"
        widgetFile: "Widgets/VxDirectSearchWidget.qml"

        function searchEvents() { return fixture.usage.events(VxDataCollection.ACT_DIRECT_SEARCH) }

        function test_searchOpensOnceClearsAndReports_data() {
            return [
                { tag: "Return in the field", byButton: false },
                { tag: "the search button", byButton: true },
            ]
        }
        function test_searchOpensOnceClearsAndReports(data) {
            fixture.settings.setEnv("bing.url", "https://www.bing.example/search?form=x")
            createWidgetOn("OS27Q1")
            monitor.directSearch.searchEngine = VxDirectSearch.Bing
            fixture.usage.clear()
            const field = child("queryField")
            field.forceActiveFocus()
            field.text = "c++ & 100% Grüße"

            const tileClicks = createTemporaryObject(spyComponent, this, { target: widget, signalName: "clicked" })
            if (data.byButton)
                mouseClick(child("searchButton"))
            else
                keyClick(Qt.Key_Return)
            // Only the search: the tile's own action (opening its page) stays out of it.
            compare(tileClicks.count, 0)
            compare(widget.openedPage, null)

            const opened = fixture.host.openedUrls()
            compare(opened.length, 1)
            // The configured query is gone; the service decodes exactly what was typed.
            const address = String(opened[0])
            const prefix = "https://www.bing.example/search?q="
            compare(address.substring(0, prefix.length), prefix)
            compare(decodeURIComponent(address.substring(prefix.length)), "c++ & 100% Grüße")
            compare(field.text, "")
            const events = searchEvents()
            compare(events.length, 1)
            compare(events[0].value, "bing")
            compare(events[0].source, VxDataCollection.SOURCE_USER)
            compare(events[0].parameters, [])
        }

        function test_unsafeOrMissingAddressIsNeverOpened_data() {
            return [
                { tag: "missing", url: undefined },
                { tag: "script", url: "javascript:alert(1)" },
                { tag: "local file", url: "file:///etc/passwd" },
                { tag: "no host", url: "https:///search" },
            ]
        }
        function test_unsafeOrMissingAddressIsNeverOpened(data) {
            if (data.url !== undefined)
                fixture.settings.setEnv("google.url", data.url)
            createWidgetOn("OS27Q1")
            fixture.log.clear()
            fixture.usage.clear()
            const field = child("queryField")
            field.text = "secret words"
            compare(widget.searchRefused, false)
            mouseClick(child("searchButton"))
            compare(fixture.host.openedUrls().length, 0)
            const messages = fixture.log.messages()
            verify(messages.some(m => m.indexOf("[VxContext] refused to open") >= 0), messages.join("\n"))
            verify(!messages.some(m => m.indexOf("secret") >= 0), messages.join("\n"))
            // Nothing was searched: the text stays, shown as refused, and no search is reported.
            compare(field.text, "secret words")
            compare(searchEvents().length, 0)
            verify(widget.searchRefused)
            verify(Qt.colorEqual(field.color, VxStyle.controlPalette.textWarning))
            // Typing again takes the mark away.
            field.text = "other words"
            compare(widget.searchRefused, false)
            verify(Qt.colorEqual(field.color, VxStyle.controlPalette.textDefault))
        }

        // No browser takes the search: nothing counts as searched, the text stays marked, and
        // the window is told, so that it can say so.
        function test_searchWithoutABrowser_data() {
            return [
                { tag: "Return in the field", byButton: false },
                { tag: "the search button", byButton: true },
            ]
        }
        function test_searchWithoutABrowser(data) {
            fixture.settings.setEnv("google.url", "https://www.google.example/search")
            createWidgetOn("OS27Q1")
            fixture.host.setBrowserAnswers(false)
            fixture.usage.clear()
            const refusals = createTemporaryObject(spyComponent, this,
                                                   { target: VxContext, signalName: "externalUrlRefused" })
            const field = child("queryField")
            field.forceActiveFocus()
            field.text = "no browser here"
            if (data.byButton)
                mouseClick(child("searchButton"))
            else
                keyClick(Qt.Key_Return)
            compare(fixture.host.openedUrls().length, 1)
            compare(refusals.count, 1)
            compare(field.text, "no browser here")
            verify(widget.searchRefused)
            compare(searchEvents().length, 0)
            compare(widget.openedPage, null)
        }

        function test_refusedChatGptIsNotReported() {
            fixture.settings.setEnv("chatgpt.url", "file:///etc/passwd")
            createWidgetOn("OS27Q1")
            monitor.directSearch.searchEngine = VxDirectSearch.ChatGPT
            fixture.usage.clear()
            const field = child("queryField")
            mouseClick(child("searchButton"))
            compare(fixture.host.openedUrls().length, 0)
            compare(searchEvents().length, 0)
            verify(Qt.colorEqual(field.placeholderTextColor, VxStyle.controlPalette.textWarning))
            // Another service starts afresh.
            monitor.directSearch.searchEngine = VxDirectSearch.Google
            compare(widget.searchRefused, false)
        }

        function test_chatGptOpensWithoutQuery() {
            fixture.settings.setEnv("chatgpt.url", "https://chat.example/?model=x")
            createWidgetOn("OS27Q1")
            monitor.directSearch.searchEngine = VxDirectSearch.ChatGPT
            const field = child("queryField")
            compare(field.enabled, false)
            compare(field.placeholderText, "Try ChatGPT")
            mouseClick(child("searchButton"))
            compare(fixture.host.openedUrls().map(String), ["https://chat.example/"])
            compare(searchEvents().map(e => e.value), ["chatgpt"])
        }

        function test_iconsFollowTheEngine_data() {
            return [
                { tag: "Google", engine: 0, icon: "Property 1=google.svg", button: "icon30_search.svg", placeholder: "Direct Search" },
                { tag: "ChatGPT", engine: 1, icon: "Property 1=chatgpt.svg", button: "icon30_arrow.svg", placeholder: "Try ChatGPT" },
                { tag: "Bing", engine: 2, icon: "Property 1=bing.svg", button: "icon30_search.svg", placeholder: "Direct Search" },
                { tag: "Baidu", engine: 3, icon: "Property 1=bai.svg", button: "icon30_search.svg", placeholder: "Direct Search" },
                { tag: "YouTube", engine: 4, icon: "Property 1=youtbue.svg", button: "icon30_search.svg", placeholder: "Direct Search" },
            ]
        }
        function test_iconsFollowTheEngine(data) {
            createWidgetOn("OS27Q1")
            monitor.directSearch.searchEngine = data.engine
            const icon = child("engineIcon")
            compare(decodeURIComponent(String(icon.source)), "qrc:/OstraPackage/images/packages/" + data.icon)
            tryCompare(icon, "status", Image.Ready)
            compare(decodeURIComponent(String(child("searchButton").imageSource.normal)),
                    "qrc:/OstraPackage/images/packages/" + data.button)
            compare(child("queryField").placeholderText, data.placeholder)
        }

        function test_pageChoosesTheEngine() {
            createWidgetOn("OS27Q1")
            widget.openPage()
            const combo = findChild(widget.openedPage, "engineCombo")
            verify(combo !== null)
            compare(combo.currentIndex, VxDirectSearch.Google)
            combo.activated(VxDirectSearch.Youtube)
            compare(monitor.directSearch.searchEngine, VxDirectSearch.Youtube)
            compare(combo.currentIndex, VxDirectSearch.Youtube)
            widget.closePage()
        }
    }
}

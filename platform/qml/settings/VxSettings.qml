pragma Singleton
import QtQuick
import Vistrel

// Opens pages and sections of the application's settings window.
QtObject {
    /** The pages of the settings window. */
    enum Page { PageGeneral, PagePreference, PageAdvanced, PageControlSetting, PageAbout }

    /** Opens a settings page; false when no host handles settings. */
    function openSettings(page) {
        return VxContext.openSettings(page)
    }
    /** Opens `section` (a PageAdvanced id) on `page`; false when no host handles settings. */
    function openSection(page, section) {
        return VxContext.openSection(page, section)
    }
}

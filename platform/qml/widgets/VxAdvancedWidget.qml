import QtQuick

// A tile with an on/off state and a detail page. Toggling opens `popupWindow`
// instead while one is set (for example a warning that the current mode does
// not allow the feature).
VxBasicWidget {
    showPageHint: page !== null
}

import QtQuick
import Qt5Compat.GraphicalEffects

// The accent tint over a picture. Controls load this file by its URL, and only while a picture
// is tinted, so the graphical effects and their shader tools load with the first tinted
// picture, not with every window that could show one.
ColorOverlay {
}

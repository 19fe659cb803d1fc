import QtQuick
import QtTest
import Vistrel.Controls
import Vistrel.Style

// A label reads whole in its box: it wraps between words, then shrinks. Only a text too long for
// its box even at the smallest size ends in "…" and offers its whole text as a tool tip on hover;
// a label that reads whole shows no tool tip.
Item {
    id: scene
    width: 400
    height: 200

    Component {
        id: label
        VxFitText { x: 100; y: 100 }
    }

    TestCase {
        name: "FitText"
        when: windowShown

        function test_readsWholeOrOffersTheWholeText_data() {
            return [
                { tag: "fits its box", text: "Mode", width: 120, height: 20, readsWhole: true, lines: 1, shrinks: false },
                { tag: "wraps between words", text: "Skalierte Auflösung", width: 72, height: 34, readsWhole: true,
                  lines: 2, shrinks: false },
                { tag: "shrinks on one line", text: "Pomodoro Timer", width: 80, height: 20, readsWhole: true, lines: 1,
                  shrinks: true },
                { tag: "CJK wraps between characters", text: "スケーリング解像度", width: 72, height: 28, readsWhole: true,
                  lines: 2, shrinks: true },
                { tag: "a word wider than the box at the smallest size breaks inside it", text: "Масштабированное разрешение",
                  width: 72, height: 28, readsWhole: true, lines: 2, shrinks: true },
                { tag: "too long even at the smallest size", text: "Цветовой режим монитора", width: 60, height: 20,
                  readsWhole: false, lines: 2, shrinks: true },
            ]
        }
        function test_readsWholeOrOffersTheWholeText(data) {
            const text = createTemporaryObject(label, scene, { text: data.text, width: data.width, height: data.height })
            verify(text)
            compare(text.readsWhole, data.readsWhole)
            compare(text.truncated, !data.readsWhole)
            compare(text.lineCount, data.lines)
            compare(text.fontInfo.pixelSize < text.font.pixelSize, data.shrinks)
            verify(text.contentWidth <= text.width + 1, "the painted text stays inside its box")
            verify(text.contentHeight <= text.height + 1, "the painted lines stay inside its box")
            compare(text.fullTextShown, false)

            mouseMove(text, 10, 10)
            tryCompare(text, "fullTextShown", !data.readsWhole)
            if (!data.readsWhole)
                compare(findChild(text, "fullText").text, data.text)
            mouseMove(scene, 1, 1)
            tryCompare(text, "fullTextShown", false)
        }

        // A box that holds a line of the Latin font holds one of any script: a label does not
        // shrink because the glyphs of its language stand taller than the Latin font's line.
        function test_aLineOfAnyScriptKeepsItsSize_data() {
            return [
                { tag: "Latin", text: "Main:" },
                { tag: "Japanese", text: "メイン:" },
                { tag: "Chinese", text: "主画面:" },
                { tag: "Korean", text: "메인:" },
                { tag: "Japanese on a button", text: "適用", width: 40, height: 16, typography: VxText.Body2Regular },
            ]
        }
        function test_aLineOfAnyScriptKeepsItsSize(data) {
            const text = createTemporaryObject(label, scene, {
                text: data.text, width: data.width ?? 60, height: data.height ?? 15,
                typography: data.typography ?? VxText.Body1Regular })
            verify(text)
            verify(text.height + 0.5 >= latinLine.height, "the box does not hold a Latin line")
            compare(text.fontInfo.pixelSize, text.font.pixelSize)
            verify(text.readsWhole)
            compare(text.lineCount, 1)
        }
        FontMetrics {
            id: latinLine
            font.pixelSize: VxStyle.typographySize(VxText.Body1Regular)
        }
    }
}

// tvkgen: draws the pictures of the hardware controller that the key setting pages show.
//
// Usage:
//   tvkgen --output-dir <folder> --body light|black
//
// Writes the 15 pictures of one controller finish into <folder>: the front view plain, with
// one or several keys marked (outlined while pointed at, filled when "_active"), and the
// channel selector on each of its three channels. Shapes only, no text, so the pictures are
// the same on every build machine.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <cstdio>

namespace {

// Turns one set of colours into a series of PNG files. main reads the options, picks a Finish and
// walks a table of front views, then the three channel views. frontView and channelView both begin
// with the body from blankController and paint their controls over it, so the order of drawing
// decides what stays visible. All positions are fixed pixel coordinates on the same square canvas,
// so changing its size alone doesn't scale the drawing.
constexpr int PictureWidth = 300;
constexpr int PictureHeight = 300;

struct Finish
{
    QColor body;
    QColor edge;
    QColor key;
    // finishFor gives values for the first three colours only, so this default applies to both
    // finishes. A new field placed before it would shift those initialisers.
    QColor accent = QColor(0x2C, 0x6B, 0xED);
};

// Only the exact word "black" selects the dark colours; every other value gets the light ones.
Finish finishFor(const QString &body)
{
    if (body == QLatin1String("black"))
        return {QColor(0x2A, 0x2A, 0x2E), QColor(0x55, 0x55, 0x5C), QColor(0x44, 0x44, 0x4A)};
    return {QColor(0xEC, 0xEC, 0xEE), QColor(0xB4, 0xB4, 0xBA), QColor(0xD2, 0xD2, 0xD8)};
}

// Where the controls sit on the front view.
enum class Part {
    Key1,
    Key2,
    Key3,
    Dot,
    Dial
};

// Rectangles are x, y, width, height in picture pixels and must stay inside the body, which spans
// 40 to 260 across and 50 to 250 down.
QRectF partRect(Part part)
{
    switch (part) {
    case Part::Key1:
        return {70, 80, 40, 40};
    case Part::Key2:
        return {130, 80, 40, 40};
    case Part::Key3:
        return {190, 80, 40, 40};
    case Part::Dot:
        return {85, 170, 30, 30};
    case Part::Dial:
        return {160, 145, 80, 80};
    }
    // Reached only for a value outside the enum; the empty rectangle also keeps every path
    // returning a value.
    return {};
}

enum class Mark {
    None,
    Pointed,
    Active
};

// Sets its own pen and brush on each call, so a marked part doesn't colour the next one.
void drawPart(QPainter &painter, const Finish &finish, Part part, Mark mark)
{
    const QRectF rect = partRect(part);
    painter.setPen(QPen(mark == Mark::None ? finish.edge : finish.accent, mark == Mark::None ? 2 : 4));
    painter.setBrush(mark == Mark::Active ? finish.accent : finish.key);
    if (part == Part::Dial) {
        painter.drawEllipse(rect);
        painter.setBrush(finish.body);
        // Covers the middle with the body colour to leave a ring: 80 less 18 on each side is a
        // hole 44 wide. The pen is unchanged, so a mark outlines the inner circle too.
        painter.drawEllipse(rect.adjusted(18, 18, -18, -18));
    } else if (part == Part::Dot) {
        painter.drawEllipse(rect);
    } else {
        painter.drawRoundedRect(rect, 8, 8);
    }
}

/** The controller's body alone, on a transparent picture. */
QImage blankController(const Finish &finish)
{
    QImage image(PictureWidth, PictureHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be filled before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(finish.edge, 2));
    painter.setBrush(finish.body);
    painter.drawRoundedRect(QRectF(40, 50, 220, 200), 28, 28);
    return image;
}

// One mark serves all the listed parts; with an empty list every part is drawn plain.
QImage frontView(const Finish &finish, const QList<Part> &marked, Mark mark)
{
    QImage image = blankController(finish);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(finish.edge, 2));
    for (Part part : {Part::Key1, Part::Key2, Part::Key3, Part::Dot, Part::Dial})
        drawPart(painter, finish, part, marked.contains(part) ? mark : Mark::None);
    return image;
}

QImage channelView(const Finish &finish, int channel)
{
    QImage image = blankController(finish);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(finish.edge, 2));
    // The selector: a slot with three stops, the knob on the chosen one.
    painter.setBrush(finish.key);
    painter.drawRoundedRect(QRectF(80, 135, 140, 30), 15, 15);
    for (int stop = 1; stop <= 3; ++stop) {
        // The stops fall at x = 115, 150 and 185, evenly spaced in a slot running from 80 to 220,
        // and y = 150 is its middle line.
        const QPointF centre(80 + 35 * stop, 150);
        painter.setPen(Qt::NoPen);
        painter.setBrush(stop == channel ? finish.accent : finish.edge);
        // The knob's radius of 11 fits within the slot's half height of 15.
        painter.drawEllipse(centre, stop == channel ? 11 : 4, stop == channel ? 11 : 4);
    }
    return image;
}

struct Picture
{
    const char *name;
    QList<Part> marked;
    Mark mark;
};

int fail(const QString &message)
{
    std::fprintf(stderr, "tvkgen: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing plain shapes on a QImage needs no window system, so the core application is enough;
    // drawing text would need QGuiApplication.
    QCoreApplication app(argc, argv);
    QString outputDir;
    QString body = QStringLiteral("light");
    const QStringList args = app.arguments();
    // Options are read as name and value pairs, hence the step of two.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--output-dir"))
            outputDir = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--body"))
            body = args.at(i + 1);
        else
            return fail(QStringLiteral("unknown option %1").arg(args.at(i)));
    }
    if (outputDir.isEmpty())
        return fail(QStringLiteral("usage: tvkgen --output-dir <folder> --body light|black"));
    // mkpath also creates missing parent folders and succeeds if the folder already exists.
    if (!QDir().mkpath(outputDir))
        return fail(QStringLiteral("cannot create %1").arg(outputDir));

    const Finish finish = finishFor(body);
    const QList<Picture> fronts = {
        {"tvk_gen3_front_original", {}, Mark::None},
        {"tvk_gen3_front_1", {Part::Key1}, Mark::Pointed},
        {"tvk_gen3_front_2", {Part::Key2}, Mark::Pointed},
        {"tvk_gen3_front_3", {Part::Key3}, Mark::Pointed},
        {"tvk_gen3_front_12", {Part::Key1, Part::Key2}, Mark::Pointed},
        {"tvk_gen3_front_12_active", {Part::Key1, Part::Key2}, Mark::Active},
        {"tvk_gen3_front_123", {Part::Key1, Part::Key2, Part::Key3}, Mark::Pointed},
        {"tvk_gen3_front_123_active", {Part::Key1, Part::Key2, Part::Key3}, Mark::Active},
        {"tvk_gen3_front_dot", {Part::Dot}, Mark::Pointed},
        {"tvk_gen3_front_dot_active", {Part::Dot}, Mark::Active},
        {"tvk_gen3_front_o", {Part::Dial}, Mark::Pointed},
        {"tvk_gen3_front_o_active", {Part::Dial}, Mark::Active},
    };
    const QDir dir(outputDir);
    for (const Picture &picture : fronts) {
        const QString file = dir.filePath(QLatin1String(picture.name) + QLatin1String(".png"));
        // The first failed save ends the run with 1, leaving the pictures already written in
        // place.
        if (!frontView(finish, picture.marked, picture.mark).save(file, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(file));
    }
    for (int channel = 1; channel <= 3; ++channel) {
        const QString file = dir.filePath(QStringLiteral("tvk_gen3_channel_%1.png").arg(channel));
        if (!channelView(finish, channel).save(file, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(file));
    }
    return 0;
}

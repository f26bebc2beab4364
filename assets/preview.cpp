// Writes every picture as a PNG into a directory, plus a contact sheet of
// them all enlarged three times on mid grey, for looking them over.
//
//   assets_preview <directory>

#include "assets/pictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {

// A picture's name serves as its PNG file stem and as its caption on the sheet. The draw function
// is held rather than its image, so that nothing is drawn until main calls it under a timer.
struct Picture
{
    QString name;
    std::function<QImage()> draw;
};

// List order is also the order of drawing, of writing and of placement on the sheet. Names must be
// unique, since two equal ones would write to the same PNG. Functions that take a size are wrapped
// in lambdas to fit the argumentless signature.
std::vector<Picture> allPictures()
{
    return {
        {"rewardStar", assets::rewardStar},
        {"rightMark", assets::rightMark},
        {"wrongMark", assets::wrongMark},
        {"arrowMarker32", [] { return assets::arrowMarker(32); }},
        {"arrowMarker16", [] { return assets::arrowMarker(16); }},
        {"sunMarker32", [] { return assets::sunMarker(32); }},
        {"sunMarker16", [] { return assets::sunMarker(16); }},
        {"pencilIcon32", [] { return assets::pencilIcon(32); }},
        {"pencilIcon16", [] { return assets::pencilIcon(16); }},
        {"tableRightMark", assets::tableRightMark},
        {"tableWrongMark", assets::tableWrongMark},
        {"tree", assets::tree},
        {"redApple", assets::redApple},
        {"mango", assets::mango},
        {"greenApple", assets::greenApple},
        {"peach", assets::peach},
        {"fence", assets::fence},
        {"border1", assets::border1},
        {"border2", assets::border2},
        {"border3", assets::border3},
        {"border4", assets::border4},
        {"border5", assets::border5},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    // Labels on the contact sheet need fonts, which need a platform; no
    // window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this is constructed, so the variable has to be set before it.
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: assets_preview <directory>\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // An existing directory counts as success; missing parents are created too.
    if (!QDir().mkpath(dir.absolutePath())) {
        err << "cannot create " << dir.absolutePath() << "\n";
        return 1;
    }

    const std::vector<Picture> pictures = allPictures();
    // Runs parallel to pictures: images[i] is the drawing of pictures[i], and later loops rely on
    // the shared index.
    std::vector<QImage> images;
    QElapsedTimer timer;
    timer.start();
    for (const Picture &picture : pictures) {
        QElapsedTimer one;
        one.start();
        images.push_back(picture.draw());
        if (qEnvironmentVariableIsSet("ASSETS_TIMING"))
            out << picture.name << " " << one.nsecsElapsed() / 1000 << " us\n";
    }
    out << "drew " << pictures.size() << " pictures in " << timer.elapsed() << " ms\n";

    // A failed write clears this without stopping the run, so the remaining files are still
    // attempted and the exit status becomes 1.
    bool ok = true;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QString file = dir.filePath(pictures[i].name + ".png");
        if (!images[i].save(file, "PNG")) {
            err << "cannot write " << file << "\n";
            ok = false;
        }
    }

    // Contact sheet: rows of pictures at three times their size.
    const int scale = 3;
    const int gap = 24;
    const int label = 18;
    const int maxWidth = 1800;
    struct Slot
    {
        QPoint at;
        size_t index;
    };
    std::vector<Slot> places;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    int sheetWidth = 0;
    const QFontMetrics metrics{QFont()};
    auto caption = [&](size_t i) {
        return QStringLiteral("%1  %2 x %3").arg(pictures[i].name).arg(images[i].width()).arg(images[i].height());
    };
    for (size_t i = 0; i < images.size(); ++i) {
        // A small picture can be narrower than its caption, so the slot takes the wider of the two
        // and captions in a row do not overlap.
        const QSize size(qMax(images[i].width() * scale, metrics.horizontalAdvance(caption(i))),
                         images[i].height() * scale);
        // The first test keeps a picture too wide for the limit from leaving an empty row. For two
        // borders 360 wide, the first at x = 24 takes 1080 and moves x to 1128; 1128 + 1080 = 2208
        // exceeds 1800, so the second starts a new row.
        if (x > gap && x + size.width() > maxWidth) {
            x = gap;
            y += rowHeight + label + gap;
            rowHeight = 0;
        }
        places.push_back({QPoint(x, y), i});
        x += size.width() + gap;
        rowHeight = qMax(rowHeight, size.height());
        // x already includes the gap after the picture, which becomes the right margin.
        sheetWidth = qMax(sheetWidth, x);
    }
    // y is still the top of the last row, so that row's height, its caption and a bottom margin
    // are added here.
    QImage sheet(sheetWidth, y + rowHeight + label + gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    {
        // The enclosing block ends the painter before the sheet is saved.
        QPainter p(&sheet);
        p.setPen(Qt::white);
        for (const Slot &slot : places) {
            const QImage &image = images[slot.index];
            p.drawImage(QRect(slot.at, image.size() * scale), image);
            p.drawText(QRect(slot.at.x(), slot.at.y() + image.height() * scale, 400, label),
                       Qt::AlignLeft | Qt::AlignVCenter, caption(slot.index));
        }
    }
    const QString sheetFile = dir.filePath("contact-sheet.png");
    if (!sheet.save(sheetFile, "PNG")) {
        err << "cannot write " << sheetFile << "\n";
        ok = false;
    }
    out << "wrote " << pictures.size() + 1 << " files to " << dir.absolutePath() << "\n";
    return ok ? 0 : 1;
}

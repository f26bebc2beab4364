/*
 * Checks that Arabic captions keep their intended point size and still fit on one line in their
 * controls. Each table entry becomes a data row, for which the test opens the window, finds the
 * control by its key, reads the caption and measures it in the face chosen for that text. The
 * reset after each row keeps one row's windows from reaching the next.
 */
#include "uitest.h"

using namespace ui;

namespace {

// Arabic captions at their own point size, each on one line in its control.
struct Caption {
    const char *window;
    // A plain name, or a name with its array index in parentheses.
    const char *control;
    double points;
};
constexpr Caption captions[] = {
    {"frmdarb0", "Command4", 9.75},     // the menu's longest captions, in the dialog font
    {"frmdarb0", "Command6", 9.75},
    {"Frmgadwal", "Frame1", 14.25},
    {"Frmgadwal", "Option1(9)", 14.25},
    {"Frmgadwal", "Command1", 12},
    {"Frmgadwal", "Command2", 12},
    {"Frmgadwal", "Command3", 12},
    {"Frmgadwal", "Command10", 12},
    {"Frmgadwal", "Command11", 12},
    {"frmaldarb2", "Label3(0)", 12},     // the questions beside the orchard
    {"frmaldarb2", "Label3(1)", 12},
    {"frmaldarb2", "Label3(2)", 12},
    {"frmaldarb1", "Label3(0)", 12},
    {"frmaldarb1", "Label3(1)", 12},
    {"frmaldarb1", "Label3(2)", 12},
    {"frmaldarb1", "Command2", 12},
    {"frmdarbprint", "Command1", 9.75},
    {"frmdarbprint", "Command8", 9.75},
    {"frmdardprint2", "Command4", 9.75},
    {"frmdarb1", "Frame1", 9.75},
    {"frmdarb1", "Option1(5)", 9.75},
    {"frmdarb1", "Command10", 18},
    {"frmdarb1", "Command3", 12},
    {"frmdarb2", "Option1(1)", 9.75},
    {"frmdarb2", "Command10", 18},
    {"frmdarb2", "Command3", 12},
    {"frmdarb3", "Option1(1)", 9.75},
    {"frmdarb3", "Command3", 12},
    {"frmdarb4", "Frame1", 9.75},
    {"frmdarb4", "Option1(2)", 9.75},
    {"frmdarb4", "Command10", 18},      // narrower here than in the other drills
    {"frmdarb4", "Command3", 11.25},
    {"frmdarb5", "Option1(2)", 9.75},
    {"frmdarb5", "Command10", 18},
};

Control *control(Form *f, const QString &key)
{
    const qsizetype paren = key.indexOf(u'(');
    if (paren < 0)
        return f->find(key);
    // For "Option1(9)" the parenthesis is at 7: the left part is "Option1", the rest "9)" loses
    // its last character, and the index is 9.
    return f->find(key.left(paren), key.mid(paren + 1).chopped(1).toInt());
}

QString captionOf(Control *c)
{
    if (auto *b = dynamic_cast<QAbstractButton *>(c))
        return b->text();
    if (auto *l = dynamic_cast<Label *>(c))
        return l->caption();
    if (auto *fr = dynamic_cast<Frame *>(c))
        return fr->caption();
    // Any other kind gives an empty caption, which has no Arabic letters for the test to find.
    return {};
}

} // namespace

class tst_captions : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { uitest::reset(); }

    void atTheirOwnPointSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("points");
        for (const Caption &c : captions)
            QTest::addRow("%s %s", c.window, c.control) << c.window << c.control << c.points;
    }
    void atTheirOwnPointSize()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(double, points);
        UITEST_OPEN(f, qPrintable(window));
        // The leading colons reach the helper, which the fetched string of the same name hides
        // here.
        Control *c = ::control(f, control);
        QVERIFY(c);
        QWidget *w = c->widget();
        const QString caption = captionOf(c);
        QVERIFY(hasArabicLetters(caption));
        const QFont face = faceFor(w->font(), caption);
        // Compared in pixels, so a face made smaller to squeeze the caption in fails here even if
        // the width fits.
        QCOMPARE(face.pixelSize(), qfont(arial(points)).pixelSize());
        // On one line, clear of a button's edges or a frame's corner.
        const int inset = dynamic_cast<Label *>(c) ? 2 : dynamic_cast<Frame *>(c) ? 24 : 8;
        // The advance is that of the whole caption unwrapped. In a control 100 px wide it may
        // reach 98 for a label, 92 for a button and 76 for a frame.
        const int width = QFontMetrics(face).horizontalAdvance(caption);
        QVERIFY2(width <= w->width() - inset, qPrintable(QStringLiteral("%1 px in %2").arg(width).arg(w->width())));
    }
};

UITEST_MAIN(tst_captions)
#include "tst_captions.moc"

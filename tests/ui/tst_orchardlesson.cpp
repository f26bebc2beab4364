/*
 * Checks the orchard lesson window, where choosing a number of trees and then a number of fruits
 * builds a multiplication. OPEN_LESSON opens the window and wraps it in Lesson, whose trees(),
 * fruits() and clear() click as a child would; shown(), caption() and numbers() then read back the
 * pictures and texts. The normal order is trees, fruits, clear: the fruits strip only appears once
 * trees are chosen, and clearing also moves on to the next kind of fruit. Other tests cover
 * places, stacking, clicks on the displayed numbers, resizing and closing.
 */
#include "uitest.h"

#include "table/orchardlesson.h"

using namespace ui;
using uitest::place;
using uitest::range;
using uitest::shown;
using orchard::FruitKind;

namespace {

QString caption(Form *f, const char *name, int index) { return f->label(QString::fromLatin1(name), index)->caption(); }

// n × m = p in the equation, n and m in the panel, then the repeated addition.
QStringList numbers(Form *f)
{
    // The tests compare against this order; 3 trees with 4 fruits give "3", "4", "12", "3", "4",
    // "4 + 4 + 4 = 12".
    return {caption(f, "Label1", 9), caption(f, "Label2", 9), caption(f, "Label4", 2),
            caption(f, "Label1", 10), caption(f, "Label2", 10), caption(f, "Label10", 0)};
}

// The lesson window opened into `var`, with its helpers.
#define OPEN_LESSON(var) \
    UITEST_OPEN_AS(OrchardLesson, var##Form, "frmaldarb1"); \
    Lesson var{var##Form}

struct Lesson {
    OrchardLesson *form;

    // n is 1 to 9: the strip is Label1 0 to 8, where index n - 1 reads n. Indexes 9 and 10 display
    // the chosen number instead, so trees(10) would click the equation.
    void trees(int n) { uitest::click(form->label("Label1", n - 1)); }
    // This strip is on show only between trees() and fruits(), so call trees() before each use.
    void fruits(int m) { uitest::click(form->label("Label2", m - 1)); }
    void clear() { uitest::click(form->button("Command2")); }
    // Empty until the first clear(): the opening mangoes do not count as a kind.
    std::optional<FruitKind> kind() const { return form->orchard().fruitKind(); }
};

} // namespace

class tst_orchardlesson : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { uitest::reset(); }

    void opening()
    {
        OPEN_LESSON(l);
        Form *f = l.form;
        QCOMPARE(f->windowTitle(), QString::fromUtf8("جدول الضرب اعداد /سندار زرنوفي"));
        QCOMPARE(f->size(), QSize(792, 566));
        QVERIFY(f->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(QApplication::focusWidget(), f->button("Command2"));

        QVERIFY(shown(f, "Image3").isEmpty());
        QVERIFY(shown(f, "Image2").isEmpty());
        QCOMPARE(shown(f, "Label1"), range(0, 10));
        QCOMPARE(shown(f, "Label2"), (QList<int>{9, 10}));
        for (int k = 0; k < 9; ++k) {
            QCOMPARE(caption(f, "Label1", k), QString::number(k + 1));
            QCOMPARE(f->label("Label1", k)->leftTw(), 840 + 660 * k);   // "1" at the left end
            // Both strips share their places, as one is hidden while the other is on show.
            QCOMPARE(f->label("Label2", k)->leftTw(), f->label("Label1", k)->leftTw());
        }
        // The product starts as one blank and the addition as "0"; after clear() both are empty,
        // so the opening and the cleared state differ.
        QCOMPARE(numbers(f), (QStringList{"", "", " ", "", "", "0"}));
        QCOMPARE(caption(f, "Label4", 0), QString::fromUtf8("×"));
        QCOMPARE(caption(f, "Label4", 1), QStringLiteral("="));
        QCOMPARE(caption(f, "Label3", 0), QString::fromUtf8("عدد الشجرات في البستان هو "));
        QCOMPARE(caption(f, "Label3", 1), QString::fromUtf8("عدد الثمرات في كل شجرة هو"));
        QCOMPARE(caption(f, "Label3", 2), QString::fromUtf8("فيكون عدد الثمرات في البستان هو"));
        // Each question on one line, in the stand-in face too.
        for (int k = 0; k < 3; ++k) {
            const Label *q = f->label("Label3", k);
            QVERIFY(QFontMetrics(q->font()).horizontalAdvance(q->caption()) <= q->width());
        }
        QVERIFY(!f->button("Command1")->visible() && !f->button("Command5")->visible());
        QVERIFY(!f->label("Label4", 3)->visible());

        // Mangoes that look like the mango sample and are not it.
        const Orchard &o = l.form->orchard();
        QCOMPARE(l.kind(), std::nullopt);
        // Without the * the comparison is about identity, with it about content. The opening
        // fruits match the mango sample by content only, and so have no kind.
        QVERIFY(o.fruit(0)->picture() != o.fruit(1)->picture());
        QCOMPARE(*o.fruit(0)->picture(), *o.sample(FruitKind::Mango)->picture());
        for (int k = 0; k < orchard::fruitKinds; ++k)
            QVERIFY(!o.sample(FruitKind(k))->visible());
    }

    void orchardPlaces()
    {
        OPEN_LESSON(l);
        const Orchard &o = l.form->orchard();
        const auto place = [](Control *c) { return QRect(c->leftTw(), c->topTw(), c->widthTw(), c->heightTw()); };
        QCOMPARE(place(o.tree(0)), QRect(60, 3360, 2325, 2970));
        QCOMPARE(place(o.tree(5)), QRect(5940, 1320, 2550, 3090));
        QCOMPARE(place(o.tree(8)), QRect(4740, 60, 2490, 2610));
        QCOMPARE(place(o.fruit(0)), QRect(1260, 4260, 300, 405));
        QCOMPARE(place(o.fruit(1)), QRect(600, 4320, 300, 405));
        QCOMPARE(place(o.fruit(11)), QRect(2880, 3960, 345, 405));
        // Fruit 71 is 400 high where the other fruits checked here have 405, so one common size
        // would not do.
        QCOMPARE(place(o.fruit(71)), QRect(3240, 1260, 300, 400));
        QCOMPARE(place(o.fruit(80)), QRect(6000, 1260, 300, 405));
        QVERIFY(o.tree(0)->stretch() && o.fruit(0)->stretch());
        QCOMPARE(place(l.form->image("Image5")), QRect(600, 5520, 3930, 945));
        QCOMPARE(place(l.form->image("Image1")), QRect(4440, 5520, 3450, 945));
        QVERIFY(l.form->image("Image5")->stretch() && l.form->image("Image5")->visible());

        // Back to front: ground, top row, middle row, bottom row, fruits, fences.
        const QObjectList &kids = l.form->children();
        // The parameter o hides the orchard of the same name. The result is the stacking position,
        // since Qt paints later children over earlier ones.
        const auto at = [&](QObject *o) { return kids.indexOf(o); };
        const QList<qsizetype> order{at(l.form->shape("Shape3")), at(o.tree(8)), at(o.tree(3)), at(o.tree(5)),
                                     at(o.tree(0)), at(o.tree(2)), at(o.fruit(0)), at(o.fruit(80)),
                                     at(l.form->image("Image5"))};
        QVERIFY(std::is_sorted(order.begin(), order.end()));
        // indexOf() gives -1 for an object that is no child of the form, and a -1 in front would
        // still pass as sorted.
        QVERIFY(!order.contains(-1));
    }

    void orchards_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        QTest::addColumn<QList<int>>("fruits");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("addition");
        // Fruit f of tree t, both counted from 0, has place 9t + f: 3 x 4 ends at 9 * 2 + 3 = 21,
        // and 7 x 2 ends at 9 * 6 + 1 = 55.
        QTest::newRow("3 x 4") << 3 << 4 << (range(0, 3) + range(9, 12) + range(18, 21)) << "12"
                               << "4 + 4 + 4 = 12";
        QTest::newRow("9 x 9") << 9 << 9 << range(0, 80) << "81"
                               << "9 + 9 + 9 + 9 + 9 + 9 + 9 + 9 + 9 = 81";
        // With a single tree the addition has one term and no plus sign.
        QTest::newRow("1 x 1") << 1 << 1 << QList<int>{0} << "1" << "1 = 1";
        QTest::newRow("7 x 2") << 7 << 2
                               << QList<int>{0, 1, 9, 10, 18, 19, 27, 28, 36, 37, 45, 46, 54, 55} << "14"
                               << "2 + 2 + 2 + 2 + 2 + 2 + 2 = 14";
    }
    // Takes one lesson through its three states, trees chosen, complete and cleared. The window is
    // new for each row, so clearing gives the first kind of the cycle, red apples.
    void orchards()
    {
        QFETCH(int, n);
        QFETCH(int, m);
        QFETCH(QList<int>, fruits);
        QFETCH(QString, product);
        QFETCH(QString, addition);
        OPEN_LESSON(l);
        Form *f = l.form;
        const QString ns = QString::number(n), ms = QString::number(m);

        // Choosing fruits: the trees stand, the fruits strip takes the trees strip's place.
        l.trees(n);
        QCOMPARE(shown(f, "Image3"), range(0, n - 1));
        QVERIFY(shown(f, "Image2").isEmpty());
        QCOMPARE(shown(f, "Label1"), (QList<int>{9, 10}));
        QCOMPARE(shown(f, "Label2"), range(0, 10));
        // Choosing trees also empties the product and the addition, which held a blank and "0" at
        // opening.
        QCOMPARE(numbers(f), (QStringList{ns, "", "", ns, "", ""}));
        QCOMPARE(caption(f, "Label4", 3), QString());

        // Complete.
        l.fruits(m);
        QCOMPARE(shown(f, "Image3"), range(0, n - 1));
        QCOMPARE(shown(f, "Image2"), fruits);
        QCOMPARE(shown(f, "Label1"), range(0, 10));
        QCOMPARE(shown(f, "Label2"), (QList<int>{9, 10}));
        QCOMPARE(numbers(f), (QStringList{ns, ms, product, ns, ms, addition}));
        QCOMPARE(caption(f, "Label4", 3), " = " + product);
        // The form counts from 0: 3 trees and 4 fruits are kept as 2 and 3.
        QCOMPARE(l.form->treesMinusOne(), n - 1);
        QCOMPARE(l.form->fruitsMinusOne(), m - 1);
        QCOMPARE(l.kind(), std::nullopt);   // still the opening mangoes

        // Cleared: nothing shown, every text empty, the "0" too.
        l.clear();
        QVERIFY(shown(f, "Image3").isEmpty());
        QVERIFY(shown(f, "Image2").isEmpty());
        QCOMPARE(shown(f, "Label1"), range(0, 10));
        QCOMPARE(numbers(f), (QStringList{"", "", "", "", "", ""}));
        QCOMPARE(caption(f, "Label4", 3), QString());
        QCOMPARE(l.kind(), FruitKind::RedApple);
    }

    void fruitKindsFollowNew()
    {
        OPEN_LESSON(l);
        l.trees(2);
        l.fruits(2);
        QCOMPARE(l.kind(), std::nullopt);
        QList<std::optional<FruitKind>> kinds;
        // It is clear() that advances the kind, so the orchard before this loop has none, and five
        // rounds run through the four kinds and return to red apples.
        for (int k = 0; k < 5; ++k) {
            l.clear();
            l.trees(2);
            l.fruits(3);
            kinds << l.kind();
        }
        QCOMPARE(kinds, (QList<std::optional<FruitKind>>{FruitKind::RedApple, FruitKind::Mango,
                                                         FruitKind::GreenApple, FruitKind::Peach,
                                                         FruitKind::RedApple}));
        // All 81 places hold the sample's very picture, shown or not.
        const Orchard &o = l.form->orchard();
        for (int k = 0; k < orchard::fruitPlaces; ++k)
            QCOMPARE(o.fruit(k)->picture(), o.sample(FruitKind::RedApple)->picture());
    }

    // The trees strip stays usable after a complete lesson. A new number of trees drops the
    // fruits, the product and the addition but keeps the red apples that clear() brought.
    void choosingTreesAgainKeepsTheKind()
    {
        OPEN_LESSON(l);
        l.clear();
        l.trees(3);
        l.fruits(4);
        l.trees(5);
        QCOMPARE(shown(l.form, "Image3"), range(0, 4));
        QVERIFY(shown(l.form, "Image2").isEmpty());
        QCOMPARE(numbers(l.form), (QStringList{"5", "", "", "5", "", ""}));
        l.fruits(1);
        QCOMPARE(shown(l.form, "Image2"), (QList<int>{0, 9, 18, 27, 36}));
        QCOMPARE(l.kind(), FruitKind::RedApple);
    }

    void clicksOnTheShownNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("addition");   // after the click
        // A click on a displayed n wipes the addition and leaves the rest, while one on a
        // displayed m changes nothing.
        QTest::newRow("equation's n") << "Label1" << 9 << "";
        QTest::newRow("panel's n") << "Label1" << 10 << "";
        QTest::newRow("equation's m") << "Label2" << 9 << "4 + 4 + 4 = 12";
        QTest::newRow("panel's m") << "Label2" << 10 << "4 + 4 + 4 = 12";
    }
    void clicksOnTheShownNumbers()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, addition);
        OPEN_LESSON(l);
        // At opening a click on n erases the "0", and nothing else.
        if (name == "Label1") {
            uitest::click(l.form->label(name, index));
            // The blank in the product's place stays, which tells this click from clear().
            QCOMPARE(numbers(l.form), (QStringList{"", "", " ", "", "", ""}));
            QCOMPARE(shown(l.form, "Label1"), range(0, 10));
        }
        l.trees(3);
        l.fruits(4);
        uitest::click(l.form->label(name, index));
        QCOMPARE(numbers(l.form), (QStringList{"3", "4", "12", "3", "4", addition}));
        QCOMPARE(shown(l.form, "Image2").size(), 12);
        QCOMPARE(shown(l.form, "Image3"), range(0, 2));
        QCOMPARE(shown(l.form, "Label1"), range(0, 10));
    }

    void resizingMovesNothing()
    {
        OPEN_LESSON(l);
        l.trees(3);
        // Measured before resizing. The window opens at 792 x 566, so the sizes below try one
        // larger and one smaller.
        const QRect tree = l.form->orchard().tree(2)->geometry();
        const QRect button = l.form->button("Command4")->geometry();
        l.form->resize(1200, 1000);
        // The window system may apply a new size with a delay, so the check repeats until it fits
        // or times out.
        QTRY_COMPARE(l.form->size(), QSize(1200, 1000));
        QCOMPARE(l.form->orchard().tree(2)->geometry(), tree);
        QCOMPARE(l.form->button("Command4")->geometry(), button);
        l.form->resize(500, 400);
        QTRY_COMPARE(l.form->size(), QSize(500, 400));
        QCOMPARE(l.form->button("Command4")->geometry(), button);
    }

    void backExitAndEscape()
    {
        OPEN_LESSON(l);
        l.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(Windows::find("frmaldarb1"), l.form);
        QCOMPARE(uitest::ends(), 0);

        // A second open window keeps the closing of the lesson from ending the program, so ends()
        // stays 0.
        uitest::open("frmdarb0");
        // Opening the other window may have taken the activation, so the lesson gets it back, and
        // the test waits for that before clicking.
        l.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(l.form));
        uitest::click(l.form->button("Command4"));
        QVERIFY(!Windows::find("frmaldarb1"));
        QVERIFY(Windows::find("frmdarb0"));
        QCOMPARE(uitest::ends(), 0);

        // Afresh: mangoes again before the first "جديد".
        OPEN_LESSON(again);
        QCOMPARE(again.kind(), std::nullopt);
        QCOMPARE(caption(again.form, "Label10", 0), QStringLiteral("0"));
        // Unlike Command4, this button ends the program, and no form stays open.
        uitest::click(again.form->button("Command3"));
        QCOMPARE(uitest::ends(), 1);
        QVERIFY(Windows::openForms().isEmpty());
    }
};

UITEST_MAIN(tst_orchardlesson)
#include "tst_orchardlesson.moc"

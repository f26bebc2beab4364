/*
 * Judges the windows of a running application against tables of expected behaviour and turns each
 * departure into a line of text. A Checker looks at a window when the open hook reports it and
 * again in afterEvent, where the window is compared with the Seen record of the event before and
 * with the fixed rules. Findings made at an opening or on a printed page wait in m_pending until
 * afterEvent or takePending hands them out. Before-and-after checks need a reading taken first,
 * from counters, boxes or visibility. checkPadClick has to run before the afterEvent of the same
 * click, because it sets a flag that afterEvent uses and then clears.
 */
#include "tests/soak/checks.h"

#include "tests/ui/uitest.h"

#include "app/lifecycle.h"
#include "app/numtext.h"
#include "vertical/columnwork.h"
#include "vertical/twodigitrules.h"

#include <QApplication>
#include <QEvent>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <vector>

using namespace ui;

namespace soak {

namespace {

// ---- What each window's rules fix, by window name.

// A counter label advanced by its timer: ((x + step) mod modulus) + plus.
struct CounterRule {
    const char *label;
    int index;
    const char *timer;
    // The opening value may lie outside the cycle that the ticks then run through. With opening 7,
    // step 1, modulus 5 and plus 1, the label starts at 7 and afterwards holds 1 to 5.
    int opening;
    int step;
    int modulus;
    int plus;

    // The plus is added after the remainder and is part of x on the next tick, so it also widens
    // the stride. With step 1, modulus 5 and plus 1, 7 goes to 8 mod 5 + 1 = 4, then 4 goes to 5
    // mod 5 + 1 = 1, then to 3.
    int next(int x) const { return (x + step) % modulus + plus; }
    QString key() const { return Control::keyOf(QString::fromLatin1(label), index); }
};

// The length here is held against the text itself, apart from the maximum length set on the
// control, so a box whose own limit was changed is still measured by this table.
struct BoxRule {
    const char *name;   // every element of this box array (or the single box)
    int maxLength;
};

// What a click on the digit pad does to the active box holding "5" when the digit is 2: Prepend
// gives "25", Replace gives "2". With None, checkPadClick makes no comparison at all.
enum class Pad { None, Prepend, Replace };

struct WindowRule {
    const char *name;
    // The addresses of these elements serve as cache keys in reachable, so the vectors must stay
    // where they are once the table is built.
    std::vector<CounterRule> counters;
    // A value above 0 also demands that the right count rises by the number of right marks. With 0
    // both comparisons in checkWindow are passed over.
    int gradedItems = 0;       // rows graded at weight 1; 0: weights differ
    // With n answer boxes the Label1 array must hold 3n labels. For ten rows, row 3 multiplies
    // Label1(3) by Label1(13) and has its key in Label1(23).
    bool textGraded = false;   // Label1 holds factors, factors and keys of the Text1 rows
    std::vector<BoxRule> boxes;
    Pad pad = Pad::None;
};

const std::vector<WindowRule> &rules()
{
    // Built on the first call and kept for the whole run, so pointers to its rules and counters
    // stay valid. Each counter reads label, index, timer, opening, step, modulus, plus; index -1
    // means a single control. A step that divides the modulus leaves few values: step 35 in
    // modulus 560 reaches just the 16 multiples of 35 from 0 to 525.
    static const std::vector<WindowRule> r = {
        {"Frmgadwal", {{"Label3", -1, "Timer1", 0, 1, 40, 0}, {"Label4", -1, "Timer2", 7, 1, 50, 0}}, 10, true,
         {{"Text1", 4}}},
        {"frmdarb1", {{"Label3", -1, "Timer1", 0, 1, 85, 0}, {"Label4", -1, "Timer2", 7, 1, 5, 1}}, 5, true,
         {{"Text1", 6}}, Pad::Prepend},
        {"frmdarb2", {{"Label3", -1, "Timer1", 0, 35, 560, 0}, {"Label4", -1, "Timer2", 7, 1, 50, 1}}, 5, true,
         {{"Text1", 6}}, Pad::Prepend},
        {"frmdarb3", {{"Label3", -1, "Timer1", 0, 13, 562, 0}, {"Label4", -1, "Timer2", 7, 1, 50, 1}}, 6, false,
         {{"Text2", 1}}, Pad::Replace},
        {"frmdarb4", {{"Label3", -1, "Timer1", 0, 17, 9000, 1}, {"Label4", -1, "Timer2", 7, 3, 490, 1}}, 0, false,
         {{"Text1", 1}, {"Text2", 1}}, Pad::Replace},
        {"frmaldarb2", {{"Label1", 1, "Timer1", 2, 1, 9, 0}, {"Label1", 2, "Timer2", 3, 1, 9, 0}}, 0, false,
         {{"Text1", 1}, {"Text2", 1}, {"Text3", 2}, {"Text4", 1}, {"Text5", 1}, {"Text6", 2}}},
    };
    return r;
}

// Gives null for a window without an entry, and the callers then leave out the table checks. The
// pointer leads into the static table and needs no owner.
const WindowRule *ruleFor(const QString &name)
{
    for (const WindowRule &w : rules())
        if (name == QLatin1String(w.name))
            return &w;
    return nullptr;
}

// The answer rows of the column drills: Label1 elements of the factors and
// the key, the digit boxes units first, and the Image1 marks (-1: none).
struct DigitRowRule {
    const char *window;
    // Both factors are -1 for a partial-product row, whose key is not the product of two labels.
    // checkColumns compares a key with a product when both factor labels were found.
    int multiplicand, multiplier, key;
    std::vector<std::pair<const char *, int>> boxes;
    int wrong = -1, right = -1;
};

// The order of the entries matters: checkTwoDigit works out the problem and the row kind from an
// entry's position, so the three rows of a frmdarb4 problem must stay together as first, second,
// product.
const std::vector<DigitRowRule> &digitRowRules()
{
    static const std::vector<DigitRowRule> r = [] {
        std::vector<DigitRowRule> out;
        // frmdarb3: problem p owns Text2(4p) to Text2(4p + 3).
        const int tops[] = {0, 1, 2, 8, 9, 16}, bottoms[] = {5, 6, 7, 3, 4, 17};
        // For p = 3 this gives Label1(8) times Label1(3) with the key in Label1(13), the boxes
        // Text2(12) to Text2(15), and the marks Image1(3) for wrong and Image1(9) for right.
        for (int p = 0; p < 6; ++p)
            out.push_back({"frmdarb3", tops[p], bottoms[p], 10 + p,
                           {{"Text2", 4 * p}, {"Text2", 4 * p + 1}, {"Text2", 4 * p + 2}, {"Text2", 4 * p + 3}},
                           p, 6 + p});
        // frmdarb4: per problem the first and second partial-product rows
        // and the product row, each up to its leading digit box; only the
        // product is the two factors' product, and only it has marks.
        for (int p = 0; p < twodigit::problems; ++p)
            for (twodigit::Row r : {twodigit::First, twodigit::Second, twodigit::Product}) {
                const bool product = r == twodigit::Product;
                // The row starts without boxes and with both marks at -1. The boxes follow in the
                // loop below, and the marks are set for the product row alone.
                DigitRowRule row{"frmdarb4", product ? twodigit::multiplicandLabel(p) : -1,
                                 product ? twodigit::multiplierLabel(p) : -1, twodigit::keyLabel(p, r), {}};
                // topPlace is itself a valid place, hence the <=. The boxes are added from the
                // units up, the order on which rowValue builds its powers of ten.
                for (int place = 0; place <= twodigit::topPlace(r); ++place) {
                    const twodigit::Box b = twodigit::boxAt(p, r, place);
                    row.boxes.push_back({b.array == twodigit::Box::Digit ? "Text2" : "Text1", b.index});
                }
                if (product) {
                    // Problem 2 has its wrong mark in Image1(2) and its right mark in Image1(6),
                    // the same halves that marksOf assumes.
                    row.wrong = p;
                    row.right = 4 + p;
                }
                out.push_back(row);
            }
        return out;
    }();
    return r;
}

// Every value a counter can hold: its opening value and all it ticks to.
const std::vector<char> &reachable(const CounterRule &c)
{
    // The key is the address of the rule, which holds because rules() keeps its table in place.
    // The returned reference lies inside the hash, and a later insertion may move it, so it should
    // be used up before reachable is called for another counter, as the loop in checkWindow does.
    static QHash<const CounterRule *, std::vector<char>> cache;
    auto it = cache.find(&c);
    if (it != cache.end())
        return *it;
    // next yields at most modulus - 1 + plus, but the opening value may be larger. For opening 7,
    // modulus 5 and plus 1 the size is max(7, 6) + 1 = 8, so index 7 still fits.
    std::vector<char> seen(size_t(std::max(c.opening, c.modulus + c.plus)) + 1, 0);
    // Follows the ticks until a value comes round again, which must happen because the range is
    // finite. For the same counter the walk is 7, 4, 1, 3, 5, 2 and stops at the second 4, so 0
    // and 6 stay unreachable.
    for (int x = c.opening; !seen[size_t(x)]; x = c.next(x))
        seen[size_t(x)] = 1;
    return *cache.insert(&c, std::move(seen));
}

// ---- Reading controls.

const QColor red = rgb(0xFF0000);
const QColor white = rgb(0xFFFFFF);
const QColor yellow = rgb(0xFFFF00);

// Both texts go in with one arg call, so a percent sign followed by a digit inside the finding is
// not taken for a placeholder.
QString where(Form *f, const QString &what) { return QStringLiteral("%1: %2").arg(f->formName(), what); }

// A window's controls and arrays, gathered once per window: every window
// makes its controls when it is built.
enum class K : char { Label, Button, Option, Box, Picture, Shape, Line, Frame, Timer, Other };

// The first matching cast wins. digest uses the result to choose a static_cast, so a kind may be
// returned only for a control that really has that type.
K kindOf(Control *c)
{
    if (dynamic_cast<Label *>(c)) return K::Label;
    if (dynamic_cast<Button *>(c)) return K::Button;
    if (dynamic_cast<OptionButton *>(c)) return K::Option;
    if (dynamic_cast<TextBox *>(c)) return K::Box;
    if (dynamic_cast<Image *>(c)) return K::Picture;
    if (dynamic_cast<Shape *>(c)) return K::Shape;
    if (dynamic_cast<Line *>(c)) return K::Line;
    if (dynamic_cast<Frame *>(c)) return K::Frame;
    if (dynamic_cast<Timer *>(c)) return K::Timer;
    return K::Other;
}

// The QPointer turns null when the window is destroyed, which is how a stale entry is told from a
// live one although the hash key is a bare address. kinds runs parallel to byKey, while arrays and
// images are ordered by element index.
struct Index {
    QPointer<Form> form;
    QList<Control *> all;
    QList<Control *> byKey;
    QList<K> kinds;   // of byKey
    QHash<QString, QList<Control *>> arrays;
    QHash<QString, QList<Image *>> images;
};

// The control lists are gathered at the first call for a window and reused for as long as it
// lives, so a control added later would go unnoticed. The reference points into the cache and
// should not be kept across a call for another window.
const Index &indexOf(Form *f)
{
    static QHash<Form *, Index> cache;
    Index &x = cache[f];
    // An entry counts only while its QPointer still leads to this form. If a new window got the
    // address of a destroyed one, the pointer is null and the lists, which hold dangling controls,
    // are built anew.
    if (x.form == f)
        return x;
    // A new window, maybe where a destroyed one stood.
    for (auto it = cache.begin(); it != cache.end();)
        it = it->form ? std::next(it) : cache.erase(it);
    // The sweep above also erased the entry just made for f, since its form was still null, and
    // erasing makes x invalid. That is why the entry is looked up a second time.
    Index &fresh = cache[f];
    fresh = Index();
    fresh.form = f;
    // findChildren descends through all levels, so controls inside frames are found too. It runs
    // over QObject and the cast then picks out the controls.
    for (QObject *o : f->findChildren<QObject *>())
        if (auto *c = dynamic_cast<Control *>(o)) {
            fresh.all << c;
            // A negative index marks a control that belongs to no array. Such controls are missing
            // from arrays, so arrayOf gives an empty list for their names.
            if (c->index() >= 0)
                fresh.arrays[c->name()] << c;
        }
    QList<std::pair<QString, Control *>> keyed;
    for (Control *c : std::as_const(fresh.all))
        keyed.append({c->key(), c});
    // The order is that of the text, so Label1(10) comes before Label1(2). What counts is that it
    // is the same for each window of a kind, since onShown compares two fingerprints line by line.
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &k : std::as_const(keyed)) {
        fresh.byKey << k.second;
        fresh.kinds << kindOf(k.second);
    }
    for (QList<Control *> &list : fresh.arrays) {
        // Here the order is numeric, because prefixShown, marksOf and the row checks take the
        // position in the list for the element's index.
        std::sort(list.begin(), list.end(), [](Control *a, Control *b) { return a->index() < b->index(); });
        QList<Image *> pictures;
        for (Control *c : list)
            if (auto *i = dynamic_cast<Image *>(c))
                pictures << i;
        if (!pictures.isEmpty())
            fresh.images.insert(list.first()->name(), pictures);
    }
    return fresh;
}

// An unknown name gives an empty list rather than an error, so a caller that needs a certain
// number of elements has to test the size.
QList<Control *> arrayOf(Form *f, const char *name) { return indexOf(f).arrays.value(QString::fromLatin1(name)); }
QList<Image *> images(Form *f, const char *name) { return indexOf(f).images.value(QString::fromLatin1(name)); }

int shown(const QList<Image *> &list)
{
    int n = 0;
    for (Image *i : list)
        n += i->visible() ? 1 : 0;
    return n;
}

// Takes a caption only if it is written exactly as numtext::text writes that number. 2.5 falls out
// because its floor is 2, and a 7 written in some other way falls out at the comparison of the
// texts.
std::optional<long long> wholeNumber(const QString &caption)
{
    const std::optional<double> v = numtext::read(caption);
    if (!v || *v != std::floor(*v) || numtext::text(*v) != caption)
        return std::nullopt;
    return static_cast<long long>(*v);
}

// A drill is known by its controls and not by its name. The drill checks rely on this test when
// they use Label5, Label6 and Command6 without looking for null.
bool isDrill(Form *f) { return f->find<Button>("Command6") && f->find<Label>("Label5") && f->find<Label>("Label6"); }

const QString ownQuestions = QStringLiteral("frmdarb5");

// The factor boxes of the write-your-own-questions page; nothing elsewhere.
QStringList factorsOf(Form *f)
{
    QStringList out;
    if (f->formName() == ownQuestions)
        for (Control *c : arrayOf(f, "Text1"))
            if (auto *t = dynamic_cast<TextBox *>(c))
                out << t->text();
    return out;
}

// Drills and the write-your-own-questions page print black on white with the name line.
bool printsAsWorksheet(Form *f) { return isDrill(f) || f->formName() == ownQuestions; }
// The Label8 array is taken for the digit pad, here as well as in onPage.
bool hasPad(Form *f) { return !arrayOf(f, "Label8").isEmpty(); }

// A missing label gives a text that matches no expected number, so its absence turns up in a
// finding and does not end in a null pointer.
QString caption(Form *f, const char *name, int index = -1)
{
    Label *l = f->find<Label>(QString::fromLatin1(name), index);
    return l ? l->caption() : QStringLiteral("<missing %1>").arg(Control::keyOf(QString::fromLatin1(name), index));
}

// The first k of a list shown and the rest hidden: k, or -1.
int prefixShown(const QList<Image *> &list)
{
    // Counts from the front and then makes sure nothing later shows. Shown, shown, hidden gives 2;
    // shown, hidden, shown gives -1; an empty list gives 0.
    int k = 0;
    while (k < list.size() && list[k]->visible())
        ++k;
    for (int i = k; i < list.size(); ++i)
        if (list[i]->visible())
            return -1;
    return k;
}

// Rows of a drill's marks: wrong marks first, then right marks.
struct Marks {
    int rows = 0;
    int marked = 0;       // rows with exactly one mark shown
    int right = 0;        // rows whose right mark shows
    QStringList both;     // rows with both shown
    QList<Image *> list;
};

// With 12 marks there are 6 rows, and row 2 has its wrong mark at position 2 and its right mark at
// position 8. A row with both marks goes into both and counts neither as marked nor as right.
Marks marksOf(Form *f)
{
    Marks m;
    m.list = images(f, "Image1");
    // An odd number of marks cannot be split into two halves. rows then stays 0, and callers use
    // that to pass over the rules about marks.
    if (m.list.size() % 2)
        return m;
    m.rows = int(m.list.size() / 2);
    for (int r = 0; r < m.rows; ++r) {
        const bool wrong = m.list[r]->visible();
        const bool right = m.list[r + m.rows]->visible();
        if (wrong && right)
            m.both << m.list[r]->key();
        if (wrong != right)
            ++m.marked;
        if (right && !wrong)
            ++m.right;
    }
    return m;
}

} // namespace

QList<Control *> controlsOf(Form *form) { return indexOf(form).all; }

// Looks up the controls of each row in the rule table that belongs to this window; other windows
// get an empty list. The factor and mark pointers may be null, while the key and the boxes are
// present in each row returned.
QList<DigitRow> digitRows(Form *form)
{
    QList<DigitRow> out;
    for (const DigitRowRule &r : digitRowRules()) {
        if (form->formName() != QLatin1String(r.window))
            continue;
        DigitRow row;
        row.multiplicand = form->find<Label>("Label1", r.multiplicand);
        row.multiplier = form->find<Label>("Label1", r.multiplier);
        row.key = form->find<Label>("Label1", r.key);
        for (const auto &[name, index] : r.boxes)
            row.boxes << form->find<TextBox>(QString::fromLatin1(name), index);
        row.wrong = r.wrong >= 0 ? form->find<Image>("Image1", r.wrong) : nullptr;
        row.right = r.right >= 0 ? form->find<Image>("Image1", r.right) : nullptr;
        // A row lacking its key or one of its boxes is left out altogether, so later code can use
        // those pointers without a test. For frmdarb4 the shorter list makes checkTwoDigit stop at
        // its count.
        if (row.key && !row.boxes.contains(nullptr))
            out << row;
    }
    return out;
}

namespace {

// What the boxes of a row read as, units first, a hidden box as its "0";
// none when a shown box is empty or holds anything but one digit.
std::optional<long long> rowValue(const DigitRow &row)
{
    // place grows tenfold from box to box. Boxes reading "4", "2", "1" and a hidden one, units
    // first, give 4 + 20 + 100 + 0 = 124.
    long long value = 0, place = 1;
    for (TextBox *b : row.boxes) {
        const QString t = b->isHidden() ? QStringLiteral("0") : b->text();
        if (t.size() != 1 || t.at(0) < u'0' || t.at(0) > u'9')
            return std::nullopt;
        value += (t.at(0).unicode() - u'0') * place;
        place *= 10;
    }
    return value;
}

QString rowText(const DigitRow &row)
{
    QStringList texts;
    // prepend turns the units-first order into the order of writing, and hidden boxes stand in
    // brackets. The same four boxes read (0) '1' '2' '4' if the hidden one holds 0.
    for (TextBox *b : row.boxes)
        texts.prepend(b->isHidden() ? QStringLiteral("(%1)").arg(b->text()) : QStringLiteral("'%1'").arg(b->text()));
    return texts.join(u' ');
}

// The column drills: hidden boxes hold "0" and never have the focus, the
// focused box is the red one and every other box has the lesson frame's
// colour, keys are products and show with the marks, and a grading marks
// each row by what its boxes read.
void checkColumns(Form *f, bool graded, QStringList &out)
{
    const QList<DigitRow> rows = digitRows(f);
    if (rows.isEmpty())
        return;
    // Without the frame there is no colour to compare with, and the colour rule below is passed
    // over.
    const Frame *frame = f->find<Frame>("Frame1");
    for (const DigitRow &row : rows)
        for (TextBox *b : row.boxes) {
            if (b->isHidden() && b->text() != QLatin1String("0"))
                out << where(f, QStringLiteral("hidden %1 holds '%2', not '0'").arg(b->key(), b->text()));
            // The form's own focusWidget names the box that has or would get the focus, so this
            // rule holds in an inactive window too.
            if (b->isHidden() && f->focusWidget() == b)
                out << where(f, QStringLiteral("the focus is in the hidden %1").arg(b->key()));
            // Here the application's focus widget is asked, so the box has to be red only if it
            // really has the keyboard focus. An inactive window is not reported by this rule.
            if (QApplication::focusWidget() == b && b->backColor() != red)
                out << where(f, QStringLiteral("%1 has the focus but is not red").arg(b->key()));
            // The active red box is exempt. For the others both colours have to fit, yellow text
            // on the frame's background.
            if (frame && b->backColor() != red && (b->backColor() != frame->backColor() || b->foreColor() != yellow))
                out << where(f, QStringLiteral("%1 in %2 on %3, not yellow on the lesson frame's %4")
                                    .arg(b->key(), b->foreColor().name(), b->backColor().name(), frame->backColor().name()));
        }
    for (const DigitRow &row : rows) {
        const bool marked = (row.wrong && row.wrong->visible()) || (row.right && row.right->visible());
        if (row.multiplicand && row.multiplier) {
            const std::optional<double> a = numtext::read(row.multiplicand->caption());
            const std::optional<double> b = numtext::read(row.multiplier->caption());
            // The key is compared as text, so a right number written in another form is reported
            // as well.
            if (!a || !b || row.key->caption() != numtext::text(*a * *b))
                out << where(f, QStringLiteral("key %1 '%2' for '%3' x '%4'")
                                    .arg(row.key->key(), row.key->caption(), row.multiplicand->caption(),
                                         row.multiplier->caption()));
        }
        // Rows without marks of their own have no wrong pointer and are skipped. The
        // partial-product keys among them are covered in checkTwoDigit.
        if (row.wrong && row.key->visible() != marked)
            out << where(f, QStringLiteral("key %1 %2 while its marks are %3")
                                .arg(row.key->key(), row.key->visible() ? QStringLiteral("shows") : QStringLiteral("hidden"),
                                     marked ? QStringLiteral("shown") : QStringLiteral("hidden")));
        if (graded && row.right) {
            const std::optional<long long> v = rowValue(row);
            const std::optional<double> key = numtext::read(row.key->caption());
            // The row is compared as a number, so leading zeros in its boxes do no harm. An empty
            // shown box leaves v without a value, and the row must then be marked wrong.
            const bool right = v && key && double(*v) == *key;
            // The text names the mark found, which at this point is the opposite of the one
            // expected.
            if (right != row.right->visible())
                out << where(f, QStringLiteral("row %1 against key '%2' is marked %3")
                                    .arg(rowText(row), row.key->caption(),
                                         right ? QStringLiteral("wrong") : QStringLiteral("right")));
        }
    }
}

// What the two-digit drill keeps besides: the partial-product keys belong
// to the factors shown and show with the marks, the multiplier never ends
// in 0, each row shows exactly its key's digits, and a grading adds ten
// points graded and, to the right count, a point for each right
// partial-product row and half of one for each right product row.
void checkTwoDigit(Form *f, const Marks &m, std::optional<std::pair<double, double>> added, QStringList &out)
{
    const QList<DigitRow> rows = digitRows(f);
    // The positions are translated into problems and rows below, which works only on the complete
    // list.
    if (rows.size() != twodigit::problems * twodigit::answerRows)
        return;
    double points = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const DigitRow &row = rows[i];
        // The quotient gives the problem and the remainder the row kind, as digitRowRules lists
        // the rows of a problem one after another.
        const int p = int(i / twodigit::answerRows);
        const auto r = twodigit::Row(i % twodigit::answerRows);
        const QString a = caption(f, "Label1", twodigit::multiplicandLabel(p));
        const QString b = caption(f, "Label1", twodigit::multiplierLabel(p));
        const std::optional<long long> x = wholeNumber(a), y = wholeNumber(b);
        // The multiplier is looked at only after both captions have proved readable. Returning
        // here drops the remaining rows and the points as well, since without the factors neither
        // can be worked out.
        if (!x || !y || *y % 10 == 0) {
            out << where(f, QStringLiteral("problem %1 reads '%2' x '%3'").arg(p).arg(a, b));
            return;
        }
        const QString key = row.key->caption();
        if (r != twodigit::Product) {
            // For 34 x 27 the first row is 34 * 7 = 238 and the second 34 * 2 * 10 = 680, with its
            // placeholder zero included. Together they make the product, 918.
            const long long partial = r == twodigit::First ? *x * (*y % 10) : *x * (*y / 10) * 10;
            if (key != numtext::text(partial))
                out << where(f, QStringLiteral("problem %1 row %2: key '%3' for %4 x %5").arg(p).arg(int(r)).arg(key, a, b));
            // The partial products have no marks of their own, so their keys follow the marks of
            // the whole drill: shown exactly when all product rows are marked.
            if (m.rows == twodigit::problems && row.key->visible() != (m.marked == m.rows))
                out << where(f, QStringLiteral("key %1 %2 while the marks are %3")
                                    .arg(row.key->key(), row.key->visible() ? QStringLiteral("shows") : QStringLiteral("hidden"),
                                         m.marked ? QStringLiteral("shown") : QStringLiteral("hidden")));
        }
        int shownBoxes = 0, top = -1;
        for (qsizetype place = 0; place < row.boxes.size(); ++place)
            if (!row.boxes[place]->isHidden()) {
                ++shownBoxes;
                top = int(place);
            }
        // The two conditions together also rule out gaps. A key of 238 needs three boxes with the
        // highest at place 2; boxes at places 0, 2 and 3 would give the right number but a top of
        // 3.
        if (shownBoxes != key.size() || top != key.size() - 1)
            out << where(f, QStringLiteral("problem %1 row %2 shows %3 boxes up to place %4 for the key '%5'")
                                .arg(p).arg(int(r)).arg(shownBoxes).arg(top).arg(key));
        const std::optional<long long> v = rowValue(row);
        // Points are worked out from the boxes alone, whatever the marks say. They are compared
        // with the rise of the right count below, when this event was a grading.
        points += v && double(*v) == numtext::value(key) ? twodigit::weight(r) : 0;
    }
    if (!added)
        return;
    // With four problems the ten points are made up of eight partial-product rows at one point and
    // four product rows at a half. Halves are exact in a double, so the sums can be compared
    // without a tolerance.
    if (added->second != 10)
        out << where(f, QStringLiteral("a grading added %1 to the graded count, not 10").arg(added->second));
    if (added->first != points)
        out << where(f, QStringLiteral("a grading added %1 to the right count, the rows give %2").arg(added->first).arg(points));
}

// The two-digit drill's boxes in column order: problem by problem, each row
// from its units to its leading box, first partial product, second, product.
QStringList twoDigitColumnOrder()
{
    QStringList order;
    for (int p = 0; p < 4; ++p)
        for (int row = 0; row < 3; ++row) {
            // A problem owns 14 Text2 boxes, split 4, 5 and 5, and each row ends in a Text1 box.
            // Problem 1, row 2 runs from Text2(23) to Text2(27) and then to Text1(5). The numbers
            // are written out here, so they must be changed together with the layout that
            // twodigit::boxAt gives.
            const int first = 14 * p + (row == 0 ? 0 : row == 1 ? 4 : 9), count = row == 0 ? 4 : 5;
            for (int b = first; b < first + count; ++b)
                order << QStringLiteral("Text2(%1)").arg(b);
            order << QStringLiteral("Text1(%1)").arg(3 * p + row);
        }
    return order;
}

// Where the two-digit drill's pad must send the focus from `red`: the first
// box after it in column order that shows. In lesson 2 the placeholder zeros
// are passed by and the order starts again after the last box; in lessons 0
// and 1 it starts again only from the product row's ten-thousands box of the
// last problem, and elsewhere the focus stays where no later box shows.
QString twoDigitNext(Form *f, const QString &red)
{
    static const QStringList order = twoDigitColumnOrder();
    const qsizetype at = order.indexOf(red);
    // A box outside the chain is returned as it came, which means that the focus is expected to
    // stay.
    if (at < 0)
        return red;
    const OptionButton *lessonTwo = f->find<OptionButton>("Option1", 2);
    const bool two = lessonTwo && lessonTwo->value();
    const auto box = [f](const QString &key) {
        // Splits a key back into name and index: "Text2(14)" has its bracket at 5, so the name is
        // the first 5 characters and the index the 9 - 5 - 2 = 2 characters after the bracket.
        const qsizetype open = key.indexOf(u'(');
        return f->find<TextBox>(key.left(open), key.mid(open + 1, key.size() - open - 2).toInt());
    };
    const auto placeholder = [](const QString &key) {
        // Index 4 within a problem's 14 boxes is the units box of the second partial product.
        // Text2(18) is that box in problem 1, since 18 mod 14 = 4.
        return key.startsWith(QLatin1String("Text2(")) && key.mid(6, key.size() - 7).toInt() % 14 == 4;
    };
    // Runs through the other boxes of the chain at most once. If none of them can take the focus,
    // the box it started from is the answer.
    for (qsizetype step = 1; step < order.size(); ++step) {
        // at + step equals the size at the moment the search would wrap to the first box. Starting
        // from Text1(11), the last of the 68, that is the first step, so the focus stays there;
        // from Text2(55) the search may go on to Text2(0), if Text1(11) is hidden.
        if (at + step == order.size() && !two && red != QLatin1String("Text2(55)"))
            return red;
        const QString key = order[(at + step) % order.size()];
        const TextBox *t = box(key);
        if (t && !t->isHidden() && !(two && placeholder(key)))
            return key;
    }
    return red;
}

} // namespace

QString describeControl(Control *c) { return uitest::describe(c); }

namespace {

// The same as describeControl, cheaply: equal digests, equal lines.
size_t digest(Control *c, K kind)
{
    QWidget *w = c->widget();
    // The seed is fixed at 0, so an unchanged control gives the same number each time, and
    // firstChange relies on that. isHidden reads the control's own flag, which does not change
    // when the window around it is hidden. A control without a widget counts as not shown and not
    // enabled.
    size_t h = qHashMulti(0, w && !w->isHidden(), w && w->isEnabled(), c->leftTw(), c->topTw(), c->widthTw(), c->heightTw());
    // kind has to come from kindOf for this very control, as the casts below are not tested at run
    // time.
    switch (kind) {
    case K::Label: {
        auto *l = static_cast<Label *>(c);
        return qHashMulti(h, l->caption(), l->foreColor().rgba(), l->backColor().rgba(), l->opaque());
    }
    case K::Button: {
        auto *b = static_cast<Button *>(c);
        return qHashMulti(h, b->text(), b->backColor().rgba());
    }
    case K::Option: {
        auto *o = static_cast<OptionButton *>(c);
        return qHashMulti(h, o->text(), o->value(), o->backColor().rgba());
    }
    case K::Box: {
        auto *t = static_cast<TextBox *>(c);
        return qHashMulti(h, t->text(), t->maxLength(), t->foreColor().rgba(), t->backColor().rgba());
    }
    case K::Picture: {
        // A picture enters with its width and height; an absent one enters as -1 by -1, a size no
        // picture can have.
        const Picture &p = static_cast<Image *>(c)->picture();
        return qHashMulti(h, p ? p->width() : -1, p ? p->height() : -1);
    }
    case K::Shape: {
        auto *sh = static_cast<Shape *>(c);
        return qHashMulti(h, sh->fillColor().rgba(), sh->fillSolid(), sh->borderColor().rgba());
    }
    case K::Line:
        return qHashMulti(h, static_cast<Line *>(c)->color().rgba());
    case K::Frame: {
        auto *fr = static_cast<Frame *>(c);
        return qHashMulti(h, fr->caption(), fr->backColor().rgba());
    }
    case K::Timer:
        return qHashMulti(h, static_cast<Timer *>(c)->interval());
    case K::Other:
        break;
    }
    return h;
}

QList<Control *> byKey(Form *f) { return indexOf(f).byKey; }

} // namespace

// Everything a window shows or holds, one line per control, by key.
QString fingerprint(Form *f)
{
    QStringList lines;
    // The window's own line comes first and the controls follow in key order, so two windows with
    // the same controls can be compared line by line, as onShown does.
    lines << QStringLiteral("window back=%1 title=%2 size=%3x%4")
                 .arg(f->backColor().name(), f->windowTitle())
                 .arg(f->width())
                 .arg(f->height());
    for (Control *c : byKey(f))
        lines << describeControl(c);
    return lines.join(u'\n');
}

// controls, kinds and digests run parallel, so position i means the same control in all three. The
// controls are plain pointers, and the snapshot is usable only while the window lives.
Snapshot snapshot(Form *f)
{
    Snapshot s;
    s.form = f;
    s.back = f->backColor().rgba();
    const Index &x = indexOf(f);
    s.controls = x.byKey;
    s.kinds.reserve(x.kinds.size());
    for (K k : x.kinds)
        s.kinds << char(k);
    s.digests.reserve(s.controls.size());
    for (qsizetype i = 0; i < s.controls.size(); ++i)
        s.digests << digest(s.controls[i], x.kinds[i]);
    return s;
}

// Gives the present description of the first changed control in key order, or an empty string if
// nothing changed. The window's background is looked at first and cannot be skipped.
QString firstChange(const Snapshot &before, const std::function<bool(Control *)> &skip)
{
    Form *f = before.form;
    if (f->backColor().rgba() != before.back)
        return QStringLiteral("window background %1").arg(f->backColor().name());
    // The digest is compared first, so skip is asked about changed controls only. It may be an
    // empty function, which skips nothing.
    for (qsizetype i = 0; i < before.controls.size(); ++i)
        if (digest(before.controls[i], K(before.kinds[i])) != before.digests[i] && !(skip && skip(before.controls[i])))
            return describeControl(before.controls[i]);
    return QString();
}

// A window shows before its controls are built: it is looked at once open.
Checker::Checker() { Windows::setOpenHook([this](Form *f) { onShown(f); }); }

// The hook holds a pointer to this object. If it stayed set, the next window to open would call
// into a destroyed Checker.
Checker::~Checker() { Windows::setOpenHook({}); }

QStringList Checker::takePending()
{
    QStringList out;
    // The swap empties m_pending in the same step, so a finding is handed out once.
    out.swap(m_pending);
    return out;
}

// Call it before a tick to get the reading that checkTick expects as its last argument. A window
// without counters gives an empty hash.
QHash<QString, QString> Checker::counters(Form *form) const
{
    QHash<QString, QString> out;
    if (const WindowRule *rule = ruleFor(form->formName()))
        for (const CounterRule &c : rule->counters)
            out.insert(c.key(), caption(form, c.label, c.index));
    return out;
}

// Works from the names alone, so no window needs to be open.
bool Checker::isCounter(const QString &window, const QString &key)
{
    if (const WindowRule *rule = ruleFor(window))
        for (const CounterRule &c : rule->counters)
            if (c.key() == key)
                return true;
    return false;
}

// Compares the captions now with those read before the tick. Counters of the timer that ticked
// must have moved by one step of their rule, and the window's other counters must stand still.
QStringList Checker::checkTick(Form *form, const QString &timer, const QHash<QString, QString> &before) const
{
    QStringList out;
    const WindowRule *rule = ruleFor(form->formName());
    if (!rule)
        return out;
    for (const CounterRule &c : rule->counters) {
        const QString now = caption(form, c.label, c.index);
        const QString was = before.value(c.key());
        if (timer != QLatin1String(c.timer)) {
            if (now != was)
                out << where(form, QStringLiteral("%1 changed from '%2' to '%3' on a tick of %4")
                                       .arg(c.key(), was, now, timer));
            continue;
        }
        const std::optional<long long> x = wholeNumber(was);
        if (!x)
            continue;   // reported by the range check
        // For step 35 and modulus 560, a caption of 525 must become 560 mod 560 = 0. The
        // comparison is between texts, so the way the number is written is checked too.
        const QString expected = numtext::text(c.next(int(*x)));
        if (now != expected)
            out << where(form, QStringLiteral("a tick of %1 took %2 from '%3' to '%4', not '%5'")
                                   .arg(timer, c.key(), was, now, expected));
    }
    return out;
}

void Checker::onShown(Form *form)
{
    // A window already on record is not treated as opened again, so being shown a second time
    // neither counts as an opening nor resets its record.
    for (const Seen &s : std::as_const(m_seen))
        if (s.form == form)
            return;
    const QString name = form->formName();
    ++m_coverage.openings[name];
    m_shown.append(form);
    // The hook has no caller to return findings to, so they go straight into m_pending and come
    // out with the next afterEvent or takePending.
    QStringList &out = m_pending;

    // A window opens alike every time: as it opened the first time.
    const QString print = fingerprint(form);
    auto it = m_openingState.find(name);
    // The first opening of a window name is taken as the model and stored without a comparison.
    // Later openings are measured against it, so state carried over from an earlier window shows
    // up here.
    if (it == m_openingState.end()) {
        m_openingState.insert(name, print.split(u'\n'));
    } else {
        const QStringList now = print.split(u'\n');
        const QStringList &first = *it;
        for (qsizetype i = 0; i < std::max(now.size(), first.size()); ++i) {
            const QString a = i < first.size() ? first[i] : QStringLiteral("<none>");
            const QString b = i < now.size() ? now[i] : QStringLiteral("<none>");
            if (a != b) {
                out << where(form, QStringLiteral("reopened in another state than its first opening:\n"
                                                  "    first: %1\n    now:   %2").arg(a, b));
                // One finding is enough, since a single extra control would shift the lines after
                // it and make them all differ.
                break;
            }
        }
    }

    // The rules' own opening state.
    if (isDrill(form)) {
        if (caption(form, "Label5") != QLatin1String("0") || caption(form, "Label6") != QLatin1String("0"))
            out << where(form, QStringLiteral("opened with counts '%1' over '%2'")
                                   .arg(caption(form, "Label5"), caption(form, "Label6")));
        if (form->label("Label5")->foreColor() != white || form->label("Label6")->foreColor() != white)
            out << where(form, QStringLiteral("opened with counts not in white"));
        if (const int n = shown(images(form, "Image7")))
            out << where(form, QStringLiteral("opened with %1 stars shown").arg(n));
        if (const int n = shown(images(form, "Image1")))
            out << where(form, QStringLiteral("opened with %1 marks shown").arg(n));
        if (!form->button("Command6")->isEnabled())
            out << where(form, QStringLiteral("opened with grade disabled"));
    }
    if (const WindowRule *rule = ruleFor(name))
        for (const CounterRule &c : rule->counters)
            if (caption(form, c.label, c.index) != numtext::text(c.opening))
                out << where(form, QStringLiteral("opened with counter %1 at '%2', not '%3'")
                                       .arg(c.key(), caption(form, c.label, c.index))
                                       .arg(c.opening));
    if (name == QLatin1String("frmaldarb1")) {
        if (shown(images(form, "Image3")) || shown(images(form, "Image2")))
            out << where(form, QStringLiteral("opened with trees or fruits shown"));
        if (caption(form, "Label10", 0) != QLatin1String("0"))
            out << where(form, QStringLiteral("opened with the repeated addition '%1'").arg(caption(form, "Label10", 0)));
    }
    if (name == QLatin1String("frmaldarb2")) {
        // Three trees with four fruits each make the 12 fruits expected here. checkWindow later
        // tests that they stand on the right places.
        if (shown(images(form, "Image3")) != 3 || shown(images(form, "Image2")) != 12)
            out << where(form, QStringLiteral("opened without its 3 trees of 4 fruits"));
        for (const char *b : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
            if (TextBox *t = form->find<TextBox>(QString::fromLatin1(b)); t && !t->text().isEmpty())
                out << where(form, QStringLiteral("opened with %1 holding '%2'").arg(QString::fromLatin1(b), t->text()));
        if (Button *b = form->find<Button>("Command2"); b && b->isEnabled())
            out << where(form, QStringLiteral("opened with its new-orchard button enabled"));
    }
    if (name == ownQuestions) {
        for (const QString &t : factorsOf(form))
            if (!t.isEmpty())
                out << where(form, QStringLiteral("opened with a box holding '%1'").arg(t));
        // A missing button is reported in the same words as a shown one.
        if (Button *reset = form->find<Button>("Command1"); !reset || reset->visible())
            out << where(form, QStringLiteral("opened with its lesson reset shown"));
        if (form->backColor() != rgb(0x004040))
            out << where(form, QStringLiteral("opened on %1").arg(form->backColor().name()));
        if (form->focusWidget() != form->find<Button>("Command10"))
            out << where(form, QStringLiteral("opened with the focus on %1")
                                   .arg(form->focusWidget() ? form->focusWidget()->objectName() : QStringLiteral("nothing")));
    }
    if (name == QLatin1String("frmdarbprint")) {
        Image *i2 = form->find<Image>("Image2");
        if (!i2 || !i2->visible())
            out << where(form, QStringLiteral("opened without layout 1"));
    }
    if (name == QLatin1String("frmdardprint2")) {
        Image *i1 = form->find<Image>("Image1");
        if (!i1 || !i1->visible())
            out << where(form, QStringLiteral("opened without layout 5"));
    }
    if (name == QLatin1String("Frmgadwal")) {
        Button *rows = form->find<Button>("Command8");
        Button *cols = form->find<Button>("Command9");
        if (rows && cols && (rows->caption() != QLatin1String("1") || cols->caption() != QLatin1String("1")))
            out << where(form, QStringLiteral("opened with the dot array at %1 x %2").arg(rows->caption(), cols->caption()));
    }

    // This record is the starting point for the first afterEvent. boxLengths is left empty, so in
    // that event a box counts as having grown from length 0.
    Seen s;
    s.form = form;
    s.name = name;
    if (isDrill(form)) {
        s.right = numtext::value(caption(form, "Label5"));
        s.graded = numtext::value(caption(form, "Label6"));
        s.stars = shown(images(form, "Image7"));
        s.markedRows = marksOf(form).marked;
    }
    s.counters = counters(form);
    s.factors = factorsOf(form);
    m_seen.append(s);
}

QStringList Checker::afterEvent(bool tickEvent)
{
    // Findings from openings and printed pages come first, ahead of those from the checks below.
    QStringList out = takePending();
    const QList<Form *> open = Windows::openForms();

    // Each open window exists once, shows, and closed ones are gone.
    QStringList names;
    for (Form *f : open) {
        // The first window with a name passes and the next one with the same name is reported, so
        // two copies give one line.
        if (names.contains(f->formName()))
            out << where(f, QStringLiteral("open twice"));
        names << f->formName();
        if (!f->isVisible())
            out << where(f, QStringLiteral("open but not shown"));
    }
    // Pointers to destroyed windows have turned null and are removed first, because the loop below
    // uses the remaining ones without a test.
    m_shown.removeAll(QPointer<Form>());
    for (const QPointer<Form> &f : std::as_const(m_shown)) {
        // A closed window should have been destroyed by the time of this call. One that still
        // exists has kept its pointer in m_shown and is caught here.
        if (f->isClosed())
            out << where(f, QStringLiteral("closed but not destroyed"));
        else if (!open.contains(f) && f->isVisible())
            out << where(f, QStringLiteral("shows but is not an open window"));
    }

    QList<Seen> next;
    for (Form *f : open) {
        Seen *prev = nullptr;
        // prev points into m_seen, which therefore must not change before the loop is over; the
        // new records are gathered in next. It stays null for a window that has no record yet.
        for (Seen &s : m_seen)
            if (s.form == f)
                prev = &s;
        // The check has to come before the new record is made, as it compares the window with the
        // old one.
        checkWindow(f, prev, tickEvent, out);
        Seen s;
        s.form = f;
        s.name = f->formName();
        if (isDrill(f)) {
            s.right = numtext::value(caption(f, "Label5"));
            s.graded = numtext::value(caption(f, "Label6"));
            s.stars = shown(images(f, "Image7"));
            s.markedRows = marksOf(f).marked;
        }
        s.counters = counters(f);
        for (Control *c : controlsOf(f))
            if (auto *t = dynamic_cast<TextBox *>(c))
                s.boxLengths.insert(t->key(), t->text().size());
        s.factors = factorsOf(f);
        next.append(s);
    }
    // Records of windows no longer open are dropped here, because next was filled from the open
    // ones.
    m_seen = next;
    // The flag covers one event and is cleared only after all windows have been checked.
    m_padEvent = false;
    return out;
}

void Checker::checkWindow(Form *f, Seen *prev, bool tickEvent, QStringList &out)
{
    const QString name = f->formName();
    const WindowRule *rule = ruleFor(name);
    const QList<Control *> all = controlsOf(f);
    ++m_coverage.checks[name];
    // This runs before the drill checks, which may leave the function early.
    if (name == ownQuestions)
        checkOwnQuestions(f, prev, out);

    // Text boxes: lengths, and the one red active box.
    QList<TextBox *> reds;
    for (Control *c : all) {
        auto *t = dynamic_cast<TextBox *>(c);
        if (!t)
            continue;
        // The maximum length limits typing only: past it, a box grows by
        // the digit pad alone.
        const qsizetype before = prev ? prev->boxLengths.value(t->key(), 0) : 0;
        // The length is compared with that after the last event, so a box the pad has made too
        // long is not reported again. At 7 characters against a maximum of 6, the next event finds
        // 7 > 7 false and stays quiet.
        const bool grewPast = t->text().size() > before && !m_padEvent;
        if (t->maxLength() > 0 && t->maxLength() < t->text().size() && grewPast)
            out << where(f, QStringLiteral("%1 grew to %2 characters over its maximum %3").arg(t->key()).arg(t->text().size()).arg(t->maxLength()));
        if (rule)
            for (const BoxRule &b : rule->boxes)
                if (t->name() == QLatin1String(b.name) && t->text().size() > b.maxLength && grewPast)
                    out << where(f, QStringLiteral("%1 grew to '%2', longer than %3").arg(t->key(), t->text()).arg(b.maxLength));
        if (t->backColor() == red)
            reds << t;
    }
    if (!reds.isEmpty() && !hasPad(f))
        out << where(f, QStringLiteral("%1 is red in a window without a digit pad").arg(reds.first()->key()));
    if (reds.size() > 1)
        out << where(f, QStringLiteral("%1 answer boxes are red (%2, %3, ...)").arg(reds.size()).arg(reds[0]->key(), reds[1]->key()));
    m_coverage.activeBoxes += reds.size() == 1 ? 1 : 0;
    // The reverse is not tested here: a focused box that is not red is a matter for checkColumns.
    if (reds.size() == 1 && hasPad(f) && f->focusWidget() != reds.first())
        out << where(f, QStringLiteral("%1 is red but the focus is on %2")
                            .arg(reds.first()->key(), f->focusWidget() ? f->focusWidget()->objectName() : QStringLiteral("nothing")));

    // Counters stay in their ranges and move only by their ticks.
    if (rule)
        for (const CounterRule &c : rule->counters) {
            const QString cap = caption(f, c.label, c.index);
            const std::optional<long long> v = wholeNumber(cap);
            const std::vector<char> &ok = reachable(c);
            // The bounds are tested before the index is used, as a caption may hold any number. A
            // value inside the range but off the counter's path, such as 36 with step 35 and
            // modulus 560, is reported as well.
            if (!v || *v < 0 || *v >= (long long)ok.size() || !ok[size_t(*v)])
                out << where(f, QStringLiteral("counter %1 holds '%2', outside its range").arg(c.key(), cap));
            // On a tick the movement is left to checkTick, which knows the timer. Without a record
            // of the event before there is nothing to compare.
            if (prev && !tickEvent && prev->counters.value(c.key()) != cap)
                out << where(f, QStringLiteral("counter %1 moved from '%2' to '%3' without a tick")
                                    .arg(c.key(), prev->counters.value(c.key()), cap));
        }

    if (isDrill(f)) {
        const QString rc = caption(f, "Label5"), gc = caption(f, "Label6");
        const std::optional<double> r = numtext::read(rc), g = numtext::read(gc);
        if (!r || !g || numtext::text(*r) != rc || numtext::text(*g) != gc) {
            out << where(f, QStringLiteral("counts '%1' over '%2' do not read as plain numbers").arg(rc, gc));
            // The rules below calculate with both counts, so the check of this window ends here.
            return;
        }
        if (*r > *g || *r < 0)
            out << where(f, QStringLiteral("right count %1 over graded count %2").arg(rc, gc));

        const QList<Image *> stars = images(f, "Image7");
        int starCount = shown(stars);
        // The star rules apply only to a full set of 38 stars. They must light up from the first
        // on without a gap.
        if (stars.size() == 38) {
            if (prefixShown(stars) < 0) {
                QStringList on;
                for (Image *s : stars)
                    if (s->visible())
                        on << QString::number(s->index());
                out << where(f, QStringLiteral("stars shown out of order: %1").arg(on.join(u' ')));
            }
        }
        if (*g == 0 && starCount > 0)
            out << where(f, QStringLiteral("%1 stars with nothing graded").arg(starCount));

        const Marks m = marksOf(f);
        if (!m.both.isEmpty())
            out << where(f, QStringLiteral("both marks shown on rows of %1").arg(m.both.join(u' ')));
        // A grading marks all rows at once, so a window with just some of them marked was caught
        // halfway or changed afterwards.
        if (m.marked != 0 && m.marked != m.rows)
            out << where(f, QStringLiteral("%1 of %2 rows marked").arg(m.marked).arg(m.rows));
        Button *grade = f->button("Command6");
        // Comes down to this: all rows marked and the button still enabled. If no row is marked,
        // the last part of the condition is false.
        if (m.rows && grade->isEnabled() == (m.marked == m.rows) && m.marked == m.rows)
            out << where(f, QStringLiteral("grade enabled while the marks of a grading show"));
        if (m.rows && !grade->isEnabled() && m.marked == 0)
            out << where(f, QStringLiteral("grade disabled with no grading shown"));

        // Rows: each key is the product of its factors and shows only with the marks.
        const QList<Control *> boxes = arrayOf(f, "Text1");
        const QList<Control *> labels = arrayOf(f, "Label1");
        const int rows = int(boxes.size());
        // Without exactly three labels to a box the index arithmetic below would pair the wrong
        // labels, so the row rules are then left out.
        const bool rowsKnown = rule && rule->textGraded && rows > 0 && labels.size() == 3 * rows;
        if (rowsKnown) {
            // Between events an answer box is the active red one or in the
            // window's own colours: yellow on the page colour.
            for (Control *c : boxes)
                if (auto *t = dynamic_cast<TextBox *>(c); t && t->backColor() != red
                    && (t->backColor() != f->backColor() || t->foreColor() != yellow))
                    out << where(f, QStringLiteral("%1 in %2 on %3 on a page of %4")
                                        .arg(t->key(), t->foreColor().name(), t->backColor().name(), f->backColor().name()));
            for (int i = 0; i < rows; ++i) {
                const QString a = caption(f, "Label1", i), b = caption(f, "Label1", rows + i);
                // With five rows, row 2 multiplies Label1(2) by Label1(7) and keeps its key in
                // Label1(12).
                Label *key = f->find<Label>("Label1", 2 * rows + i);
                const std::optional<double> x = numtext::read(a), y = numtext::read(b);
                if (!key || !x || !y)
                    out << where(f, QStringLiteral("row %1 reads '%2' x '%3'").arg(i).arg(a, b));
                else if (key->caption() != numtext::text(*x * *y))
                    out << where(f, QStringLiteral("row %1: key '%2' for %3 x %4").arg(i).arg(key->caption(), a, b));
                if (key && m.rows == rows && key->visible() != (m.marked == rows))
                    out << where(f, QStringLiteral("key %1 %2 while the marks are %3")
                                        .arg(key->key(), key->visible() ? QStringLiteral("shows") : QStringLiteral("hidden"),
                                             m.marked ? QStringLiteral("shown") : QStringLiteral("hidden")));
            }
        }

        if (prev) {
            // Three cases are told apart by the counts: unchanged, both back at 0, and anything
            // else, which is taken for a grading. A drill that was at 0 over 0 and stays there
            // falls under the first.
            if (*r == prev->right && *g == prev->graded) {
                if (starCount != prev->stars)
                    out << where(f, QStringLiteral("stars went from %1 to %2 without a grading").arg(prev->stars).arg(starCount));
            } else if (*r == 0 && *g == 0) {
                if (starCount != 0)
                    out << where(f, QStringLiteral("scores cleared but %1 stars stay").arg(starCount));
            } else {
                ++m_coverage.gradings[name];
                // A fresh grading starts with no row marked and ends with all of them marked. This
                // is what catches a second grading of the same answers.
                if (prev->markedRows != 0 || m.marked != m.rows)
                    out << where(f, QStringLiteral("counts moved from %1/%2 to %3/%4 without a fresh grading (marked rows %5, then %6)")
                                        .arg(prev->right).arg(prev->graded).arg(rc, gc).arg(prev->markedRows).arg(m.marked));
                if (rule && rule->gradedItems) {
                    if (*g - prev->graded != rule->gradedItems)
                        out << where(f, QStringLiteral("a grading added %1 to the graded count, not %2").arg(*g - prev->graded).arg(rule->gradedItems));
                    // The right marks counted by marksOf must explain the whole rise of the right
                    // count, one point to a mark.
                    if (*r - prev->right != m.right)
                        out << where(f, QStringLiteral("a grading added %1 to the right count with %2 right marks").arg(*r - prev->right).arg(m.right));
                }
                if (stars.size() == 38) {
                    // The share is taken from the running totals, not from this grading alone, and
                    // must be above 0.7. 8 over 10 brings one more star, 7 over 10 brings none,
                    // and at 38 the number stays put.
                    const int expected = *r / *g > 0.7 ? std::min(prev->stars + 1, 38) : prev->stars;
                    if (starCount != expected)
                        out << where(f, QStringLiteral("%1 over %2 after %3 stars shows %4 stars, not %5")
                                            .arg(rc, gc).arg(prev->stars).arg(starCount).arg(expected));
                }
                if (rowsKnown && m.rows == rows)
                    for (int i = 0; i < rows; ++i) {
                        auto *box = dynamic_cast<TextBox *>(boxes[i]);
                        // In these drills the answer is compared with the key as text after
                        // trimming, so "012" is wrong for 12. The column drills compare numbers
                        // instead.
                        const bool right = box && numtext::trim(box->text()) == caption(f, "Label1", 2 * rows + boxes[i]->index());
                        // The right marks fill the second half of the list, so row i has its own
                        // at i + rows.
                        if (right != m.list[i + rows]->visible())
                            out << where(f, QStringLiteral("row %1 holding '%2' against key '%3' is marked %4")
                                                .arg(i).arg(box ? box->text() : QString(), caption(f, "Label1", 2 * rows + i),
                                                            right ? QStringLiteral("wrong") : QStringLiteral("right")));
                    }
            }
        }
        int &most = m_coverage.maxStars[name];
        most = std::max(most, starCount);
        // The same test as for the grading case above: the counts moved and were not just cleared.
        // checkColumns and checkTwoDigit judge marks and points only then.
        const bool gradedNow = prev && (*r != prev->right || *g != prev->graded) && (*r != 0 || *g != 0);
        checkColumns(f, gradedNow, out);
        if (name == QLatin1String("frmdarb4"))
            checkTwoDigit(f, m, gradedNow ? std::optional(std::pair(*r - prev->right, *g - prev->graded)) : std::nullopt, out);
    }

    // The orchards: trees from place 0 up, fruits the same on every shown tree.
    if (name == QLatin1String("frmaldarb1") || name == QLatin1String("frmaldarb2")) {
        const QList<Image *> trees = images(f, "Image3");
        const QList<Image *> fruits = images(f, "Image2");
        const int n = prefixShown(trees);
        if (n < 0)
            out << where(f, QStringLiteral("trees shown out of order"));
        int m = 0;
        if (fruits.size() == 81) {
            // The number of fruits to a tree is read from the first nine places, those of tree 0.
            // The other trees are then held against it.
            while (m < 9 && fruits[m]->visible())
                ++m;
            for (int j = 0; j < 9; ++j)
                for (int i = 0; i < 9; ++i) {
                    // Tree j owns the places 9j to 9j + 8. Three trees of four fruits must show
                    // the places 0 to 3, 9 to 12 and 18 to 21. If the trees are out of order, n is
                    // -1 and no fruit is wanted.
                    const bool want = n > 0 && j < n && i < m;
                    if (fruits[9 * j + i]->visible() != want) {
                        out << where(f, QStringLiteral("fruit place %1 %2 in an orchard of %3 trees of %4")
                                            .arg(9 * j + i)
                                            .arg(want ? QStringLiteral("hidden") : QStringLiteral("shown"))
                                            .arg(n)
                                            .arg(m));
                        // Ends both loops, so a wrong orchard gives one finding and not up to 81.
                        j = i = 9;
                    }
                }
            // After the opening mangoes, every fruit place holds the very
            // picture of one fruit sample.
            const QList<Image *> samples = images(f, "Image4");
            bool sample = false;
            // Finds out whether place 0 holds one of the sample pictures. If it does not, the
            // orchard is taken to show its opening fruit still.
            for (Image *s : samples)
                sample = sample || s->picture() == fruits[0]->picture();
            for (Image *i : fruits) {
                bool isSample = false;
                for (Image *s : samples)
                    isSample = isSample || s->picture() == i->picture();
                // If place 0 holds a sample, the other places must hold the same picture. If it
                // does not, none of them may hold a sample, for then a change of fruit would have
                // reached only some of the places.
                if (sample ? i->picture() != fruits[0]->picture() : isSample) {
                    out << where(f, QStringLiteral("%1 holds another fruit than fruit place 0").arg(i->key()));
                    break;
                }
            }
        }
        if (name == QLatin1String("frmaldarb1")) {
            int trees9 = 0, fruits9 = 0;
            for (int k = 0; k < 9; ++k) {
                if (Label *l = f->find<Label>("Label1", k); l && l->visible())
                    ++trees9;
                if (Label *l = f->find<Label>("Label2", k); l && l->visible())
                    ++fruits9;
            }
            // Exactly one of the two strips is to show, and with all nine of its numbers. A
            // mixture, or both at once, is reported.
            if (!((trees9 == 9 && fruits9 == 0) || (trees9 == 0 && fruits9 == 9)))
                out << where(f, QStringLiteral("strips show %1 tree numbers and %2 fruit numbers").arg(trees9).arg(fruits9));
            if (fruits9 == 9 && m > 0)
                out << where(f, QStringLiteral("fruits shown while the fruits strip asks for them"));
            // A click on the equation's tree number empties the sum alone.
            if (m > 0 && n > 0) {
                ++m_coverage.orchardsDrawn;
                const QString p = numtext::text(n * m);
                QStringList terms;
                for (int k = 0; k < n; ++k)
                    terms << numtext::text(m);
                // The sum repeats the fruits once for each tree. Three trees of four give "4 + 4 +
                // 4 = 12".
                const QString sum = terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + p;
                // The two factors and the product must match the orchard drawn. The repeated
                // addition may be empty instead, but not hold another sum.
                if (caption(f, "Label1", 9) != numtext::text(n) || caption(f, "Label2", 9) != numtext::text(m)
                    || caption(f, "Label4", 2) != p
                    || (caption(f, "Label10", 0) != sum && !caption(f, "Label10", 0).isEmpty()))
                    out << where(f, QStringLiteral("%1 trees of %2 fruits read '%3' x '%4' = '%5', '%6'")
                                        .arg(n)
                                        .arg(m)
                                        .arg(caption(f, "Label1", 9), caption(f, "Label2", 9), caption(f, "Label4", 2),
                                             caption(f, "Label10", 0)));
            }
            for (const char *pair : {"Label1", "Label2"})
                if (caption(f, pair, 9) != caption(f, pair, 10))
                    out << where(f, QStringLiteral("the equation's %1(9) '%2' and the panel's '%3' differ")
                                        .arg(QString::fromLatin1(pair), caption(f, pair, 9), caption(f, pair, 10)));
        } else {
            // The focus leaves a box only empty or right; a right product
            // makes the new-orchard button usable.
            static const int keys[] = {3, 4, 5, 3, 4, 5};
            // Text1 to Text3 and Text4 to Text6 are two sets with the same three keys, Label1(3)
            // to Label1(5). For b = 4, Text5 is compared with Label1(4), the number of fruits on a
            // tree.
            for (int b = 0; b < 6; ++b) {
                TextBox *t = f->find<TextBox>(QStringLiteral("Text%1").arg(b + 1));
                if (!t)
                    continue;
                const QString key = caption(f, "Label1", keys[b]);
                // The box with the focus is exempt, as its answer may be half typed.
                if (f->focusWidget() != t && !t->text().isEmpty() && t->text() != key)
                    out << where(f, QStringLiteral("%1 was left holding '%2' against the key '%3'").arg(t->key(), t->text(), key));
                m_coverage.productsRight += b == 5 && t->text() == key ? 1 : 0;
                // b = 5 is Text6, whose key is the product; its right answer is what should have
                // enabled Command2.
                if (b == 5 && t->text() == key && f->find<Button>("Command2") && !f->find<Button>("Command2")->isEnabled())
                    out << where(f, QStringLiteral("the right product '%1' left the new-orchard button disabled").arg(key));
            }
            if (n < 1 || m < 1)
                out << where(f, QStringLiteral("no orchard shown (%1 trees of %2)").arg(n).arg(m));
            else if (caption(f, "Label1", 3) != numtext::text(n) || caption(f, "Label1", 4) != numtext::text(m)
                     || caption(f, "Label1", 5) != numtext::text(n * m))
                out << where(f, QStringLiteral("%1 trees of %2 fruits with the key '%3', '%4', '%5'")
                                    .arg(n)
                                    .arg(m)
                                    .arg(caption(f, "Label1", 3), caption(f, "Label1", 4), caption(f, "Label1", 5)));
        }
    }

    // The horizontal drill: a one-digit factor from 2 to 9 in every row, and
    // in the two lessons without carrying no digit times it reaches 10.
    if (name == QLatin1String("frmdarb2")) {
        // The labels do not follow the row order, so the two tables pair them up: row 3 multiplies
        // Label1(8) by Label1(3).
        static const int bigLabel[] = {0, 1, 2, 8, 9}, factorLabel[] = {5, 6, 7, 3, 4};
        const OptionButton *l0 = f->find<OptionButton>("Option1", 0), *l1 = f->find<OptionButton>("Option1", 1);
        const bool noCarry = (l0 && l0->value()) || (l1 && l1->value());
        for (int r = 0; r < 5; ++r) {
            const QString big = caption(f, "Label1", bigLabel[r]), d = caption(f, "Label1", factorLabel[r]);
            const std::optional<long long> n = wholeNumber(big), k = wholeNumber(d);
            if (!n || !k || *k < 2 || *k > 9 || *n < 10 || *n > 999) {
                out << where(f, QStringLiteral("row %1 multiplies '%2' by '%3'").arg(r).arg(big, d));
                continue;
            }
            if (noCarry)
                for (QChar c : big)
                    if (c.digitValue() * *k >= 10) {
                        out << where(f, QStringLiteral("row %1: %2 x %3 carries in a lesson without carrying").arg(r).arg(big, d));
                        break;
                    }
        }
    }

    // The sheets show exactly one border.
    if (name == QLatin1String("frmdarbprint") || name == QLatin1String("frmdardprint2")) {
        int borders = 0;
        for (const char *b : {"Image1", "Image2", "Image3"})
            if (Image *i = f->find<Image>(QString::fromLatin1(b)); i && i->visible())
                ++borders;
        if (borders != 1)
            out << where(f, QStringLiteral("%1 borders shown").arg(borders));
    }

    // The dot array: captions 1 to 10 and covers sized to them.
    if (name == QLatin1String("Frmgadwal")) {
        // Indexed by the count less one, so the covers shrink as the array grows: one row leaves a
        // cover 3215 high, ten rows leave 10. The range test below has to come before these tables
        // are used.
        static const int heights[] = {3215, 2910, 2595, 2290, 1995, 1680, 1345, 1020, 700, 10};
        static const int widths[] = {2725, 2410, 2110, 1810, 1510, 1210, 910, 610, 310, 10};
        Button *rowsButton = f->find<Button>("Command8");
        Button *colsButton = f->find<Button>("Command9");
        Shape *rowCover = f->find<Shape>("Shape5");
        Shape *colCover = f->find<Shape>("Shape4");
        if (rowsButton && colsButton && rowCover && colCover) {
            const std::optional<long long> n = wholeNumber(rowsButton->caption());
            const std::optional<long long> c = wholeNumber(colsButton->caption());
            if (!n || !c || *n < 1 || *n > 10 || *c < 1 || *c > 10)
                out << where(f, QStringLiteral("dot array at '%1' x '%2'").arg(rowsButton->caption(), colsButton->caption()));
            else {
                if (rowCover->heightTw() != heights[*n - 1])
                    out << where(f, QStringLiteral("row cover %1 high for %2 rows").arg(rowCover->heightTw()).arg(*n));
                // For a single column a width of 2715 is accepted beside the 2725 of the table.
                if (colCover->widthTw() != widths[*c - 1] && !(*c == 1 && colCover->widthTw() == 2715))
                    out << where(f, QStringLiteral("column cover %1 wide for %2 columns").arg(colCover->widthTw()).arg(*c));
            }
        }
        // The size of the array is shown by moving the covers' edges, so the 100 dots themselves
        // must all stay shown whatever the captions say.
        int dots = 0;
        for (Control *c : arrayOf(f, "Shape3"))
            dots += c->visible() ? 1 : 0;
        if (dots != 100 && !arrayOf(f, "Shape3").isEmpty())
            out << where(f, QStringLiteral("%1 of the 100 dots shown").arg(dots));
    }

    // The main menu: one focus colour at most, on the focused button.
    if (name == QLatin1String("frmdarb0")) {
        const QColor pink = rgb(0xFF80FF), normal = rgb(0xC000C0);
        int pinks = 0;
        for (Control *c : all)
            if (auto *b = dynamic_cast<Button *>(c)) {
                // A button may have one of two colours. Any other is reported at once, and the
                // focus colour is counted for the rule below.
                if (b->backColor() == pink)
                    ++pinks;
                else if (b->backColor() != normal)
                    out << where(f, QStringLiteral("%1 in colour %2").arg(b->key(), b->backColor().name()));
            }
        if (pinks > 1)
            out << where(f, QStringLiteral("%1 buttons in the focus colour").arg(pinks));
        // Nothing the program does hides or disables the menu.
        for (Control *c : all)
            if (auto *b = dynamic_cast<Button *>(c); b && (!b->isVisible() || !b->isEnabled()))
                out << where(f, QStringLiteral("%1 hidden or disabled").arg(b->key()));
        // Asked only while this window is the active one, since otherwise the keyboard focus lies
        // elsewhere and the colours say nothing about it.
        if (QApplication::activeWindow() == f)
            if (auto *b = dynamic_cast<Button *>(QApplication::focusWidget()); b && b->window() == f && b->backColor() != pink)
                out << where(f, QStringLiteral("%1 has the focus without the focus colour").arg(b->key()));
    }
}

// Records which controls show, by key. Take one before printing and pass it to checkPrintRestore;
// controls without a widget, which cannot be seen anyway, are left out.
QHash<QString, bool> Checker::visibility(Form *form)
{
    QHash<QString, bool> out;
    for (Control *c : controlsOf(form))
        if (c->widget())
            out.insert(c->key(), c->visible());
    return out;
}

void Checker::onPage(Form *form, bool printed)
{
    // The page is counted even when there is no window to look at. To judge the paper look, the
    // call must come while the window is still laid out for printing, before its screen colours
    // return.
    ++(printed ? m_coverage.pagesOk : m_coverage.pagesFailed);
    if (!form)
        return;
    // On paper: no button, no lesson frame, no digit pad; drills in black on white with the name line.
    for (Control *c : controlsOf(form)) {
        // The widget's isVisible is false for a control inside a hidden parent, so the content of
        // a hidden frame is not reported.
        QWidget *w = c->widget();
        if (!w || !w->isVisible())
            continue;
        if (dynamic_cast<Button *>(c) || dynamic_cast<OptionButton *>(c))
            m_pending << where(form, QStringLiteral("%1 shows on the printed page").arg(c->key()));
        if (c->name() == QLatin1String("Label8"))
            m_pending << where(form, QStringLiteral("digit pad %1 shows on the printed page").arg(c->key()));
    }
    // Other windows may print in colour, so the demands for black on white and for the name line
    // end here for them.
    if (printsAsWorksheet(form)) {
        for (Control *c : controlsOf(form))
            if (auto *t = dynamic_cast<TextBox *>(c); t && (t->backColor() != white || t->foreColor() != rgb(0)))
                m_pending << where(form, QStringLiteral("%1 prints in %2 on %3, not black on white")
                                             .arg(t->key(), t->foreColor().name(), t->backColor().name()));
        if (Label *name = form->find<Label>("Label7"); name && !name->visible())
            m_pending << where(form, QStringLiteral("printed without the name line"));
        if (form->backColor() != white)
            m_pending << where(form, QStringLiteral("printed on %1, not white").arg(form->backColor().name()));
    }
}

Checker::Boxes Checker::boxes(Form *form)
{
    Boxes out;
    for (Control *c : controlsOf(form))
        if (auto *t = dynamic_cast<TextBox *>(c)) {
            out.texts.insert(t->key(), t->text());
            // red stays empty if no box is active. If several were red the last one found would
            // win, a state that checkWindow reports on its own.
            if (t->backColor() == red)
                out.red = t->key();
        }
    return out;
}

// The digit goes into the red box only, and the red box keeps the focus in
// prepend mode; with no red box nothing changes.
QStringList Checker::checkPadClick(Form *form, int digit, const Boxes &before) const
{
    // Set before the early return, so the length rules in checkWindow are relaxed for a pad click
    // in any window. The flag lasts until the end of the next afterEvent.
    m_padEvent = true;
    QStringList out;
    const WindowRule *rule = ruleFor(form->formName());
    if (!rule || rule->pad == Pad::None || form->isClosed())
        return out;
    const QString d = QString::number(digit);
    const Boxes after = boxes(form);
    for (auto it = before.texts.constBegin(); it != before.texts.constEnd(); ++it) {
        const QString now = after.texts.value(it.key());
        // An empty red matches no key, so without an active box all the boxes are held to their
        // old text.
        if (it.key() != before.red) {
            if (now != it.value())
                out << where(form, QStringLiteral("pad %1 changed %2 from '%3' to '%4'%5")
                                       .arg(d, it.key(), it.value(), now,
                                            before.red.isEmpty() ? QStringLiteral(" with no active box")
                                                                 : QStringLiteral(", not the active ") + before.red));
            continue;
        }
        // With "5" in the active box and pad digit 2, Prepend expects "25" and Replace expects
        // "2".
        const QString want = rule->pad == Pad::Replace ? d : d + it.value();   // no length is checked
        if (now != want)
            out << where(form, QStringLiteral("pad %1 made the active %2 '%3' from '%4', not '%5'")
                                   .arg(d, it.key(), now, it.value(), want));
        if (rule->pad == Pad::Prepend && after.red != before.red)
            out << where(form, QStringLiteral("pad %1 moved the active box from %2 to '%3'").arg(d, before.red, after.red));
    }
    // The two-digit drill's chain: the focus goes on to the next box, which turns red.
    if (!before.red.isEmpty() && form->formName() == QLatin1String("frmdarb4")) {
        // Worked out from the window as it stands after the click, with the boxes now hidden and
        // the lesson now chosen. If no box can follow, the same box must still be red.
        const QString next = twoDigitNext(form, before.red);
        if (after.red != next)
            out << where(form, QStringLiteral("pad %1 in %2 left '%3' red, not %4").arg(d, before.red, after.red, next));
    }
    return out;
}

QStringList Checker::checkPrintRestore(Form *form, const QHash<QString, bool> &before, const QColor &back) const
{
    QStringList out;
    const QHash<QString, bool> after = visibility(form);
    // The write-your-own-questions page keeps two marks of a printout: its
    // lesson reset shows, and the page takes its lessons' colour.
    const bool own = form->formName() == ownQuestions;
    // A control missing afterwards gets the opposite of its old state as a default, so it too
    // counts as changed.
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        if (after.value(it.key(), !it.value()) != it.value() && !(own && it.key() == QLatin1String("Command1")))
            out << where(form, QStringLiteral("%1 %2 after a printout").arg(it.key(), it.value() ? QStringLiteral("hidden") : QStringLiteral("shown")));
    if (own && !after.value(QStringLiteral("Command1")))
        out << where(form, QStringLiteral("lesson reset hidden after a printout"));
    const OptionButton *lesson = own ? form->find<OptionButton>("Option1", 0) : nullptr;
    // For the write-your-own-questions page the wanted colour is that of its first lesson button,
    // and the background read before printing is not used for the comparison. If that button is
    // missing, the old background applies again.
    const QColor want = lesson ? lesson->backColor() : back;
    if (form->backColor() != want)
        out << where(form, QStringLiteral("background %1 after a printout, %2 before").arg(form->backColor().name(), back.name()));
    for (Control *c : controlsOf(form))
        if (auto *t = dynamic_cast<TextBox *>(c); t && t->backColor() == red)
            out << where(form, QStringLiteral("%1 red after a printout").arg(t->key()));
    // The counts open in white but must come back from a printout in yellow, so the opening rule
    // in onShown cannot be used here.
    if (isDrill(form))
        for (const char *n : {"Label5", "Label6"})
            if (form->label(QString::fromLatin1(n))->foreColor() != yellow)
                out << where(form, QStringLiteral("%1 not yellow after a printout").arg(QString::fromLatin1(n)));
    return out;
}

namespace {

// Plain decimal text of a signed 32-bit whole number: no blanks, no plus
// sign, no leading zeros, no "-0".
bool plainWhole(const QString &text)
{
    // The pattern is needed beside the conversion, because toLongLong also accepts a plus sign,
    // surrounding blanks and leading zeros.
    static const QRegularExpression plain(QStringLiteral("^(0|-?[1-9][0-9]*)$"));
    bool ok = false;
    // Read as 64 bits so that a number just past the int range can be recognised: 2147483648 fits
    // the pattern and converts, but fails the comparison with the int maximum. A longer number
    // that overflows even this leaves ok false.
    const long long v = text.toLongLong(&ok);
    return plain.match(text).hasMatch() && ok && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

} // namespace

// The write-your-own-questions page: a box holds nothing or a plain whole
// number, a shown row is the work of its question's boxes laid out by the
// multiplier's length, and a change of any box leaves no result showing.
void Checker::checkOwnQuestions(Form *f, const Seen *prev, QStringList &out)
{
    const QList<Control *> boxes = arrayOf(f, "Text1");
    const QList<Control *> results = arrayOf(f, "Label1");
    const QList<Control *> signs = arrayOf(f, "Label2");
    const QList<Control *> rules = arrayOf(f, "Line1");
    // The fixed positions and the unchecked casts below rest on these sizes, so nothing more is
    // looked at if one of them is off.
    if (boxes.size() != 8 || results.size() != 16 || signs.size() != 8 || rules.size() != 8) {
        out << where(f, QStringLiteral("not its 8 boxes, 16 rows, 8 signs and 8 rules"));
        return;
    }
    // Stays -1 if no lesson is chosen, and is then passed on to multiplierLength as it is.
    int lesson = -1;
    for (Control *c : arrayOf(f, "Option1"))
        if (static_cast<OptionButton *>(c)->value())
            lesson = c->index();

    QStringList texts;
    for (Control *c : boxes) {
        auto *t = static_cast<TextBox *>(c);
        texts << t->text();
        if (!t->text().isEmpty() && !plainWhole(t->text()))
            out << where(f, QStringLiteral("%1 holds '%2', neither empty nor a plain whole number").arg(t->key(), t->text()));
        // The lower indexes are the multiplicands, whose length is fixed. The rest are the
        // multipliers, whose length depends on the lesson.
        const int length = c->index() < columnwork::questions ? columnwork::multiplicandLength
                                                               : columnwork::multiplierLength(lesson);
        if (t->maxLength() != length)
            out << where(f, QStringLiteral("%1 takes %2 characters in lesson %3, not %4")
                                .arg(t->key()).arg(t->maxLength()).arg(lesson).arg(length));
    }

    // The 16 labels lie row by row across the four questions: row 2 of question 1 is Label1(9).
    // Rows 0 to 2 are partial products and row 3 is the product.
    const auto row = [&](int r, int k) { return static_cast<Label *>(results[4 * r + k]); };
    // A visible label without text counts as not showing, as there is nothing to read in it.
    const auto shows = [](const Label *l) { return l->visible() && !l->caption().isEmpty(); };
    bool anything = false;
    for (int k = 0; k < columnwork::questions; ++k) {
        const QString &a = texts[k], &b = texts[4 + k];
        const bool whole = plainWhole(a) && plainWhole(b);
        const QString question = QStringLiteral("'%1' x '%2'").arg(a, b);
        const Line *over = static_cast<Line *>(rules[4 + k]);
        bool any = over->visible();
        // The multiplier's digits as written, units first, and its sign.
        const QString digits = b.startsWith(u'-') ? b.mid(1) : b;
        // The sign is kept apart so that the digits can be taken one at a time. For a text that is
        // no number m is 0, but the values are used only when both factors are plain whole
        // numbers.
        const long long m = a.toLongLong(), sign = b.startsWith(u'-') ? -1 : 1;
        long long sum = 0;
        for (int r = 0; r < 4; ++r) {
            const Label *l = row(r, k);
            if (!shows(l))
                continue;
            any = true;
            if (!whole) {
                out << where(f, QStringLiteral("%1 shows '%2' for the half-written %3").arg(l->key(), l->caption(), question));
                continue;
            }
            // A partial-product row: the multiplicand times one digit of
            // the multiplier, shifted by its place; the product row: the
            // sum of the rows above it, which is the multiplicand times the
            // multiplier.
            long long want = m * b.toLongLong();
            if (r < 3) {
                // Reads the digits from the right; a row beyond the multiplier's length gets 0.
                // For 12 x -34, row 0 wants 12 * -1 * 4 = -48 and row 1 wants 12 * -1 * 3 * 10 =
                // -360, which add up to -408.
                const int digit = r < digits.size() ? digits.at(digits.size() - 1 - r).digitValue() : 0;
                want = m * sign * digit * (r == 0 ? 1 : r == 1 ? 10 : 100);
                // Adds what the labels show and not what was worked out here, so the product row
                // is tested against the figures a reader would add up.
                sum += l->caption().toLongLong();
            } else if (sum != want) {
                out << where(f, QStringLiteral("%1 shows '%2' for %3, the rows above it add up to %4")
                                    .arg(l->key(), l->caption(), question).arg(sum));
            }
            // The product row comes through here too, so it has to agree both with the rows above
            // it and with the factors.
            if (l->caption() != QString::number(want))
                out << where(f, QStringLiteral("%1 shows '%2' for %3, not '%4'").arg(l->key(), l->caption(), question).arg(want));
        }
        anything = anything || any;
        if (any && whole) {
            ++m_coverage.questionsWorked;
            // One row for each digit of the multiplier as written; from two
            // digits on, the product row under its rule.
            const bool tens = digits.size() >= 2, hundreds = digits.size() >= 3;
            // A multiplier of 7 shows row 0 alone, 27 shows rows 0, 1 and 3 with the rule, and 127
            // shows all four rows. The digits are counted without the sign, so -27 is laid out
            // like 27.
            if (!shows(row(0, k)) || row(1, k)->visible() != tens || row(2, k)->visible() != hundreds
                || row(3, k)->visible() != tens || over->visible() != tens)
                out << where(f, QStringLiteral("question %1, %2, laid out with rows %3%4%5%6 and the rule over the product %7")
                                    .arg(k).arg(question).arg(row(0, k)->visible()).arg(row(1, k)->visible())
                                    .arg(row(2, k)->visible()).arg(row(3, k)->visible()).arg(over->visible()));
        }
        const Label *equals = static_cast<Label *>(signs[4 + k]);
        // The sign must stand level with the product row exactly when that row shows, and at
        // another height otherwise.
        if ((equals->topTw() == row(3, k)->topTw()) != shows(row(3, k)))
            out << where(f, QStringLiteral("the \"=\" of question %1 stands at %2 with its product row %3")
                                .arg(k).arg(equals->topTw())
                                .arg(shows(row(3, k)) ? QStringLiteral("shown") : QStringLiteral("not shown")));
    }
    // Compares the boxes with those recorded after the event before. If any text changed, a result
    // still showing belongs to the old question. The sizes are compared first because a record may
    // hold no factors.
    if (prev && prev->factors.size() == texts.size() && prev->factors != texts && anything)
        out << where(f, QStringLiteral("results show after the boxes changed from '%1' to '%2'")
                            .arg(prev->factors.join(u' '), texts.join(u' ')));
}

} // namespace soak

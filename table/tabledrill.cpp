/*
 * Builds and runs the ten-row multiplication drill. The captions of the labels hold the problems:
 * the actions write new factors there, writeKeys turns them into answers kept by m_drill, and
 * grade compares the text boxes with those answers. Hidden labels carry the running counters the
 * factors are drawn from, and two button captions carry the size of the dot array. Any change to
 * the factors must therefore be followed by writeKeys and by clearing the old answers. Printing
 * recolours the same controls for paper and then sets the screen colours back.
 */
#include "table/tabledrill.h"

#include "app/lifecycle.h"
#include "app/numtext.h"
#include "assets/pictures.h"
#include "drill/rows.h"
#include "table/dotarray.h"
#include "table/tablerules.h"


using namespace ui;

namespace {

constexpr unsigned page = 0x400000;
constexpr unsigned white = 0xFFFFFF;
constexpr unsigned yellow = 0xFFFF00;
constexpr unsigned black = 0x000000;
constexpr unsigned orange = 0xFF8000;

// Controls are widgets too; this says which visibility is meant.
void setShown(Control *c, bool shown) { c->setVisible(shown); }

// The buttons handed to printPage. Command4 and Command5 are left out, as they are built
// invisible.
constexpr const char *actionButtons[] = {"Command1", "Command2", "Command3", "Command6", "Command8",
                                         "Command9", "Command7", "Command10", "Command12", "Command11"};

struct Place {
    int left, top, width, height;
};

// One screen line of problems: the row it holds and where its parts stand.
struct ScreenLine {
    // The row is the index into the controls, not the position on the screen: Label1(r), Label1(10
    // + r), Label1(20 + r) and Text1(r) belong together.
    int row;
    // The problem reads from right to left, so the first factor has the larger left value.
    Place first, second;
    // Only the top varies; all ten boxes share their left edge and size.
    int boxTop;
    Place key;
    int markLeft, markTop;
};

constexpr int fw = 1095, fh = 675;   // factor labels that name no size

// Listed from the top of the screen, in the same order as tablerules::screenOrder: rows 2 and 3, 5
// and 6, and 8 and 9 have changed places. The two must stay in step.
constexpr ScreenLine lines[] = {
    {0, {7920, 360, 795, 840}, {6630, 360, 915, 840}, 480, {4035, 360, 1065, 660}, 3360, 480},
    {1, {7800, 1080, fw, fh}, {6540, 1080, fw, fh}, 1140, {4020, 1080, 1095, 675}, 3420, 1140},
    {3, {7800, 1980, fw, fh}, {6540, 1980, fw, fh}, 1980, {4080, 1920, 1095, 615}, 3420, 2100},
    {2, {7800, 2580, fw, fh}, {6600, 2580, fw, fh}, 2640, {3960, 2640, 1095, 615}, 3420, 2760},
    {4, {7800, 3360, 1095, 615}, {6540, 3360, 1095, 615}, 3420, {4020, 3420, 1095, 555}, 3420, 3480},
    {6, {7800, 4080, fw, fh}, {6540, 4080, fw, fh}, 4080, {4020, 4080, 1095, 615}, 3420, 4260},
    {5, {7860, 4980, fw, fh}, {6540, 4980, fw, fh}, 4980, {4020, 4920, 1095, 555}, 3360, 5040},
    {7, {7860, 5580, fw, fh}, {6540, 5580, fw, fh}, 5640, {4020, 5700, 1095, 555}, 3420, 5760},
    {9, {7920, 6360, fw, fh}, {6600, 6360, fw, fh}, 6420, {4020, 6420, 1095, 555}, 3420, 6540},
    {8, {7860, 7080, fw, fh}, {6540, 7140, fw, fh}, 7080, {3960, 7080, 1095, 555}, 3420, 7200},
};

// The signs, one "×" and one "=" on every screen line from the top.
constexpr int timesTops[] = {420, 1140, 1980, 2640, 3420, 4140, 4980, 5640, 6420, 7140};
// Indexed by screen line, unlike the factor labels: entry 2 stands beside row 3.
constexpr int equalsTops[] = {360, 1140, 1980, 2640, 3360, 4140, 4980, 5640, 6420, 7200};

// Size of Label2(index), where 0 to 9 are the "×" signs and 10 to 19 the "=" signs. Only width and
// height are read; the positions come from timesTops and equalsTops.
constexpr Place signSize(int index)
{
    switch (index) {
    case 0: return {0, 0, 450, 660};
    case 10: return {0, 0, 330, 660};
    case 17: return {0, 0, 375, 615};
    default: return {0, 0, 435, 615};
    }
}

// Each panel backs two screen lines. They are 1500 apart and 1455 high, which leaves a gap of 45
// between neighbours.
constexpr int panelTops[] = {360, 1860, 3360, 4860, 6360};

constexpr struct { int left, top; } stars[38] = {
    {960, 480},   {1380, 480},  {2640, 1260}, {2280, 1260}, {1920, 1320}, {2100, 1560}, {2820, 1560},
    {2460, 1560}, {3000, 1200}, {840, 840},   {2040, 960},  {1560, 840},  {2400, 960},  {1560, 120},
    {3240, 1560}, {2760, 960},  {1920, 1920}, {2280, 1920}, {2820, 2280}, {2460, 2280}, {7440, 0},
    {600, 480},   {2100, 2280}, {3180, 2280}, {1740, 2280}, {8520, 0},    {8160, 0},    {7800, 0},
    {1800, 480},  {1740, 1560}, {3000, 1920}, {2640, 1920}, {1200, 840},  {2580, 600},  {2220, 600},
    {840, 120},   {1200, 120},  {2400, 240},
};

const Font factorFont = arial(36, true);
const Font signFont = arial(27.75, true);
const Font buttonFont = arial(12, true);

} // namespace

TableDrill::TableDrill()
    : Form({.name = "Frmgadwal",
            .caption = "جدول الضرب إعداد الاستاذ /سندار زرنوفي    ",
            .back = page,
            .width = 11880,
            .height = 8490,
            .fore = white,
            .font = arial(14.25, true)})
{
    // The indices bound below refer to what layOut creates: the answer of row r is Label1(20 + r),
    // its wrong mark has index r and its right mark 10 + r. Changing the numbering in one place
    // means changing it in the other.
    layOut();
    std::vector<int> key;
    std::vector<drill::MarkPair> marks;
    for (int r = 0; r < tablerules::rowCount; ++r) {
        key.push_back(20 + r);
        marks.push_back({.wrong = r, .right = 10 + r});
    }
    m_drill.bind({.fast = tablerules::fastCounter,
                  .slow = tablerules::slowCounter,
                  .key = key,
                  .marks = marks,
                  .back = "Command12",
                  .exitClosesFirst = true,
                  .keyButton = "Command5"});
    bindActions();
}

// Graphic controls are listed from the back to the front; boxes, buttons and
// the frame lie above all of them.
void TableDrill::layOut()
{
    // Label3 and Label4 are never seen; their captions are the fast and the slow counter, which
    // newProblems and generalProblems read. They start at 0 and 7.
    build({
        {.kind = Kind::Shape, .name = "Shape2", .left = 60, .top = 1200, .width = 1635, .height = 1395,
         .back = 0x004040, .shape = ShapeKind::Rounded, .borderColor = 0xFF0000, .borderWidth = 3},
        // The colour store: print page puts the page colour back from here.
        {.kind = Kind::Shape, .name = "Shape6", .left = 4440, .top = 7920, .width = 2295, .height = 375,
         .back = page, .visible = false},
        {.kind = Kind::Label, .name = "Label3", .left = 5400, .top = 0, .width = 675, .height = 435,
         .caption = "0", .font = arial(9.75, true), .align = Align::Center, .visible = false},
        {.kind = Kind::Label, .name = "Label4", .left = 4200, .top = 0, .width = 675, .height = 435,
         .caption = "7", .font = arial(9.75, true), .align = Align::Center, .visible = false},
    });
    // Added before the labels, so that the black panels lie behind the text.
    for (int p = 0; p < 5; ++p)
        add({.kind = Kind::Shape, .name = "Shape1", .index = p, .left = 3840, .top = panelTops[p],
             .width = 5175, .height = 1455, .back = black, .shape = ShapeKind::Rounded,
             .borderColor = 0xFFC080, .borderWidth = 3});

    // Label1 holds three runs of ten: first factors at 0 to 9, second factors at 10 to 19 and the
    // hidden answers at 20 to 29. The first factors start as "1", so a new form asks the table of
    // 1 until another is chosen.
    for (const ScreenLine &l : lines) {
        const int r = l.row;
        add({.kind = Kind::Label, .name = "Label1", .index = r, .left = l.first.left, .top = l.first.top,
             .width = l.first.width, .height = l.first.height, .caption = "1", .fore = white,
             .font = factorFont, .align = Align::Center});
        add({.kind = Kind::Label, .name = "Label1", .index = 10 + r, .left = l.second.left,
             .top = l.second.top, .width = l.second.width, .height = l.second.height, .fore = white,
             .font = factorFont, .align = Align::Center});
        add({.kind = Kind::Label, .name = "Label1", .index = 20 + r, .left = l.key.left, .top = l.key.top,
             .width = l.key.width, .height = l.key.height, .fore = white, .font = signFont,
             .align = Align::Center, .visible = false, .border = r == 1});
    }
    // Here k counts screen lines, not rows: Label2(k) is the "×" and Label2(10 + k) the "=" of the
    // same line.
    for (int k = 0; k < 10; ++k) {
        const Place times = signSize(k), equals = signSize(10 + k);
        add({.kind = Kind::Label, .name = "Label2", .index = k, .left = 7440, .top = timesTops[k],
             .width = times.width, .height = times.height, .caption = "×", .fore = yellow,
             .font = signFont, .align = Align::Right});
        add({.kind = Kind::Label, .name = "Label2", .index = 10 + k, .left = 6180, .top = equalsTops[k],
             .width = equals.width, .height = equals.height, .caption = "=", .fore = yellow,
             .font = signFont, .align = Align::Right});
    }

    build({
        drill::rows::count("Label5", 240, 1200),
        drill::rows::count("Label6", 240, 1860),
        {.kind = Kind::Line, .name = "Line1", .left = 1560, .top = 1860, .width = 180, .height = 1860,
         .fore = 0xFF0000, .borderWidth = 3},
    });
    for (int s = 0; s < 38; ++s)
        add(drill::rows::star(s, stars[s].left, stars[s].top));
    // Both marks of a row stand on the same spot, so at most one of them should show at a time.
    for (const ScreenLine &l : lines) {
        add(drill::rows::mark(l.row, l.markLeft, l.markTop, assets::tableWrongMark));
        add(drill::rows::mark(10 + l.row, l.markLeft, l.markTop, assets::tableRightMark));
    }
    layOutDotArray();
    // Where the lesson frame stands, which is hidden whenever this shows.
    add(drill::rows::nameLine(9120, 600, 2295, 375, std::nullopt, "الاسم/"));

    // The largest product is 10 × 10 = 100, so four characters hold every right answer.
    for (const ScreenLine &l : lines)
        add({.kind = Kind::Text, .name = "Text1", .index = l.row, .left = 5160, .top = l.boxTop,
             .width = 1095, .height = 600, .fore = yellow, .back = page, .font = arial(24, true),
             .align = Align::Center, .maxLength = 4});

    add({.kind = Kind::Frame, .name = "Frame1", .left = 9180, .top = 480, .width = 2595, .height = 5415,
         .caption = "اختر الجدول المطلوب", .fore = white, .back = 0x804000});
    // Option k stands for table k + 1; chooseTable makes the same step from index to table.
    for (int k = 0; k < tablerules::tableCount; ++k) {
        const QByteArray caption = k == 0 ? QByteArray("جدول  1") : "جدول " + QByteArray::number(k + 1);
        add(drill::rows::lesson(k, caption.constData(), 1935, 0x800000, Align::Right));
    }
    add(drill::rows::marker(drill::rows::Marker::Arrow));

    // Command4 and Command5 are built invisible, but their click handlers matter: newProblems and
    // chooseTable press Command4 to clear the old answers, and Command5 is the key button named to
    // m_drill.
    build({
        {.kind = Kind::Button, .name = "Command1", .left = 9180, .top = 5880, .width = 2595, .height = 495,
         .caption = "مسائل جديدة على جدول مختار", .back = orange, .font = buttonFont},
        {.kind = Kind::Button, .name = "Command2", .left = 9180, .top = 6360, .width = 2595, .height = 495,
         .caption = "مسائل عامة جدول  1 إلى 5", .back = orange, .font = buttonFont},
        {.kind = Kind::Button, .name = "Command3", .left = 9180, .top = 6840, .width = 2595, .height = 495,
         .caption = "مسائل عامة على الجدول", .back = orange, .font = buttonFont},
        {.kind = Kind::Button, .name = "Command6", .left = 9180, .top = 7320, .width = 2595, .height = 495,
         .caption = "الدرجة", .back = orange, .font = buttonFont},
        {.kind = Kind::Button, .name = "Command10", .left = 10440, .top = 120, .width = 1335, .height = 375,
         .caption = "طباعة الاسئلة", .back = orange, .font = buttonFont},
        {.kind = Kind::Button, .name = "Command11", .left = 9120, .top = 120, .width = 1335, .height = 375,
         .caption = "طباعة الجدول", .back = orange, .font = buttonFont},
        {.kind = Kind::Button, .name = "Command12", .left = 1800, .top = 7320, .width = 1275, .height = 495,
         .caption = "رجوع", .back = orange, .font = buttonFont},
        {.kind = Kind::Button, .name = "Command7", .left = 240, .top = 7320, .width = 1275, .height = 495,
         .caption = "خروج", .back = orange, .font = buttonFont},
        {.kind = Kind::Button, .name = "Command8", .left = 1620, .top = 2580, .width = 675, .height = 450,
         .caption = "1", .back = orange},
        {.kind = Kind::Button, .name = "Command9", .left = 2400, .top = 2580, .width = 675, .height = 450,
         .caption = "1", .back = orange},
        {.kind = Kind::Button, .name = "Command4", .left = 960, .top = 2520, .width = 615, .height = 435,
         .caption = "مسح", .visible = false, .graphical = false},
        {.kind = Kind::Button, .name = "Command5", .left = 240, .top = 2520, .width = 675, .height = 435,
         .caption = "اظهار", .visible = false, .graphical = false},
        {.kind = Kind::Timer, .name = "Timer1", .interval = tablerules::fastInterval},
        {.kind = Kind::Timer, .name = "Timer2", .interval = tablerules::slowInterval},
    });

    // The boxes follow the row numbers, not the screen: after the second line Tab goes to row 2 on
    // the fourth line, then back up to row 3 on the third.
    setTabOrder({"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)", "Text1(6)",
                 "Text1(7)", "Text1(8)", "Text1(9)", "Frame1", "Command1", "Command2", "Command3",
                 "Command6", "Command7", "Command8", "Command9", "Command10", "Command11", "Command12"});
}

// 100 dots, and the two covers in the page colour in front of them, the row
// cover frontmost.
void TableDrill::layOutDotArray()
{
    for (int i = 0; i < dotarray::dotCount; ++i) {
        const dotarray::Box d = dotarray::dot(i);
        add({.kind = Kind::Shape, .name = "Shape3", .index = i, .left = d.left, .top = d.top,
             .width = d.width, .height = d.height, .back = dotarray::dotColour(i), .shape = ShapeKind::Circle,
             .borderColor = black, .borderWidth = 1});
    }
    // Both covers have the page colour and no outline is asked for, so the dots they lie over seem
    // to be missing. The picture of n × m is made by resizing the covers; the dots themselves stay
    // where they are.
    const dotarray::Box cc = dotarray::columnCoverAtOpening, rc = dotarray::rowCoverAtOpening;
    add({.kind = Kind::Shape, .name = "Shape4", .left = cc.left, .top = cc.top, .width = cc.width,
         .height = cc.height, .back = page});
    add({.kind = Kind::Shape, .name = "Shape5", .left = rc.left, .top = rc.top, .width = rc.width,
         .height = rc.height, .back = page});

    // They all show again after every printout.
    QList<Control *> dots = array("Shape3");
    gather(dots << shape("Shape4") << shape("Shape5"));
}

// Back (Command12), Esc and exit (Command7) are the template's.
void TableDrill::bindActions()
{
    on(Event::Click, "Command1", [this](int) { newProblems(); });
    on(Event::Click, "Command2", [this](int) { generalProblems(5); });
    on(Event::Click, "Command3", [this](int) { generalProblems(10); });
    // The argument is the index within the control array, 0 to 9 for tables 1 to 10. The other
    // handlers belong to single buttons and ignore it.
    on(Event::Click, "Option1", [this](int k) { chooseTable(k); });
    on(Event::Click, "Command4", [this](int) { clearMarks(); });
    on(Event::Click, "Command5", [this](int) { m_drill.showKey(); });
    on(Event::Click, "Command6", [this](int) { grade(); });
    on(Event::Click, "Command10", [this](int) { printQuestions(); });
    on(Event::Click, "Command11", [this](int) { openTableSheet(); });
    on(Event::Click, "Command8", [this](int) { stepRows(); });
    on(Event::Click, "Command9", [this](int) { stepColumns(); });
}

// Only second factors are drawn here, so a newly built form opens on the table of 1 with its rows
// in cyclic order.
void TableDrill::opening() { newProblems(); }

// Reads a label's caption as a number. The default index -1 is for labels that are not in an
// array, such as the two counters.
double TableDrill::number(const char *name, int index) const
{
    return numtext::value(label(QString::fromLatin1(name), index)->caption());
}

// Works out each answer from the captions as they stand now, so it must run after both factors of
// a row are set. Without it grade would still compare with the answers of the previous problems.
void TableDrill::writeKeys()
{
    for (int r = 0; r < tablerules::rowCount; ++r)
        m_drill.writeKey(r, drill::productText(label("Label1", 10 + r)->caption(), label("Label1", r)->caption()));
}

// New second factors; the first factors stay, so mixed tables stay mixed.
void TableDrill::newProblems()
{
    m_drill.setGradeEnabled(true);
    // Read once for all ten rows. One counter value gives each number from 1 to 10 exactly once:
    // with 7 on the counter row 0 asks 9, row 1 asks 10, row 2 asks 1 and row 9 asks 8. A fresh
    // reading per row could repeat a number.
    const double fast = number("Label3");
    for (int r = 0; r < tablerules::rowCount; ++r)
        label("Label1", 10 + r)->setCaption(numtext::text(tablerules::secondFactor(fast, r)));
    writeKeys();
    // Goes through the click handler to clearMarks, so that no answer to the old problems is left
    // in the boxes.
    button("Command4")->press();
}

// No table is chosen afterwards, but the marker stays where it was.
void TableDrill::generalProblems(int tablesUpTo)
{
    m_drill.setGradeEnabled(true);
    for (Control *option : array("Option1"))
        static_cast<OptionButton *>(option)->setValue(false);
    // One reading of the slow counter serves all rows; the row number is added to it, so the rows
    // move through the tables rather than sharing one.
    const double slow = number("Label4");
    for (int r = 0; r < tablerules::rowCount; ++r)
        label("Label1", r)->setCaption(numtext::text(tablerules::mixedFirstFactor(slow, r, tablesUpTo)));
    // Comes last because it writes the answers, which need the new first factors. It also draws
    // the second factors and clears the boxes.
    newProblems();
}

// Asks one table in order, without the counters: k = 6 gives 7 × 1 in row 0 up to 7 × 10 in row 9.
// As rows 2 and 3 have changed places on the screen, 7 × 4 stands above 7 × 3.
void TableDrill::chooseTable(int k)
{
    const int table = k + 1;
    for (int r = 0; r < tablerules::rowCount; ++r) {
        label("Label1", r)->setCaption(numtext::text(table));
        label("Label1", 10 + r)->setCaption(numtext::text(tablerules::lessonSecondFactor(r)));
    }
    writeKeys();
    button("Command4")->press();
    // The drill gets the index k, not the table number k + 1.
    m_drill.chooseLesson(k);
}

// Empties the boxes too; unlike the other drills it leaves grade as it is.
void TableDrill::clearMarks()
{
    // The boxes belong to this form, so they are emptied here; the marks are left to m_drill.
    for (int r = 0; r < tablerules::rowCount; ++r)
        box("Text1", r)->clear();
    m_drill.clearMarks();
}

// The key shows at the end, through Command5.
void TableDrill::grade()
{
    // One item per row in row order, each naming the pair of marks bound for that row in the
    // constructor. The typed text is compared with the stored answer, not with a product worked
    // out again from the labels.
    std::vector<drill::Item> items;
    for (int r = 0; r < tablerules::rowCount; ++r)
        items.push_back({.right = drill::sameAsKey(box("Text1", r)->text(), m_drill.key(r)), .marks = r});
    m_drill.grade(items);
}

void TableDrill::printQuestions()
{
    // The two callbacks are a pair: what blackOnWhite changes, screenColours has to set back. A
    // control recoloured in one needs a line in the other, or it keeps its paper colours on the
    // screen.
    m_drill.printPage({.buttons = {std::begin(actionButtons), std::end(actionButtons)},
                       .blackOnWhite = [this] { blackOnWhite(); },
                       .screenColours = [this] { screenColours(); }});
}

// The dot array never goes on paper: its dots hide and its covers turn white.
void TableDrill::blackOnWhite()
{
    // The panels have to turn white along with the text turning black, or the problems would be
    // black on black.
    for (Control *c : array("Shape1"))
        static_cast<Shape *>(c)->setFillColor(rgb(white));
    // Label1 includes the ten answer labels, so they change colour as well, whether or not they
    // are showing.
    for (const char *labels : {"Label1", "Label2"})
        for (Control *c : array(QString::fromLatin1(labels)))
            static_cast<Label *>(c)->setForeColor(rgb(black));
    for (Control *c : array("Text1"))
        static_cast<TextBox *>(c)->setColours(rgb(black), rgb(white));
    // On white paper covers in the page colour would print as dark blocks.
    for (const char *cover : {"Shape5", "Shape4"})
        shape(cover)->setFillColor(rgb(white));
    for (Control *c : array("Shape3"))
        setShown(c, false);
}

// The page colour comes back from the colour store.
void TableDrill::screenColours()
{
    // Shape6 is hidden and blackOnWhite does not touch it, so its fill still holds the page colour
    // after the other controls have turned white.
    const QColor pageColour = shape("Shape6")->fillColor();
    for (Control *c : array("Shape1"))
        static_cast<Shape *>(c)->setFillColor(rgb(black));
    // Two loops, because the factors and answers go back to white but the signs to yellow.
    for (Control *c : array("Label1"))
        static_cast<Label *>(c)->setForeColor(rgb(white));
    for (Control *c : array("Label2"))
        static_cast<Label *>(c)->setForeColor(rgb(yellow));
    for (Control *c : array("Text1"))
        static_cast<TextBox *>(c)->setColours(rgb(yellow), pageColour);
    setBackColor(pageColour);
    // The covers must match the page exactly, or they would stand out as rectangles over the dots
    // that come back below.
    for (const char *cover : {"Shape5", "Shape4"})
        shape(cover)->setFillColor(pageColour);
    showAll(array("Shape3"));
}

// The sheet may not be there; the drill closes either way.
void TableDrill::openTableSheet()
{
    // This is the name TenTableSheet is registered under. Its back button opens this drill again
    // by the name registered at the end.
    Windows::open(QStringLiteral("frmdarbprint"));
    Windows::close(this);
}

// The button's caption is the only store of the row count: it is read, moved on to the next count
// and written back. The cover is then resized from the same n, so the number and the dots agree.
void TableDrill::stepRows()
{
    Button *rows = button("Command8");
    const int n = dotarray::nextCount(numtext::value(rows->caption()));
    rows->setCaption(numtext::text(n));
    shape("Shape5")->setHeightTw(dotarray::rowCoverHeight(n));
}

// The same for columns, with the count in Command9; the column cover changes its width where the
// row cover changes its height.
void TableDrill::stepColumns()
{
    Button *columns = button("Command9");
    const int m = dotarray::nextCount(numtext::value(columns->caption()));
    columns->setCaption(numtext::text(m));
    shape("Shape4")->setWidthTw(dotarray::columnCoverWidth(m));
}

// TableSheet's back button passes this exact name to Windows::open, so a new name has to be set
// there as well.
ZANBALAR_REGISTER_FORM(TableDrill, "Frmgadwal");

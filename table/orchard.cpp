/*
 * Creates every tree and fruit once, hidden, and afterwards only switches their visibility or
 * swaps their pictures. Build must run first, because the pointer arrays are null until then.
 * Showing adds to what is already visible, so going to a smaller problem needs the hide calls
 * before the show calls. The current fruit kind is not stored: it is found by comparing the
 * picture in fruit place 0 with the samples. Fitting the question font is separate and works on
 * labels the window passes in.
 */
#include "table/orchard.h"

#include "assets/pictures.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstring>

using namespace ui;
using orchard::FruitKind;

namespace {

struct Box {
    int left, top, width, height;
};

// Tree places: 0 to 2 the bottom row, 3 to 5 the middle, 6 to 8 the top,
// each row from the left.
constexpr Box treeBoxes[orchard::treePlaces] = {
    {60, 3360, 2325, 2970}, {2340, 3360, 2490, 2910}, {4860, 3540, 2475, 2775},
    {900, 1500, 2490, 2970}, {3360, 1440, 2550, 2910}, {5940, 1320, 2550, 3090},
    {0, 0, 2190, 2670},     {2100, 120, 2370, 2625},  {4740, 60, 2490, 2610},
};

// Back to front: a lower row covers the feet of the row behind it.
constexpr int treeDrawingOrder[orchard::treePlaces] = {6, 7, 8, 3, 4, 5, 0, 1, 2};

struct Spot {
    int left, top;
};

// Fruit i of tree j, on the crown of tree place j.
constexpr Spot fruitSpots[orchard::treePlaces][orchard::fruitsPerTree] = {
    {{1260, 4260}, {600, 4320}, {1740, 4320}, {1440, 3780}, {1500, 4740}, {1080, 3540}, {900, 3960}, {540, 3720}, {900, 4680}},
    {{3240, 3720}, {2820, 4380}, {2880, 3960}, {3480, 4200}, {3660, 3720}, {4020, 4140}, {4020, 4680}, {3060, 4740}, {3540, 4740}},
    {{5520, 4860}, {5520, 3960}, {6000, 3720}, {6420, 4020}, {5880, 4920}, {6480, 4920}, {6540, 4380}, {5580, 4440}, {6120, 4440}},
    {{1860, 1860}, {1440, 2220}, {1860, 2340}, {2220, 2340}, {2340, 1800}, {2700, 2160}, {2580, 2700}, {1620, 2760}, {2160, 2880}},
    {{4140, 1860}, {3900, 2160}, {4620, 2400}, {4560, 1740}, {5100, 2820}, {4920, 1920}, {5100, 2400}, {3900, 2640}, {4380, 2700}},
    {{6780, 1740}, {6420, 2160}, {6840, 2220}, {7200, 2160}, {7200, 1680}, {7560, 1980}, {7560, 2520}, {6660, 2640}, {7200, 2700}},
    {{480, 360}, {360, 960}, {720, 840}, {1200, 840}, {960, 240}, {1320, 360}, {1440, 1200}, {720, 1320}, {1020, 1320}},
    {{2820, 360}, {2580, 780}, {2940, 780}, {3300, 780}, {3240, 300}, {3660, 600}, {3660, 1140}, {2760, 1260}, {3240, 1260}},
    {{5640, 360}, {5340, 780}, {5700, 900}, {6180, 720}, {6060, 360}, {6540, 600}, {6420, 1080}, {5520, 1260}, {6000, 1260}},
};

// Splits a fruit place into tree and spot, nine to a tree: place 11 is tree 1, spot 2, at 2880,
// 3960. Places 11 and 71 differ slightly in size from the rest.
Box fruitBox(int place)
{
    const Spot s = fruitSpots[place / orchard::fruitsPerTree][place % orchard::fruitsPerTree];
    if (place == 11)
        return {s.left, s.top, 345, 405};
    if (place == 71)
        return {s.left, s.top, 300, 400};
    return {s.left, s.top, 300, 405};
}

// The order must follow the values of FruitKind, because a position in this array is cast to a
// kind and back.
QImage (*const samplePictures[orchard::fruitKinds])() = {assets::redApple, assets::mango, assets::greenApple,
                                                         assets::peach};

// Both name and index must match, since trees and fruits share index numbers. Without a match the
// row keeps its standard place; if an entry is repeated, the last one wins.
Ctl placed(Ctl row, const char *name, int index, std::initializer_list<Orchard::Moved> moved)
{
    for (const Orchard::Moved &m : moved)
        if (m.index == index && std::strcmp(m.name, name) == 0) {
            row.left = m.left;
            row.top = m.top;
            row.width = m.width;
            row.height = m.height;
        }
    return row;
}

// Pixels free for a question's text, right of its answer.
int questionRoom(const QuestionRoom &room)
{
    // Room runs from the label's left edge or the end of the answer, whichever lies further right,
    // to the label's right edge. For a label from 1000 to 4000 twips and an answer ending at 1400,
    // that is 2600 twips in pixels, less 2 pixels of margin.
    const Label *l = room.label;
    return px(rightTw(l) - std::max(l->leftTw(), room.leftTw)) - 2;
}

} // namespace

// The order of adding is the stacking order. All fruits come after all trees, so no tree in front
// can cover a fruit, and the fences come after both.
void Orchard::build(Form &form, std::initializer_list<Ctl> fences, std::initializer_list<Moved> moved)
{
    form.add({.kind = Kind::Shape, .name = "Shape3", .left = 0, .top = 60, .width = 8295, .height = 6375,
              .back = 0x808000, .shape = ShapeKind::Rounded, .borderColor = 0xFFFFFF, .borderWidth = 3});

    for (int j : treeDrawingOrder) {
        const Box b = treeBoxes[j];
        const Ctl row{.kind = Kind::Picture, .name = "Image3", .index = j, .left = b.left, .top = b.top,
                      .width = b.width, .height = b.height, .visible = false, .picture = assets::tree,
                      .stretch = true};
        // Stored by tree place, not by drawing order, so later lookups need not know how the trees
        // are stacked. The cast relies on the row being of kind Picture.
        m_trees[j] = static_cast<Image *>(form.add(placed(row, "Image3", j, moved)));
    }

    // Each fruit place gets a mango of its own, which is none of the samples.
    for (int k = 0; k < orchard::fruitPlaces; ++k) {
        const Box b = fruitBox(k);
        const Ctl row{.kind = Kind::Picture, .name = "Image2", .index = k, .left = b.left, .top = b.top,
                      .width = b.width, .height = b.height, .visible = false, .picture = assets::mango,
                      .stretch = true};
        m_fruits[k] = static_cast<Image *>(form.add(placed(row, "Image2", k, moved)));
    }

    for (const Ctl &fence : fences)
        form.add(fence);

    // Never shown: they only hold the four kinds' pictures.
    for (int k = 0; k < orchard::fruitKinds; ++k)
        m_samples[k] = static_cast<Image *>(form.add({.kind = Kind::Picture, .name = "Image4", .index = k,
                                                      .left = 120 + 1560 * k, .top = 7200, .visible = false,
                                                      .picture = samplePictures[k]}));
    form.build({});
}

void Orchard::hideTrees()
{
    // The qualified call runs QWidget's own setVisible and bypasses any override in the control
    // classes.
    for (Image *t : m_trees)
        t->QWidget::setVisible(false);
}

void Orchard::hideFruits()
{
    for (Image *f : m_fruits)
        f->QWidget::setVisible(false);
}

void Orchard::showTrees(int treesMinusOne)
{
    // Only turns trees on. Trees shown for an earlier, larger number stay until hideTrees is
    // called; showFruits works the same way.
    for (int j : orchard::shownTrees(treesMinusOne))
        m_trees[j]->QWidget::setVisible(true);
}

void Orchard::showFruits(int treesMinusOne, int fruitsMinusOne)
{
    for (int k : orchard::shownFruits(treesMinusOne, fruitsMinusOne))
        m_fruits[k]->QWidget::setVisible(true);
}

void Orchard::show(int treesMinusOne, int fruitsMinusOne)
{
    showTrees(treesMinusOne);
    showFruits(treesMinusOne, fruitsMinusOne);
}

std::optional<FruitKind> Orchard::fruitKind() const
{
    // One place is enough to check, because nextFruitKind gives the same picture to all of them.
    const Picture &shown = m_fruits[0]->picture();
    for (int k = 0; k < orchard::fruitKinds; ++k)
        if (shown == m_samples[k]->picture())
            return static_cast<FruitKind>(k);
    return std::nullopt;
}

void Orchard::nextFruitKind()
{
    // Settled before the loop, because the current kind is read from fruit place 0, the first one
    // the loop changes. From the opening mangoes the current kind is empty, and the rule picks the
    // kind to begin with.
    const Picture next = sample(orchard::nextFruitKind(fruitKind()))->picture();
    for (Image *f : m_fruits)
        f->setPicture(next);
}

void fitQuestions(std::initializer_list<QuestionRoom> rooms)
{
    // The first question supplies the starting font below, so an empty list has to stop here.
    if (rooms.size() == 0)
        return;
    // A font passes only if every caption fits its own room, so one long question sets the font
    // for all of them.
    const QFont font = fitFont(rooms.begin()->label->font(), [&](const QFontMetrics &fm) {
        return std::all_of(rooms.begin(), rooms.end(), [&](const QuestionRoom &r) {
            return fm.horizontalAdvance(r.label->caption()) <= questionRoom(r);
        });
    }, 9);
    for (const QuestionRoom &r : rooms)
        r.label->setFont(font);
}

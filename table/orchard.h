#pragma once

#include "app/form.h"
#include "table/orchardrules.h"

#include <array>
#include <initializer_list>
#include <optional>

// The orchard both orchard windows show: the ground, nine tree places, 81
// fruit places, the four hidden fruit samples and the window's own fences,
// stacked back to front. A window adds it before its other controls.
class Orchard
{
public:
    // A tree place ("Image3") or fruit place ("Image2") that lies elsewhere
    // in a window's orchard.
    struct Moved {
        const char *name;
        int index;
        int left, top, width, height;
    };

    void build(ui::Form &form, std::initializer_list<ui::Ctl> fences,
               std::initializer_list<Moved> moved = {});

    void hideTrees();
    void hideFruits();
    void showTrees(int treesMinusOne);
    void showFruits(int treesMinusOne, int fruitsMinusOne);
    // n trees with m fruits each, from the two fields.
    void show(int treesMinusOne, int fruitsMinusOne);

    // The sample whose very picture fruit place 0 holds; none while the
    // opening mangoes show.
    std::optional<orchard::FruitKind> fruitKind() const;
    // Every fruit place takes the next sample's own picture.
    void nextFruitKind();

    ui::Image *tree(int place) const { return m_trees.at(place); }
    ui::Image *fruit(int place) const { return m_fruits.at(place); }
    ui::Image *sample(orchard::FruitKind kind) const { return m_samples.at(static_cast<size_t>(kind)); }

private:
    std::array<ui::Image *, orchard::treePlaces> m_trees{};
    std::array<ui::Image *, orchard::fruitPlaces> m_fruits{};
    std::array<ui::Image *, orchard::fruitKinds> m_samples{};
};

// The face standing in for Arial runs wider than the one these windows were
// laid out for. The questions beside an orchard take the largest font, up to
// their own (semi-condensed before smaller), at which each fits on one line
// in its room, one font for all so they read as one panel. leftTw: where the
// answer at its left ends.
struct QuestionRoom {
    ui::Label *label;
    int leftTw;
};
void fitQuestions(std::initializer_list<QuestionRoom> rooms);
inline int rightTw(const ui::Control *c) { return c->leftTw() + c->widthTw(); }

#include "shell/object_shelf.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace recolino {
namespace {

/// Items that note their destruction, so the tests see who freed what and in which order.
class Widget : public TShelfItem {
  public:
    Widget(int id, std::vector<int>* freed) : id_(id), freed_(freed) {}
    ~Widget() override {
        if (freed_ != nullptr) {
            freed_->push_back(id_);
        }
    }
    int Id() const { return id_; }

  private:
    int id_;
    std::vector<int>* freed_;
};
class Gadget : public Widget {
    using Widget::Widget;
};
class Stranger : public TShelfItem {};

class ObjectShelfTest : public ::testing::Test {
  protected:
    Widget& NewWidget(TObjectShelf& target, int id) { return target.NewItem<Widget>(id, &freed); }
    std::vector<int> Ids(const TObjectShelf& s) const {
        std::vector<int> ids;
        for (int i = 0; i < s.Count(); ++i) {
            ids.push_back(static_cast<Widget*>(s.Items(i))->Id());
        }
        return ids;
    }

    std::vector<int> freed;
    TObjectShelf shelf{TItemClass::Of<Widget>(), false};
    TObjectShelf other{TItemClass::Of<Widget>(), false};
};

TEST_F(ObjectShelfTest, CreatingOnAShelfAppendsAndFreeingRemoves) {
    NewWidget(shelf, 1);
    Widget& middle = NewWidget(shelf, 2);
    NewWidget(shelf, 3);
    EXPECT_EQ(Ids(shelf), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(middle.Shelf(), &shelf);
    EXPECT_EQ(middle.State(), TShelfItem::kPlaced);

    delete &middle;
    EXPECT_EQ(Ids(shelf), (std::vector<int>{1, 3}));
    shelf.Delete(0);
    EXPECT_EQ(Ids(shelf), (std::vector<int>{3}));
    EXPECT_EQ(freed, (std::vector<int>{2, 1}));
}

TEST_F(ObjectShelfTest, ClearAndDestructionFreeTheLastItemFirst) {
    for (int id = 1; id <= 3; ++id) {
        NewWidget(shelf, id);
    }
    shelf.Clear();
    EXPECT_EQ(shelf.Count(), 0);
    EXPECT_EQ(freed, (std::vector<int>{3, 2, 1}));

    freed.clear();
    {
        TObjectShelf scoped(TItemClass::Of<Widget>(), false);
        NewWidget(scoped, 7);
        NewWidget(scoped, 8);
    }
    EXPECT_EQ(freed, (std::vector<int>{8, 7}));
}

TEST_F(ObjectShelfTest, MovingBetweenShelvesKeepsTheItem) {
    Widget& moving = NewWidget(shelf, 1);
    NewWidget(other, 2);
    NewWidget(other, 3);

    EXPECT_EQ(other.Insert(1, &moving), 1);
    EXPECT_EQ(Ids(shelf), std::vector<int>{});
    EXPECT_EQ(Ids(other), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(moving.Shelf(), &other);

    moving.SetShelf(&shelf);
    EXPECT_EQ(Ids(other), (std::vector<int>{2, 3}));
    EXPECT_EQ(shelf.IndexOf(&moving), 0);
    EXPECT_TRUE(freed.empty());
}

TEST_F(ObjectShelfTest, AFreeItemJoinsThroughAddAndTheShelfThenOwnsIt) {
    auto* loose = new Gadget(5, &freed);  // a derived class is accepted
    EXPECT_EQ(shelf.Add(loose), 0);
    EXPECT_EQ(loose->Shelf(), &shelf);
    shelf.Clear();
    EXPECT_EQ(freed, std::vector<int>{5});
}

TEST_F(ObjectShelfTest, ExtractHandsBackAFreeItem) {
    NewWidget(shelf, 1);
    NewWidget(shelf, 2);
    std::unique_ptr<TShelfItem> taken = shelf.Extract(0);
    EXPECT_EQ(taken->Shelf(), nullptr);
    EXPECT_EQ(Ids(shelf), std::vector<int>{2});

    taken.reset();
    EXPECT_EQ(freed, std::vector<int>{1});
    EXPECT_EQ(Ids(shelf), std::vector<int>{2});
}

TEST_F(ObjectShelfTest, RemoveRefOfAPlacedItemSetsItFree) {
    Widget& item = NewWidget(shelf, 1);
    shelf.RemoveRef(&item, 0);
    EXPECT_EQ(item.Shelf(), nullptr);
    EXPECT_EQ(item.State(), TShelfItem::kPlaced);
    EXPECT_EQ(shelf.Count(), 0);
    delete &item;
}

TEST_F(ObjectShelfTest, UpdateBracketsNestAndNeverGoBelowZero) {
    shelf.EndUpdate();
    EXPECT_EQ(shelf.UpdateCount(), 0);
    shelf.BeginUpdate();
    shelf.BeginUpdate();
    shelf.EndUpdate();
    EXPECT_EQ(shelf.UpdateCount(), 1);
}

TEST_F(ObjectShelfTest, ExchangeSwapsEntries) {
    Widget& first = NewWidget(shelf, 1);
    NewWidget(shelf, 2);
    shelf.Exchange(0, 1);
    EXPECT_EQ(Ids(shelf), (std::vector<int>{2, 1}));
    EXPECT_EQ(shelf.Last(), &first);
}

TEST_F(ObjectShelfTest, MoveTakesOneEntryElsewhereAndKeepsTheOthersInOrder) {
    const struct {
        int from;
        int to;
        std::vector<int> ids;
    } cases[] = {
        {0, 3, {2, 3, 4, 1}}, {3, 0, {4, 1, 2, 3}}, {1, 2, {1, 3, 2, 4}},
        {2, 1, {1, 3, 2, 4}}, {2, 2, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        TObjectShelf moved{TItemClass::Of<Widget>(), false};
        for (int id = 1; id <= 4; ++id) {
            NewWidget(moved, id);
        }
        moved.Move(c.from, c.to);
        EXPECT_EQ(Ids(moved), c.ids);
    }
    EXPECT_THROW(shelf.Move(0, 0), EListError) << "an empty shelf has no entry 0";
}

// Misuse is a programming error: each case names its own fault, and the shelf stays intact.
TEST_F(ObjectShelfTest, MisuseRaisesItsErrorAndLeavesTheShelfAsItWas) {
    Widget& placed = NewWidget(shelf, 1);
    Widget& foreign = NewWidget(other, 2);
    Stranger stranger;
    struct Case {
        const char* name;
        std::function<void()> action;
        std::string text;
        bool listError;  ///< EListError rather than a general error
    };
    const std::vector<Case> cases = {
        {"wrong class", [&] { shelf.Add(&stranger); },
         "Ungültige Item-Klasse (expected: Widget got: Stranger)", true},
        {"foreign owner", [&] { shelf.AddRef(&foreign, -1); },
         "Ungültiger Item-Owner beim Aufruf von AddRef", true},
        {"listed twice", [&] { shelf.AddRef(&placed, -1); },
         "Objektreferenz ist bereits in der Liste enthalten", true},
        {"not on shelf", [&] { shelf.RemoveRef(&foreign, 0); },
         "Item ist nicht im Shelf-Objekt enthalten", true},
        {"index", [&] { shelf.Delete(5); }, "List index out of bounds (5)", true},
        {"same owner", [&] { shelf.Add(&placed); }, "Neuer Owner = alter Owner", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.action();
            ADD_FAILURE() << "no error raised";
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), c.text);
            EXPECT_EQ(dynamic_cast<const EListError*>(&error) != nullptr, c.listError);
        }
        EXPECT_EQ(Ids(shelf), std::vector<int>{1});
        EXPECT_EQ(Ids(other), std::vector<int>{2});
        EXPECT_EQ(placed.State(), TShelfItem::kPlaced);
        EXPECT_EQ(stranger.Shelf(), nullptr);
    }
    EXPECT_TRUE(freed.empty());
}

TEST_F(ObjectShelfTest, CreatingAWrongClassOnAShelfFailsWithoutAnEntry) {
    TObjectShelf gadgets(TItemClass::Of<Gadget>(), false);
    EXPECT_THROW(gadgets.NewItem<Widget>(1, &freed), EListError);
    EXPECT_EQ(gadgets.Count(), 0);
    EXPECT_EQ(freed, std::vector<int>{1});  // the half-made item was freed
}

TEST_F(ObjectShelfTest, PermanentOwnerKeepsItsItems) {
    TObjectShelf keeper(TItemClass::Of<Widget>(), true);
    Widget& kept = NewWidget(keeper, 1);
    for (const auto& leave : std::vector<std::function<void()>>{[&] { other.Add(&kept); },
                                                                [&] { keeper.Extract(0); }}) {
        try {
            leave();
            ADD_FAILURE() << "the item left its permanent owner";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Owner kann nicht geändert werden. (PermItemOwner = true)");
        }
        EXPECT_EQ(kept.Shelf(), &keeper);
        EXPECT_EQ(kept.State(), TShelfItem::kPlaced);
        EXPECT_EQ(keeper.Count(), 1);
        EXPECT_EQ(other.Count(), 0);
    }
    keeper.Delete(0);  // freeing is still allowed
    EXPECT_EQ(freed, std::vector<int>{1});
}

}  // namespace
}  // namespace recolino

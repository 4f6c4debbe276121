#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shell/class_name.h"

namespace recolino {

class TObjectShelf;

/// A programming error in the use of a shelf: wrong item class, foreign item, item already
/// listed, index out of range. Nobody handles it; it marks a bug.
class EListError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

/// An item that lives on at most one shelf. While on a shelf the shelf owns it; deleting the
/// item (by anyone) takes it off its shelf first. A free item belongs to whoever holds it.
class TShelfItem {
  public:
    static constexpr int kCreating = 0;
    static constexpr int kDestroying = 1;
    static constexpr int kPlaced = 2;
    static constexpr int kMoving = 3;

    /// A free item. Use TObjectShelf::NewItem to create one directly on a shelf.
    TShelfItem() = default;
    /// During destruction the shelf's RemoveRef sees only the TShelfItem part of the item.
    virtual ~TShelfItem();
    TShelfItem(const TShelfItem&) = delete;
    TShelfItem& operator=(const TShelfItem&) = delete;

    TObjectShelf* Shelf() const { return shelf_; }
    int State() const { return state_; }

    /// Moves the item to another shelf (or frees it from its shelf) when the shelf differs.
    virtual void SetShelf(TObjectShelf* shelf);

    /// The only way to change the item's shelf. index -1 appends; returns the position on
    /// the new shelf, or -1 when the item is now free.
    int MoveTo(TObjectShelf* newShelf, int index);

  private:
    friend class TObjectShelf;

    /// Puts a newly made item on a shelf as the "constructor with shelf" does.
    void PlaceWhileCreating(TObjectShelf& shelf);
    void LeaveShelf(const TObjectShelf* newShelf, int index);
    int JoinShelf(TObjectShelf* newShelf, int index);

    TObjectShelf* shelf_ = nullptr;
    int state_ = kPlaced;
};

/// The classes a shelf accepts: one class and everything derived from it.
struct TItemClass {
    std::string Name;
    bool (*IsInstance)(const TShelfItem& item) = nullptr;

    template <class T>
    static TItemClass Of();
};

/// The ordered, owning container of shelf items. Every insertion passes through AddRef and
/// every removal through RemoveRef, so subclasses hook ordering and persistence there.
/// A subclass overriding Clear or RemoveRef calls Clear in its own destructor: the base
/// destructor only reaches the base versions.
class TObjectShelf {
  public:
    TObjectShelf(TItemClass itemClass, bool permItemOwner);
    virtual ~TObjectShelf();
    TObjectShelf(const TObjectShelf&) = delete;
    TObjectShelf& operator=(const TObjectShelf&) = delete;

    /// Throws EListError with the message, its first "%d" replaced by the number.
    [[noreturn]] virtual void Error(const std::string& message, int number) const;
    virtual void Exchange(int i, int j);
    /// Overwrites one entry without any check.
    virtual void Put(int index, TShelfItem* item);
    /// Moves a free or foreign item to the end. On success this shelf owns the item.
    virtual int Add(TShelfItem* item);
    /// Takes an item into the list; index -1 appends. Every insertion passes here.
    virtual int AddRef(TShelfItem* item, int index);
    virtual void BeginUpdate();
    /// Frees every item, the last one first.
    virtual void Clear();
    virtual void Delete(int index);
    /// Closes an update bracket; never goes below 0.
    virtual void EndUpdate();
    /// Searches from the last entry to the first; -1 when absent.
    virtual int IndexOf(const TShelfItem* item) const;
    /// Like Add, at a position.
    virtual int Insert(int index, TShelfItem* item);
    /// Moves the entry at from to the index to; the others keep their order.
    void Move(int from, int to);
    /// Takes the item off the shelf without freeing it; the caller owns it then.
    virtual std::unique_ptr<TShelfItem> Extract(int index);
    /// Takes an item out of the list. Every removal passes here.
    virtual void RemoveRef(TShelfItem* item, int index);

    int Count() const { return static_cast<int>(items_.size()); }
    /// Inline: the recorder asks for the first item every second.
    TShelfItem* Items(int index) const {
        if (index < 0 || index >= Count()) {
            CheckIndex(index, Count());  // throws
        }
        return items_[static_cast<std::size_t>(index)];
    }
    TShelfItem* Last() const;

    bool PermItemOwner() const { return permItemOwner_; }
    const TItemClass& ItemClass() const { return itemClass_; }
    int UpdateCount() const { return updateCount_; }

    /// Creates an item directly on this shelf: AddRef sees it complete, in state kCreating.
    template <class T, class... Args>
    T& NewItem(Args&&... args);

  private:
    void CheckIndex(int index, int upperBound) const;
    void CheckAddable(const TShelfItem& item, int index) const;

    TItemClass itemClass_;
    bool permItemOwner_;
    std::vector<TShelfItem*> items_;  ///< owned; see TShelfItem
    int updateCount_ = 0;
};

template <class T>
TItemClass TItemClass::Of() {
    return {ClassName(typeid(T)),
            [](const TShelfItem& item) { return dynamic_cast<const T*>(&item) != nullptr; }};
}

template <class T, class... Args>
T& TObjectShelf::NewItem(Args&&... args) {
    auto item = std::make_unique<T>(std::forward<Args>(args)...);
    item->PlaceWhileCreating(*this);
    return *item.release();
}

}  // namespace recolino

#include "shell/object_shelf.h"

#include <algorithm>
#include <typeinfo>

#include "shell/numbers.h"
#include "shell/strings.h"

namespace recolino {

// --- TShelfItem ---------------------------------------------------------------------------

TShelfItem::~TShelfItem() {
    if (shelf_ != nullptr) {
        state_ = kDestroying;
        shelf_->RemoveRef(this, -1);
    }
}

void TShelfItem::SetShelf(TObjectShelf* shelf) {
    if (shelf != shelf_) {
        MoveTo(shelf, -1);
    }
}

int TShelfItem::MoveTo(TObjectShelf* newShelf, int index) {
    if (state_ == kMoving) {
        // The shelf's RemoveRef came back here while this item is already moving.
        shelf_ = nullptr;
        return -1;
    }
    if (newShelf == shelf_) {
        throw std::logic_error("Neuer Owner = alter Owner");
    }
    state_ = kMoving;
    LeaveShelf(newShelf, index);
    return JoinShelf(newShelf, index);
}

void TShelfItem::PlaceWhileCreating(TObjectShelf& shelf) {
    state_ = kCreating;
    JoinShelf(&shelf, -1);
}

void TShelfItem::LeaveShelf(const TObjectShelf* newShelf, int index) {
    if (shelf_ == nullptr) {
        return;
    }
    if (shelf_->PermItemOwner()) {
        state_ = kPlaced;  // the item stays where it is, steady
        throw std::logic_error("Owner kann nicht geändert werden. (PermItemOwner = true)");
    }
    shelf_->RemoveRef(this, newShelf != nullptr ? -1 : index);
}

int TShelfItem::JoinShelf(TObjectShelf* newShelf, int index) {
    shelf_ = newShelf;
    int result = -1;
    if (newShelf != nullptr) {
        try {
            result = newShelf->AddRef(this, index);
        } catch (...) {
            // Refused: the item is free rather than claiming a shelf that does not list it.
            shelf_ = nullptr;
            state_ = kPlaced;
            throw;
        }
    }
    state_ = kPlaced;
    return result;
}

// --- TObjectShelf -------------------------------------------------------------------------

TObjectShelf::TObjectShelf(TItemClass itemClass, bool permItemOwner)
    : itemClass_(std::move(itemClass)), permItemOwner_(permItemOwner) {}

TObjectShelf::~TObjectShelf() {
    Clear();
}

void TObjectShelf::Error(const std::string& message, int number) const {
    throw EListError(FormatText(message, {IntToStr(number)}));
}

void TObjectShelf::Exchange(int i, int j) {
    CheckIndex(i, Count());
    CheckIndex(j, Count());
    std::swap(items_[i], items_[j]);
}

void TObjectShelf::Put(int index, TShelfItem* item) {
    CheckIndex(index, Count());
    items_[index] = item;
}

int TObjectShelf::Add(TShelfItem* item) {
    return item->MoveTo(this, -1);
}

int TObjectShelf::AddRef(TShelfItem* item, int index) {
    CheckAddable(*item, index);
    if (index == -1) {
        items_.push_back(item);
        return Count() - 1;
    }
    CheckIndex(index, Count() + 1);
    items_.insert(items_.begin() + index, item);
    return index;
}

void TObjectShelf::BeginUpdate() {
    ++updateCount_;
}

void TObjectShelf::Clear() {
    while (!items_.empty()) {
        delete items_.back();
    }
}

void TObjectShelf::Delete(int index) {
    CheckIndex(index, Count());
    delete items_[index];
}

void TObjectShelf::EndUpdate() {
    if (updateCount_ > 0) {
        --updateCount_;
    }
}

int TObjectShelf::IndexOf(const TShelfItem* item) const {
    for (int i = Count() - 1; i >= 0; --i) {
        if (items_[i] == item) {
            return i;
        }
    }
    return -1;
}

int TObjectShelf::Insert(int index, TShelfItem* item) {
    return item->MoveTo(this, index);
}

void TObjectShelf::Move(int from, int to) {
    CheckIndex(from, Count());
    CheckIndex(to, Count());
    const auto first = items_.begin();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

std::unique_ptr<TShelfItem> TObjectShelf::Extract(int index) {
    CheckIndex(index, Count());
    TShelfItem* item = items_[index];
    RemoveRef(item, index);
    return std::unique_ptr<TShelfItem>(item);
}

void TObjectShelf::RemoveRef(TShelfItem* item, int index) {
    if (item->Shelf() != this) {
        Error("Item ist nicht im Shelf-Objekt enthalten", index);
    }
    const int state = item->State();
    if (state != TShelfItem::kDestroying && state != TShelfItem::kMoving) {
        item->MoveTo(nullptr, index);  // comes back here in state kMoving
        return;
    }
    if (index < 0 || index >= Count() || items_[index] != item) {
        index = IndexOf(item);
    }
    if (index >= 0) {  // absent only after an unchecked Put
        items_.erase(items_.begin() + index);
    }
}

TShelfItem* TObjectShelf::Last() const {
    return Items(Count() - 1);
}

void TObjectShelf::CheckIndex(int index, int upperBound) const {
    if (index < 0 || index >= upperBound) {
        Error("List index out of bounds (%d)", index);
    }
}

void TObjectShelf::CheckAddable(const TShelfItem& item, int index) const {
    if (!itemClass_.IsInstance(item)) {
        Error("Ungültige Item-Klasse (expected: " + itemClass_.Name +
                  " got: " + ClassName(typeid(item)) + ")",
              index);
    }
    if (item.Shelf() != this) {
        Error("Ungültiger Item-Owner beim Aufruf von AddRef", index);
    }
    if (item.State() != TShelfItem::kCreating && item.State() != TShelfItem::kMoving) {
        Error("Objektreferenz ist bereits in der Liste enthalten", index);
    }
}

}  // namespace recolino

/*
 * Keeps the added products in a vector in order of first add; a grid row r is items_[r-1]. Find
 * scans linearly, and Record appends a product on its first add and accumulates sets.
 */
#include "products/AddedProducts.h"

#include "products/ProductFiles.h"

namespace mako68 {

int AddedProducts::Find(const QString& name, const QString& categoryPath) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].name == name && items_[i].categoryPath == categoryPath) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

bool AddedProducts::CanAdd(const QString& name, const QString& categoryPath) const {
    // An already listed product may always be added again, even when the list is full, since it
    // takes no new row.
    return Find(name, categoryPath) > 0 || Count() < productdb::kMaxAddedProducts;
}

int AddedProducts::Record(const QString& name, const QString& categoryPath, int sets) {
    int r = Find(name, categoryPath);
    if (r == 0) {
        // A new entry starts at 0 sets; its row is then the new Count().
        items_.push_back({name, 0, categoryPath});
        r = Count();
    }
    items_[r - 1].sets += sets;
    return r;
}

}  // namespace mako68

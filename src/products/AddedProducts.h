#pragma once
// The products added to the collected list in one session of the product window, as the grid
// `Gcp` lists them: name, total sets, category file. A product is the same only in the same
// category file: two categories may each hold a product of one name.

#include <QString>
#include <vector>

namespace mako68 {

struct AddedProduct {
    QString name;
    int sets = 0;
    QString categoryPath;
};

class AddedProducts {
public:
    // Row r (1-based, as in the grid) of the product, or 0 when it was not added yet.
    int Find(const QString& name, const QString& categoryPath) const;
    // Whether an add of this product may go ahead: it is listed already or there is room.
    bool CanAdd(const QString& name, const QString& categoryPath) const;
    // Records an add of `sets` sets and returns the product's row.
    int Record(const QString& name, const QString& categoryPath, int sets);

    int Count() const { return static_cast<int>(items_.size()); }
    // Row r, 1-based.
    const AddedProduct& Row(int r) const { return items_.at(r - 1); }

private:
    std::vector<AddedProduct> items_;
};

}  // namespace mako68

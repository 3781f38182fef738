#pragma once
// The parts grid `DgLj`: Enter moves to the next cell to the right (past the quantity to the
// next row's length), Del deletes the rows selected by their row heads. An open cell editor is
// committed when the focus leaves it (the delegate's rule) or when the window asks for it.

#include <QTableView>

namespace mako68 {

class BarPartsModel;

class BarPartsGrid : public QTableView {
    Q_OBJECT
public:
    explicit BarPartsGrid(QWidget* parent = nullptr);

    void SetPartsModel(BarPartsModel* model);
    // Writes what an open cell editor holds.
    void CommitOpenEditor();
    // Lays out the columns: key and task id hidden, captions centred.
    void ApplyColumnLayout();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void MoveRight();
    BarPartsModel* parts_ = nullptr;
};

}  // namespace mako68

// SPDX-License-Identifier: GPL-3.0-or-later
// The formula check's tables: one table model over cells that the engine computes on demand, the
// status pictures of the all-combinations table and their delegate, a row view that touches only
// the rows it shows (so a table of a billion rows scrolls at once), and the copy text built in
// portions.
#pragma once

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "kern/oxidation.h"

class QHeaderView;

namespace molvena {

// The most rows a Qt view can address; a longer table shows its first rows.
inline constexpr std::uint64_t ansicht_zeilen_max = std::numeric_limits<int>::max();

// What the picture in the status column of a combination says.
enum class tstatus { passt, regelverstoss, summe_weicht_ab };

// Status of row r (1 to R) of the all-combinations table against the total-charge text: the sum
// differs unless the row's "Ergebnis" equals the text; else a rule violation unless "OK"; else a
// match.
tstatus kombinationsstatus(const tkombinationen& kombinationen, std::uint64_t zeile,
                           const std::string& ladung);

// Pictures of the status column and the legend (22 by 22), and of the verdict (24 by 24).
QPixmap statusbild(tstatus status);
QPixmap urteilsbild(bool ja);

// A table as the formula check shows and copies it: row 0 is the header, rows 1 to zeilen - 1
// the data; cells come from `zelle` as the engine computes them.
struct ttabelleninhalt {
    std::uint64_t zeilen = 2; // header included
    int spalten = 1;
    std::function<std::string(std::uint64_t zeile, int spalte)> zelle;
    // Status of a data row (1-based) for the picture in column 0; empty: no pictures.
    std::function<tstatus(std::uint64_t zeile)> status;
    // The first column that a copy takes (the status column is left out).
    int erste_kopierspalte = 0;
};

// The tables of the engine's results. The found elements hold a copy of the group list; the
// combination tables share the engine's objects with the copies made of them.
ttabelleninhalt elementinhalt(const tgefundene_elemente& gefunden);
ttabelleninhalt kombinationsinhalt(std::shared_ptr<const tkombinationen> kombinationen,
                                   std::function<std::string()> ladung);
ttabelleninhalt passendinhalt(std::shared_ptr<const tpassende> passende);

// A table model over a ttabelleninhalt: the header row is the horizontal header, the data rows are
// the model's rows (at most ansicht_zeilen_max of them), and a cell is computed when a view asks.
class toxitabellenmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    // The status of column 0 (a tstatus as int), for the delegate.
    static constexpr int statusrolle = Qt::UserRole + 1;

    explicit toxitabellenmodell(QObject* eltern = nullptr);

    // Replaces the table (a model reset).
    void setzen(ttabelleninhalt inhalt);
    // Back to the empty table of one column and one empty data row.
    void leeren();
    const ttabelleninhalt& inhalt() const { return inhalt_; }
    // Data rows of the whole table, also those beyond what a view can address.
    std::uint64_t datenzeilen() const { return inhalt_.zeilen - 1; }

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    ttabelleninhalt inhalt_;
};

// Draws the status picture at the top left corner of a data cell of column 0.
class tstatusdelegat : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A grid view for tables of fixed row height: the header row is a QHeaderView over the columns,
// the rows are painted from the model for the visible part only, and the vertical scroll bar
// counts rows. Nothing in it grows with the number of rows.
class tzeilenansicht : public QAbstractItemView {
    Q_OBJECT
public:
    static constexpr int zeilenhoehe = 24;
    static constexpr int spaltenbreite = 30;

    explicit tzeilenansicht(QWidget* eltern = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QHeaderView* kopfzeile() const { return kopf_; }

    // First row shown, and how many rows fit completely.
    int oberste_zeile() const;
    int ganze_zeilen() const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hinweis = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& punkt) const override;
    void keyboardSearch(const QString& suche) override;

protected:
    QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers tasten) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rechteck, QItemSelectionModel::SelectionFlags art) override;
    QRegion visualRegionForSelection(const QItemSelection& auswahl) const override;
    QModelIndexList selectedIndexes() const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    int zeile_bei(int y) const;
    int spalte_bei(int x) const;
    // Next column with a width from c in steps of `richtung`, or c when there is none.
    int naechste_spalte(int c, int richtung) const;

    QHeaderView* kopf_;
};

// The clipboard text of a table, built row by row in portions: columns from erste_kopierspalte on,
// except those headed "Produkt", separated by tabs; rows, the header first, separated by carriage
// return and line feed, as every window copies.
class tkopiertext {
public:
    explicit tkopiertext(ttabelleninhalt inhalt);

    std::uint64_t datenzeilen() const { return inhalt_.zeilen - 1; }
    // The size of the whole text in bytes, from the header and up to 1000 rows spread over the
    // table.
    std::uint64_t geschaetzte_groesse() const;

    // Reserves room for a text of this many bytes.
    void reservieren(std::uint64_t bytes) { text_.reserve(static_cast<std::size_t>(bytes)); }
    // Appends rows until the time is up or the text is complete; returns whether it is complete.
    bool weiter(std::chrono::steady_clock::duration zeit);
    bool fertig() const { return naechste_ >= inhalt_.zeilen; }
    // Share of the rows done, 0 to 1000.
    int promille() const;
    const std::string& text() const { return text_; }

private:
    void zeile_anhaengen(std::uint64_t zeile, std::string& aus) const;

    ttabelleninhalt inhalt_;
    std::vector<int> spalten_;
    std::uint64_t naechste_ = 0;
    std::string text_;
};

} // namespace molvena

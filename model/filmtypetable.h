#pragma once
// The film-type table: the recipes of the film looks that the post-processing dock offers
// ("filmtypes_nevko.xml" in the program settings folder). Each taken <operator> element is
// either a separator line of the selection box or a row of 25 values (SFilmTypeRow, in the
// column order of EFilmTypeColumn); row 0 is the neutral entry ("no film type").
//
// Reading follows the rules of the operator definition files (model/operatordefinitions.h):
// an element is taken when "visible" is exactly "1", its "version" is at most 300 and fewer
// than 512 rows were taken before it; a name containing "Separator" makes a separator line.
// Read once on the GUI thread; read-only afterwards.

#include "model/postprocessing.h"

#include <QString>
#include <QVector>

class CFilmTypeTable {
public:
    static constexpr int kMaxRows = 512;
    static constexpr int kMaxVersion = 300;

    // One line of the selection box, in file order.
    struct SEntry {
        QString name;
        bool separator = false;
        int row = 0;  // the row index (rows taken before it); 0 for a separator
    };

    // "<program settings folder>/filmtypes_nevko.xml".
    static QString DefaultPath();
    // The value attribute of a column ("gradation", "brightness", ...).
    static const char* AttributeName(int column);

    // Reads the table from path, replacing what it held. Prints "filmtypes: " followed by
    // the name of every taken entry and ", ", and an end of line. A file that cannot be
    // opened prints one warning with its path; a parse error prints "ERROR in
    // filmtypes.xml: <message> at line <l> column <c>". Both leave the table empty.
    // False when the table is empty.
    bool Read(const QString& path);

    const QVector<SEntry>& Entries() const { return m_Entries; }
    int RowCount() const { return m_Rows.size(); }
    // Row r; a neutral row (every value at its neutral value) when r is not a row.
    SFilmTypeRow Row(int r) const;
    // The row whose values leave a picture unchanged.
    static SFilmTypeRow NeutralRow();

private:
    QVector<SEntry> m_Entries;
    QVector<SFilmTypeRow> m_Rows;
};
